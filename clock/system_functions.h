// The system functions the clock calls, declared by number for the runtime to bind by name.
#pragma once

#include <cstdint>
#include <span>

#include "runtime/program.h"

namespace clock_app {

inline constexpr std::int32_t kGetWindowInfoCommand = 0;

std::span<const rt::DllCommand> systemFunctionDeclarations();

}  // namespace clock_app
