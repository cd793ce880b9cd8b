// The part of a frame that takes the pointer, as horizontal runs of pixels whose alpha is not 0.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct PixelRun {
    int y = 0;
    int x = 0;
    int width = 0;
    bool operator==(const PixelRun&) const = default;
};

// Whether any pixel of `area` goes from alpha 0 to not 0 or back between the frame shown
// before (`before`, rows of `beforeStride` bytes, the same size) and `frame`.
bool alphaMaskDiffers(const FrameView& frame, const std::uint8_t* before, int beforeStride, const Rect& area);

// Replaces `runs` with the frame's runs, row by row, left to right. Reuses the vector's storage
// because this runs on every present.
void collectOpaqueRuns(const FrameView& frame, std::vector<PixelRun>& runs);

}  // namespace platform
