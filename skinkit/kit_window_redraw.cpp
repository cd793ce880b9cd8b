// The redraw: a change asks the platform for one call soon, in the same wakeup once the events
// and timers due with it are handled (so every write they make counts). It composes the part
// of the window that changed (every shown unit over it) into the window's premultiplied ARGB
// frame and hands it to the window system, so an unchanged window costs nothing and a
// blinking colon costs a colon.
#include "skinkit/kit_window.h"

#include "platform/rect_ops.h"

#include "skinkit/skin_layer.h"
#include "skinkit/slider_unit.h"

namespace skinkit {

namespace {

// cairo makes no image surface with a longer side.
constexpr int kLargestSide = 32767;

}  // namespace

void KitWindow::requestRedraw(const platform::Rect& area) {
    if (closed_) return;
    const platform::Size size = windowSize();
    damage_ = platform::bounding(damage_, platform::intersection(area, {0, 0, size.width, size.height}));
    // A change outside the window shows nothing, but the redraw still latches `visible`.
    if (timer_) return;
    std::weak_ptr<KitWindow> self = weak_from_this();
    timer_ = platform_.callSoon(kLongestRedrawDelayMs, [self] {
        if (const auto window = self.lock()) {
            window->timer_.reset();  // it has run: nothing left to cancel
            window->compose();
        }
    });
}

void KitWindow::rescale() {
    const platform::Size size = windowSize();
    requestRedraw({0, 0, size.width, size.height});
}

void KitWindow::stopTimer() {
    if (!timer_) return;
    const platform::TimerId timer = *timer_;
    timer_.reset();
    platform_.stopTimer(timer);
}

void KitWindow::compose() {
    if (closed_) return;
    // This redraw takes every change so far; the next change asks for another.
    stopTimer();
    platform::Rect area = damage_;
    damage_ = platform::Rect{};

    // Written `visible` values count from here, for drawing and for finding units alike.
    for (const auto& u : units_) u->latchVisible();
    if (focus_) {
        const KitUnit* focused = unit(*focus_);
        if (!focused || !focused->shown()) focus_.reset();
    }
    if (dragging_) {
        const SliderUnit* dragged = slider(*dragging_);
        if (!dragged || !dragged->shown()) {
            // A hidden slider lets go of the pointer as a release would; a leave held back
            // during the drag comes now. The handlers may close the window.
            if (!finishDrag()) return;
            if (leftWindowWhileDragging_) {
                leftWindowWhileDragging_ = false;
                pointerLeft(lastPointer_);
                if (closed_) return;
            }
        }
    }

    const platform::Size size = windowSize();
    const int scale = windowScale();
    const platform::Rect whole{0, 0, size.width, size.height};
    const cairo_surface_t* before = frame_.get();
    if (size.width > kLargestSide / scale || size.height > kLargestSide / scale ||
        !SurfaceRef::reserve(frame_, size.width * scale, size.height * scale)) {
        return;
    }
    // Drawing stays in logical pixels; cairo puts it onto the device pixels.
    cairo_surface_set_device_scale(frame_.get(), scale, scale);
    // A new surface, size or scale holds nothing of the last frame: compose it whole.
    if (frame_.get() != before || presentedSize_ != size || presentedScale_ != scale) area = whole;
    if (!platform::isEmpty(area)) {
        const SkinLayer* skinLayer = rootSkin();
        const std::uint8_t windowAlpha = skinLayer ? skinLayer->windowAlpha() : 255;
        {
            Painter painter(frame_);
            cairo_t* cr = painter.get();
            cairo_rectangle(cr, area.left, area.top, area.width, area.height);
            cairo_clip(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            if (windowAlpha < 255) cairo_push_group(cr);
            // The skin layer lies beneath every other unit; the rest stack in creation order.
            for (const auto& u : units_) {
                if (u->type() == rt::UnitType::WindowEx) u->drawInto(cr, size, scale);
            }
            for (const auto& u : units_) {
                if (u->type() != rt::UnitType::WindowEx && !platform::isEmpty(platform::intersection(u->rect(), area))) {
                    u->drawInto(cr, size, scale);
                }
            }
            if (windowAlpha < 255) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, windowAlpha / 255.0);
            }
        }
        cairo_surface_flush(frame_.get());
        const platform::Size device{size.width * scale, size.height * scale};
        OpaqueFloor::Source floor{nullptr, 0, 0, windowAlpha, device};
        if (skinLayer) {
            floor.look = skinLayer->cachedLook().get();
            floor.lookVersion = skinLayer->lookVersion();
            floor.skinAlpha = skinLayer->shown() ? skinLayer->alpha() : 0;
        }
        // The clip above is whole logical pixels, so nothing was drawn outside this.
        const platform::Rect deviceArea{area.left * scale, area.top * scale, area.width * scale, area.height * scale};
        // A new floor holds for this frame but not for the one before: take the whole area.
        const bool floorChanged = floor_.update(floor, skinLayer ? skinLayer->cachedLook() : SurfaceRef());
        const platform::Rect shapeDamage = floorChanged || !floor_.covers(deviceArea) ? deviceArea : platform::Rect{};
        native_.present(platform::FrameView{device.width, device.height, cairo_image_surface_get_stride(frame_.get()),
                                            cairo_image_surface_get_data(frame_.get()), deviceArea, shapeDamage,
                                            scale});
        presentedSize_ = size;
        presentedScale_ = scale;
    }
}

}  // namespace skinkit
