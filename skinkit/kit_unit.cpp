/*
 * Implements the behaviour every kit unit shares. Numbers the unit does not act on are kept in a
 * map and read back. A move asks for a redraw of both the old and the new box. The unit's look is
 * painted once into a cached surface and then blended into each frame at the unit's alpha. The
 * cache covers only the part of the box inside the window and is repainted only when it is stale
 * or its region, box or scale has changed.
 */
#include "skinkit/kit_unit.h"

#include <algorithm>

#include "skinkit/property_value.h"

namespace skinkit {

KitUnit::KitUnit(UnitHost& host, rt::UnitType type, std::int32_t id, const platform::Rect& rect)
    : host_(&host), type_(type), id_(id), rect_(rect) {}

// The copy shows as soon as its written `visible` allows and has no look of its own yet, so its
// first drawInto paints one.
void KitUnit::rebind(std::int32_t id, const platform::Rect& rect) {
    id_ = id;
    rect_ = rect;
    shown_ = visibleWritten_;
    look_ = SurfaceRef();
    lookStale_ = true;
}

void KitUnit::setRect(const platform::Rect& rect) {
    if (rect == rect_) return;
    requestRedraw();  // where it was, and where it goes
    rect_ = rect;
    requestRedraw();
}

void KitUnit::write(std::int32_t property, const rt::PropertyValue& value) {
    // A repeated write of a kept number replaces the earlier value.
    if (writeOwn(property, value)) return;
    kept_[property] = value;
}

void KitUnit::applySettings(const rt::StoredSettings& settings) {
    for (const auto& [property, value] : settings) {
        // Numbers below kFirstTypeProperty never reach the unit from stored settings.
        if (property >= rt::kFirstTypeProperty) write(property, value);
    }
}

std::int32_t KitUnit::read(std::int32_t property) const {
    // The unit's own values come first; a kept value that is not an integer reads as 0, as does a
    // number never written.
    if (const auto own = readOwn(property)) return *own;
    const auto it = kept_.find(property);
    if (it == kept_.end()) return 0;
    return intOf(it->second).value_or(0);
}

void KitUnit::setVisible(bool visible) {
    if (visible == visibleWritten_) return;
    visibleWritten_ = visible;
    requestRedraw();
}

bool KitUnit::setLookSetting(std::int32_t& field, std::int32_t value) {
    if (field == value) return false;
    field = value;
    lookChanged();
    return true;
}

void KitUnit::lookChanged() {
    lookStale_ = true;
    requestRedraw();
}

void KitUnit::drawInto(cairo_t* frame, platform::Size window, int scale) {
    // Nothing drawn leaves the cached look as it was.
    if (!shown_ || rect_.width <= 0 || rect_.height <= 0) return;
    const std::uint8_t unitAlpha = alpha();
    if (unitAlpha == 0) return;

    // The part of the box that lies inside the window, in the box's own coordinates.
    const auto left = static_cast<std::int64_t>(rect_.left);
    const auto top = static_cast<std::int64_t>(rect_.top);
    // Window 100 x 80, box at (-30, 10) sized 50 x 200: x0 = 30, y0 = 0, x1 = min(50, 130) = 50,
    // y1 = min(200, 70) = 70, so region = {30, 0, 20, 70}. The 64-bit math keeps window.width -
    // left from overflowing.
    const std::int64_t x0 = std::max<std::int64_t>(0, -left);
    const std::int64_t y0 = std::max<std::int64_t>(0, -top);
    const std::int64_t x1 = std::min<std::int64_t>(rect_.width, window.width - left);
    const std::int64_t y1 = std::min<std::int64_t>(rect_.height, window.height - top);
    if (x1 <= x0 || y1 <= y0) return;
    const platform::Rect region{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                static_cast<int>(y1 - y0)};
    const platform::Size box{rect_.width, rect_.height};

    if (lookStale_ || !look_ || region != lookRegion_ || box != lookBox_ || scale != lookScale_) {
        // The frame's caller keeps the window small enough for this not to overflow.
        if (!SurfaceRef::reserve(look_, region.width * scale, region.height * scale)) return;
        // Paths are drawn at the device resolution, pictures scaled to it.
        cairo_surface_set_device_scale(look_.get(), scale, scale);
        {
            Painter painter(look_);
            cairo_t* cr = painter.get();
            cairo_rectangle(cr, 0, 0, region.width, region.height);
            cairo_clip(cr);
            // The surface may be reused, so its old pixels are cleared before painting.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            // Shifts the unit's own coordinates so that the region's top-left lands at the surface
            // origin.
            cairo_translate(cr, -region.left, -region.top);
            paint(cr, box.width, box.height);
        }
        cairo_surface_flush(look_.get());
        lookRegion_ = region;
        lookBox_ = box;
        lookScale_ = scale;
        lookStale_ = false;
        // Tells readers of cachedLook that the pixels changed.
        ++lookVersion_;
    }

    // The region's top-left in window coordinates, where the cached surface's origin goes.
    const double x = static_cast<double>(left + region.left);
    const double y = static_cast<double>(top + region.top);
    cairo_save(frame);
    cairo_rectangle(frame, x, y, region.width, region.height);
    cairo_clip(frame);
    cairo_set_source_surface(frame, look_.get(), x, y);
    if (unitAlpha == 255) {
        cairo_paint(frame);
    } else {
        cairo_paint_with_alpha(frame, unitAlpha / 255.0);
    }
    cairo_restore(frame);
}

}  // namespace skinkit
