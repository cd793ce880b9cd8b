/*
 * Turns the stored minimum and maximum sizes into window limits, and clamps a size to them.
 */
#include "skinkit/size_limits.h"

#include <algorithm>
#include <limits>

namespace skinkit {

namespace {

int maximumSide(int stored, int workArea, int minimum) {
    int side = stored > 0 ? stored : workArea;
    // With no stored maximum and no known work area the side is unlimited; a maximum under the
    // minimum is raised to it, so a stored 100 with minimum 200 gives 200.
    if (side <= 0) side = std::numeric_limits<int>::max();
    return std::max(side, minimum);
}

}  // namespace

SizeLimits sizeLimits(platform::Size storedMinimum, platform::Size storedMaximum, platform::Size workArea) {
    // A negative minimum counts as 0.
    const platform::Size minimum{std::max(storedMinimum.width, 0), std::max(storedMinimum.height, 0)};
    return SizeLimits{minimum,
                      {maximumSide(storedMaximum.width, workArea.width, minimum.width),
                       maximumSide(storedMaximum.height, workArea.height, minimum.height)}};
}

platform::Size withinLimits(platform::Size size, const SizeLimits& limits) {
    // sizeLimits() never makes a maximum below the minimum, so the clamp is well formed.
    return {std::clamp(size.width, limits.minimum.width, limits.maximum.width),
            std::clamp(size.height, limits.minimum.height, limits.maximum.height)};
}

}  // namespace skinkit
