// The skin layer's size settings as the window's limits.
#pragma once

#include "platform/platform.h"

namespace skinkit {

struct SizeLimits {
    platform::Size minimum;
    platform::Size maximum;
    bool operator==(const SizeLimits&) const = default;
};

// A stored maximum of 0 or less (the form's -1) is no limit of the layer's own: the window may
// grow to the work area of its monitor. An unknown work area (empty) limits nothing. Where the
// two disagree the minimum wins, as window managers have it.
SizeLimits sizeLimits(platform::Size storedMinimum, platform::Size storedMaximum, platform::Size workArea);

// The size with each side held between the minimum and the maximum.
platform::Size withinLimits(platform::Size size, const SizeLimits& limits);

}  // namespace skinkit
