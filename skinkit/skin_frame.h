// The skin layer's background and frame: the background picture one pixel inside the
// window's edges, a line in the outer colour along the window's rounded outline and one in
// the inner colour a pixel further in. Outside the outline nothing is drawn.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/platform.h"
#include "skinkit/surface_ref.h"

namespace skinkit {

inline constexpr double kFrameCornerRadius = 6;

struct SkinFrame {
    bool rounded = true;
    std::int32_t outerColour = 0;  // packed ARGB
    std::int32_t innerColour = 0;
    const SurfaceRef* background = nullptr;
};

// Adds the window's outline, inset by `inset` pixels, to the path.
void outlinePath(cairo_t* cr, platform::Size window, double inset, double radius);

// Leaves the drawing clipped to the window's outline, so that later drawing keeps to it too.
void paintSkinFrame(cairo_t* cr, platform::Size window, const SkinFrame& frame);

}  // namespace skinkit
