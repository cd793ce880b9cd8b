/*
 * Builds the window's outline path, with square or rounded corners, and paints the skin frame
 * inside it: it clips to the outline, stretches the background one pixel inside the edges, then
 * strokes the outer line and the inner line on top. The clip is left in place for whatever is
 * drawn afterwards.
 */
#include "skinkit/skin_frame.h"

#include <algorithm>
#include <numbers>

#include "skinkit/property_value.h"

namespace skinkit {

namespace {

constexpr double kPi = std::numbers::pi;

void setColour(cairo_t* cr, std::int32_t packed) {
    const Colour c = colourOfPacked(packed);
    cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
}

void strokeOutline(cairo_t* cr, platform::Size window, double inset, double radius, std::int32_t colour) {
    outlinePath(cr, window, inset, radius);
    cairo_set_line_width(cr, 1);
    setColour(cr, colour);
    cairo_stroke(cr);
}

}  // namespace

void outlinePath(cairo_t* cr, platform::Size window, double inset, double radius) {
    const double x = inset;
    const double y = inset;
    const double w = window.width - 2 * inset;
    const double h = window.height - 2 * inset;
    // An inset that uses up the window's width or height adds no path.
    if (w <= 0 || h <= 0) return;
    // The radius is capped at half the shorter side so that the arcs meet (a 10x8 box caps 6 at
    // 4); zero or a negative radius gives a plain rectangle.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // The corners go clockwise from the top right, with angles in cairo's y-down sense.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void paintSkinFrame(cairo_t* cr, platform::Size window, const SkinFrame& frame) {
    if (window.width <= 0 || window.height <= 0) return;
    const double radius = frame.rounded ? kFrameCornerRadius : 0;
    outlinePath(cr, window, 0, radius);
    cairo_clip(cr);

    const SurfaceRef* background = frame.background;
    // The background needs at least one pixel left after the one-pixel border on each side.
    if (background && *background && window.width > 2 && window.height > 2) {
        cairo_save(cr);
        cairo_translate(cr, 1, 1);
        background->paintStretched(cr, window.width - 2, window.height - 2);
        cairo_restore(cr);
    }

    // Each line is centred on its pixel ring, so that straight edges are exactly one pixel.
    strokeOutline(cr, window, 0.5, radius - 0.5, frame.outerColour);
    // Radius 6 gives the two lines radii 5.5 and 4.5, sharing the outline's corner centres; square
    // corners pass negative radii, which outlinePath turns into 0.
    strokeOutline(cr, window, 1.5, radius - 1.5, frame.innerColour);
}

}  // namespace skinkit
