// Writes what a headless window last presented to a PNG file, for looking at by eye.
#pragma once

#include <string>

#include "platform/headless/headless_platform.h"

namespace testing_support {

bool saveFramePng(const platform::headless::HeadlessWindow& window, const std::string& path);

}  // namespace testing_support
