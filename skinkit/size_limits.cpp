#include "skinkit/size_limits.h"

#include <algorithm>
#include <limits>

namespace skinkit {

namespace {

int maximumSide(int stored, int workArea, int minimum) {
    int side = stored > 0 ? stored : workArea;
    if (side <= 0) side = std::numeric_limits<int>::max();
    return std::max(side, minimum);
}

}  // namespace

SizeLimits sizeLimits(platform::Size storedMinimum, platform::Size storedMaximum, platform::Size workArea) {
    const platform::Size minimum{std::max(storedMinimum.width, 0), std::max(storedMinimum.height, 0)};
    return SizeLimits{minimum,
                      {maximumSide(storedMaximum.width, workArea.width, minimum.width),
                       maximumSide(storedMaximum.height, workArea.height, minimum.height)}};
}

platform::Size withinMaximum(platform::Size size, const SizeLimits& limits) {
    return {std::min(size.width, limits.maximum.width), std::min(size.height, limits.maximum.height)};
}

}  // namespace skinkit
