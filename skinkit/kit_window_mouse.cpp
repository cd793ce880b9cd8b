// The mouse model of one window. One unit is hovered at a time; each pointer move finds the
// unit under the pointer and, when it changed, raises `mouse left` of the old one, then
// `mouse entered` and `mouse moved` of the new one. A slider being dragged keeps the
// pointer until the button is released. A press on the close button is reported at once;
// the rest of the button's sequence follows at the release, if the program still runs.
#include "skinkit/kit_window.h"

#include <cstddef>
#include <cstring>

#include "skinkit/skin_layer.h"
#include "skinkit/slider_unit.h"
#include "skinkit/unit_numbers.h"

namespace skinkit {

using platform::MouseButton;
using platform::MouseEvent;
using platform::Point;

bool KitWindow::raise(std::int32_t unitId, std::int32_t event, std::int32_t arg1, std::int32_t arg2) {
    if (closed_) return false;
    host_.raiseEvent(id_, unitId, event, arg1, arg2);
    return !closed_;
}

rt::PressOutcome KitWindow::mouse(const MouseEvent& event) {
    if (closed_) return rt::PressOutcome::NotHandled;
    lastPointer_ = event.client;
    switch (event.kind) {
    case MouseEvent::Kind::Move: pointerMoved(event); break;
    case MouseEvent::Kind::Leave: pointerLeft(event.client); break;
    case MouseEvent::Kind::Press: return pressed(event);
    case MouseEvent::Kind::Release: released(event); break;
    case MouseEvent::Kind::DoubleClick:
        if (event.button == MouseButton::Left) doubleClicked(event.client);
        break;
    case MouseEvent::Kind::Wheel: wheeled(event.wheelSteps); break;
    }
    return rt::PressOutcome::NotHandled;
}

void KitWindow::pointerMoved(const MouseEvent& event) {
    if (dragging_) {
        if (event.leftHeld) {
            // The grab reports every move; only one onto a drawn pixel brings the pointer back.
            if (takesPointerAt(event.client)) leftWindowWhileDragging_ = false;
            followDrag(event.client);
            return;
        }
        // The release never reached us: the drag is over all the same.
        if (!finishDrag()) return;
    }
    hoverAt(event.client);
}

bool KitWindow::takesPointerAt(Point client) const {
    const platform::Size size = windowSize();
    if (client.x < 0 || client.y < 0 || client.x >= size.width || client.y >= size.height) return false;
    // No frame of this size shown yet: the whole window takes the pointer.
    if (!frame_ || presentedSize_ != size) return true;
    const unsigned char* data = cairo_image_surface_get_data(frame_.get());
    if (!data) return true;
    // The device pixel at the logical pixel's top-left, as the pointer at a whole logical
    // position lies on it.
    const std::ptrdiff_t x = static_cast<std::ptrdiff_t>(client.x) * presentedScale_;
    const std::ptrdiff_t y = static_cast<std::ptrdiff_t>(client.y) * presentedScale_;
    std::uint32_t pixel;
    std::memcpy(&pixel, data + y * cairo_image_surface_get_stride(frame_.get()) + x * 4, sizeof pixel);
    return (pixel >> 24) != 0;
}

void KitWindow::hoverAt(Point client) {
    const auto found = unitAt(client);
    showButtonHover(found, client);
    if (found == hovered_) {
        if (const KitUnit* u = found ? unit(*found) : nullptr) {
            if (!raiseAt(*found, u->events().mouseMoved, client)) return;
        }
        showButtonHover(hovered_, client);
        return;
    }
    const auto previous = hovered_;
    hovered_ = found;
    if (const KitUnit* old = previous ? unit(*previous) : nullptr) {
        if (!raiseAt(*previous, old->events().mouseLeft, client)) return;
    }
    if (!found) return;
    if (const KitUnit* entered = unit(*found)) {
        if (!raiseAt(*found, entered->events().mouseEntered, client)) return;
    }
    if (const KitUnit* moved = unit(*found)) {
        if (!raiseAt(*found, moved->events().mouseMoved, client)) return;
    }
    // A handler may have turned the strip on under the pointer.
    showButtonHover(hovered_, client);
}

void KitWindow::showButtonHover(std::optional<std::int32_t> found, Point client) {
    for (const auto& u : units_) {
        if (u->type() != rt::UnitType::WindowEx) continue;
        auto& skin = static_cast<SkinLayer&>(*u);
        skin.setButtonHovered(found == skin.id() && skin.controlButtonAt(client).has_value());
    }
}

void KitWindow::pointerLeft(Point at) {
    if (dragging_) {
        // The drag keeps the pointer; the leave counts once the button is released.
        leftWindowWhileDragging_ = true;
        return;
    }
    showButtonHover(std::nullopt, at);
    const auto previous = hovered_;
    hovered_.reset();
    if (const KitUnit* old = previous ? unit(*previous) : nullptr) raiseAt(*previous, old->events().mouseLeft, at);
}

rt::PressOutcome KitWindow::pressed(const MouseEvent& event) {
    if (dragging_) return rt::PressOutcome::Captured;
    const auto target = unitAt(event.client);
    if (focus_ && focus_ != target) focus_.reset();
    if (!target || event.button != MouseButton::Left) return rt::PressOutcome::NotHandled;
    switch (unit(*target)->type()) {
    case rt::UnitType::SliderbarEx: return pressSlider(*target, event.client);
    case rt::UnitType::WindowEx: return pressSkin(*target, event.client);
    default: return rt::PressOutcome::NotHandled;
    }
}

rt::PressOutcome KitWindow::pressSlider(std::int32_t id, Point client) {
    SliderUnit* pressedSlider = slider(id);
    if (pressedSlider->disabled()) return rt::PressOutcome::NotHandled;
    focus_ = id;
    const auto result = pressedSlider->press(client);
    if (result.dragging) {
        dragging_ = id;
        leftWindowWhileDragging_ = false;
    }
    if (result.positionChanged) raise(id, slider::kEventPositionChanged, 0, 0);
    return rt::PressOutcome::Captured;
}

rt::PressOutcome KitWindow::pressSkin(std::int32_t id, Point client) {
    const SkinLayer* skin = skinLayer(id);
    if (const auto button = skin->controlButtonAt(client)) {
        // The handler may end the program inside this call; the press is kept only if it returns.
        if (!raise(id, skin::kEventButtonPressed, *button, 0)) return rt::PressOutcome::Captured;
        if (SkinLayer* again = skinLayer(id)) {
            again->setButtonPressed(true);
            buttonPress_ = ButtonPress{id, *button};
        }
        return rt::PressOutcome::Captured;
    }
    if (const auto edge = skin->resizeEdgeAt(client)) {
        native_.beginResize(*edge);
        return rt::PressOutcome::Captured;
    }
    return skin->movesWindowOnPress() ? rt::PressOutcome::MoveWindow : rt::PressOutcome::NotHandled;
}

void KitWindow::released(const MouseEvent& event) {
    if (event.button != MouseButton::Left) return;
    if (dragging_) {
        if (!finishDrag()) return;
        if (leftWindowWhileDragging_) {
            leftWindowWhileDragging_ = false;
            pointerLeft(event.client);
        }
        return;
    }
    if (buttonPress_) releaseControlButton(event.client);
}

bool KitWindow::followDrag(Point client) {
    const std::int32_t id = *dragging_;
    SliderUnit* dragged = slider(id);
    if (!dragged) {
        dragging_.reset();
        return true;
    }
    if (dragged->dragTo(client) && !raise(id, slider::kEventPositionChanged, 0, 0)) return false;
    // The move that changed the position is still delivered as a move.
    if (const KitUnit* u = unit(id)) return raiseAt(id, u->events().mouseMoved, client);
    return true;
}

bool KitWindow::finishDrag() {
    const std::int32_t id = *dragging_;
    dragging_.reset();
    SliderUnit* dragged = slider(id);
    if (dragged && dragged->endDrag()) return raise(id, slider::kEventPositionChanged, 0, 0);
    return true;
}

void KitWindow::releaseControlButton(Point client) {
    const ButtonPress press = *buttonPress_;
    buttonPress_.reset();
    SkinLayer* skin = skinLayer(press.skin);
    if (!skin) return;
    skin->setButtonPressed(false);
    const bool overButton = skin->controlButtonAt(client) == press.button;
    if (!raise(press.skin, skin::kEventButtonReleased, press.button, 0)) return;
    if (!overButton) return;
    if (!raise(press.skin, skin::kEventButtonClicked, press.button, 0)) return;
    if (press.button == skin::kCloseButton) host_.closeWindow(id_);
}

void KitWindow::doubleClicked(Point client) {
    const auto target = unitAt(client);
    const KitUnit* u = target ? unit(*target) : nullptr;
    if (!u) return;
    if (const auto event = u->events().doubleClicked) raiseAt(*target, *event, client);
}

void KitWindow::wheeled(int wheelSteps) {
    if (!focus_) return;
    const std::int32_t id = *focus_;
    SliderUnit* focused = slider(id);
    if (!focused || !focused->shown() || focused->disabled()) return;
    if (focused->wheel(wheelSteps)) raise(id, slider::kEventPositionChanged, 0, 0);
}

}  // namespace skinkit
