// The part of a frame that takes the pointer, as horizontal runs of pixels whose alpha is not 0.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace platform::gtk {

struct PixelRun {
    int y = 0;
    int x = 0;
    int width = 0;
    bool operator==(const PixelRun&) const = default;
};

// Replaces `runs` with the frame's runs, row by row, left to right. Reuses the vector's storage
// because this runs on every present.
void collectOpaqueRuns(const FrameView& frame, std::vector<PixelRun>& runs);

}  // namespace platform::gtk
