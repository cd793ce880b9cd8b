/*
 * Finds where a composed frame takes the pointer, as runs of pixels with non-zero alpha, and tells
 * whether that zero/non-zero pattern changed inside an area between two frames. Both functions
 * read alpha only through alphaAt, and only whether it is zero matters, never its value.
 */
#include "platform/opaque_runs.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// memcpy reads the 4-byte pixel without needing an aligned row; in native-endian ARGB32 alpha is
// the top byte.
std::uint8_t alphaAt(const std::uint8_t* row, int x) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    return static_cast<std::uint8_t>(pixel >> 24);
}

}  // namespace

// The area is not clipped here, so each of its pixels must lie inside both buffers; alpha going
// from 5 to 200 counts as no change.
bool alphaMaskDiffers(const FrameView& frame, const std::uint8_t* before, int beforeStride, const Rect& area) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::uint8_t* now = frame.data + static_cast<std::ptrdiff_t>(y) * frame.stride;
        const std::uint8_t* was = before + static_cast<std::ptrdiff_t>(y) * beforeStride;
        for (int x = area.left; x < area.left + area.width; ++x) {
            if ((alphaAt(now, x) == 0) != (alphaAt(was, x) == 0)) return true;
        }
    }
    return false;
}

void collectOpaqueRuns(const FrameView& frame, std::vector<PixelRun>& runs) {
    runs.clear();
    // A frame that fails these tests leaves runs empty; width*4 is taken in 64 bits so it cannot
    // overflow.
    if (frame.data == nullptr || frame.width <= 0 || frame.height <= 0 || frame.stride < static_cast<std::int64_t>(frame.width) * 4) {
        return;
    }
    for (int y = 0; y < frame.height; ++y) {
        const std::uint8_t* row = frame.data + static_cast<std::ptrdiff_t>(y) * frame.stride;
        int x = 0;
        while (x < frame.width) {
            while (x < frame.width && alphaAt(row, x) == 0) {
                ++x;
            }
            const int start = x;
            while (x < frame.width && alphaAt(row, x) != 0) {
                ++x;
            }
            // Row alphas 0,5,7,0,9 give runs {y,1,2} and {y,4,1}; trailing zeros add no empty run.
            if (x > start) {
                runs.push_back({y, start, x - start});
            }
        }
    }
}

}  // namespace platform
