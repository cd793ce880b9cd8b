// Pointer input of a GtkNativeWindow, translated into the platform's mouse events.
#include <cmath>

#include "platform/gtk/gtk_window.h"

namespace platform::gtk {

namespace {

MouseButton buttonOf(guint gdkButton) {
    switch (gdkButton) {
        case GDK_BUTTON_PRIMARY: return MouseButton::Left;
        case GDK_BUTTON_MIDDLE: return MouseButton::Middle;
        case GDK_BUTTON_SECONDARY: return MouseButton::Right;
        default: return MouseButton::None;
    }
}

Point floorPoint(double x, double y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

MouseEvent eventAt(MouseEvent::Kind kind, double x, double y, double rootX, double rootY, guint state) {
    MouseEvent event;
    event.kind = kind;
    event.client = floorPoint(x, y);
    event.screen = floorPoint(rootX, rootY);
    event.leftHeld = (state & GDK_BUTTON1_MASK) != 0;
    return event;
}

}  // namespace

gboolean GtkNativeWindow::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    window->pointerInside_ = true;
    const MouseButton button = buttonOf(event->button);
    // GTK reports a double-click as press, release, press, double-press, release: the
    // double-press becomes the DoubleClick. A triple-press has no meaning here.
    if (button == MouseButton::None || event->type == GDK_3BUTTON_PRESS) {
        return FALSE;
    }
    const bool doubleClick = event->type == GDK_2BUTTON_PRESS;
    if (!doubleClick) {
        window->lastPress_ = {true, static_cast<int>(std::floor(event->x_root)),
                              static_cast<int>(std::floor(event->y_root)), event->time};
    }
    MouseEvent mouse = eventAt(doubleClick ? MouseEvent::Kind::DoubleClick : MouseEvent::Kind::Press, event->x,
                               event->y, event->x_root, event->y_root, event->state);
    mouse.button = button;
    // The state is from before the event; the pressed button counts as held.
    mouse.leftHeld = mouse.leftHeld || button == MouseButton::Left;
    window->heardFromGdk();
    window->listener_.onMouse(mouse);
    return TRUE;
}

gboolean GtkNativeWindow::onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    const MouseButton button = buttonOf(event->button);
    if (button == MouseButton::None) {
        return FALSE;
    }
    if (button == MouseButton::Left) {
        window->systemDrag_ = false;
        window->edgeDrag_.reset();
    }
    MouseEvent mouse =
        eventAt(MouseEvent::Kind::Release, event->x, event->y, event->x_root, event->y_root, event->state);
    mouse.button = button;
    mouse.leftHeld = mouse.leftHeld && button != MouseButton::Left;
    window->heardFromGdk();
    window->listener_.onMouse(mouse);
    return TRUE;
}

gboolean GtkNativeWindow::onMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    if (window->followEdgeDrag(*event)) {
        return TRUE;
    }
    window->pointerInside_ = true;
    window->heardFromGdk();
    window->listener_.onMouse(
        eventAt(MouseEvent::Kind::Move, event->x, event->y, event->x_root, event->y_root, event->state));
    return TRUE;
}

gboolean GtkNativeWindow::onEnter(GtkWidget*, GdkEventCrossing* event, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    if (event->mode == GDK_CROSSING_UNGRAB) {
        window->systemDrag_ = false;
    }
    window->pointerInside_ = true;
    // The pointer also comes in without moving (the window or a drawn part of it appears
    // under a resting pointer), and X then sends no motion: the listener must hear it all the same.
    if (event->detail != GDK_NOTIFY_INFERIOR) {
        window->heardFromGdk();
        window->listener_.onMouse(
            eventAt(MouseEvent::Kind::Move, event->x, event->y, event->x_root, event->y_root, event->state));
    }
    return FALSE;
}

gboolean GtkNativeWindow::onLeave(GtkWidget*, GdkEventCrossing* event, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    // Our own move or resize grabs the pointer while it stays over the window: not a leave.
    // GDK may pass that on only once the drag is over.
    const bool dragGrab = event->mode == GDK_CROSSING_GRAB && (window->systemDrag_ || window->dragGrabLeaveDue_);
    if (dragGrab) window->dragGrabLeaveDue_ = false;
    if (event->detail == GDK_NOTIFY_INFERIOR || dragGrab) {
        return FALSE;
    }
    // X may send more than one leave for one crossing; the listener hears it once.
    if (!window->pointerInside_) {
        return FALSE;
    }
    window->pointerInside_ = false;
    window->heardFromGdk();
    window->listener_.onMouse(
        eventAt(MouseEvent::Kind::Leave, event->x, event->y, event->x_root, event->y_root, event->state));
    return FALSE;
}

gboolean GtkNativeWindow::onScroll(GtkWidget*, GdkEventScroll* event, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    window->pointerInside_ = true;
    int steps = 0;
    switch (event->direction) {
        case GDK_SCROLL_UP: steps = 1; break;
        case GDK_SCROLL_DOWN: steps = -1; break;
        case GDK_SCROLL_SMOOTH:
            if (gdk_event_is_scroll_stop_event(reinterpret_cast<GdkEvent*>(event))) {
                window->wheel_.reset();
            }
            steps = window->wheel_.addSmooth(event->delta_y);
            break;
        default: break;  // sideways scrolling has no meaning here
    }
    if (steps == 0) {
        return TRUE;
    }
    MouseEvent mouse =
        eventAt(MouseEvent::Kind::Wheel, event->x, event->y, event->x_root, event->y_root, event->state);
    mouse.wheelSteps = steps;
    window->listener_.onMouse(mouse);
    return TRUE;
}

}  // namespace platform::gtk
