// Where the skin layer alone already makes the window's frame not fully transparent. Units
// above it only add alpha, so a change that lies inside this floor cannot change which pixels
// are fully transparent, and the window system need not look at its shape again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "skinkit/surface_ref.h"

namespace skinkit {

class OpaqueFloor {
public:
    // What the floor is made of: the skin's cached look and how it is blended.
    struct Source {
        const cairo_surface_t* look = nullptr;
        std::uint64_t lookVersion = 0;
        std::uint8_t skinAlpha = 0;  // 0 also when the skin is not drawn
        std::uint8_t windowAlpha = 0;
        platform::Size size;  // the frame's, in device pixels like everything here
        bool operator==(const Source&) const = default;
    };

    // Takes the floor from `look` when the source differs from the last one; true when it did.
    bool update(const Source& source, const SurfaceRef& look);
    bool covers(const platform::Rect& area) const;

private:
    // Per row, the longest run of pixels the skin keeps from being fully transparent.
    struct Span {
        int left = 0;
        int right = 0;  // past the end
    };

    Source source_;
    bool taken_ = false;
    std::vector<Span> rows_;
};

}  // namespace skinkit
