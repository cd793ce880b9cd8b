/*
 * Allocation helpers for SurfaceRef: createArgb makes a new surface, reserve reuses one across
 * redraws or replaces it, and paintStretched draws a surface over a box of any size.
 */
#include "skinkit/surface_ref.h"

namespace skinkit {

SurfaceRef SurfaceRef::createArgb(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    SurfaceRef surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // cairo answers a failed create with an error surface, not null; the status check turns it
    // into an empty reference, and the temporary's destructor releases it.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return {};
    return surface;
}

bool SurfaceRef::reserve(SurfaceRef& surface, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const auto area = [](long long w, long long h) { return w * h; };
    // A count of one means no clone shares the surface, so it can be drawn into. It is kept while
    // no more than four times the padded request: for 100 x 100 the limit is 4 x 164 x 132 =
    // 86592, so a 320 x 320 surface is replaced.
    if (surface && cairo_surface_get_reference_count(surface.get()) == 1 && surface.width() >= width &&
        surface.height() >= height && area(surface.width(), surface.height()) <= 4 * area(width + 64, height + 32)) {
        return true;
    }
    // Rounding up to multiples of 64 and 32 gives room to grow, so 130 x 70 becomes 192 x 96;
    // values above 2^30 are left as they are so the addition cannot overflow.
    const auto roundUp = [](int value, int step) { return value > (1 << 30) ? value : (value + step - 1) / step * step; };
    surface = createArgb(roundUp(width, 64), roundUp(height, 32));
    return static_cast<bool>(surface);
}

void SurfaceRef::paintStretched(cairo_t* cr, double width, double height) const {
    if (!surface_ || width <= 0 || height <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    // Scaling by the box over the surface's own size maps the whole surface onto the box.
    cairo_scale(cr, width / this->width(), height / this->height());
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace skinkit
