// The pointer's crossings of a GtkNativeWindow as X reports them. When no window manager takes
// a move or resize, GTK runs it with a pointer grab on a window of its own and ends it by
// destroying that window; GDK then believes the pointer is nowhere: it passes on neither the
// end of the grab nor, unless the pointer moves inside first, the next leave. X reports both,
// so the listener hears what it would have: where the pointer is once the drag is over, and
// the leave. Whatever GDK does pass on comes first; these only fill in what it left out.
#include "platform/gtk/gtk_window.h"

#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <cmath>

namespace platform::gtk {

namespace {

Point floorPoint(double x, double y) {
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

bool leftHeldIn(const XIButtonState& buttons) {
    return buttons.mask_len > 0 && buttons.mask != nullptr && XIMaskIsSet(buttons.mask, 1);
}

}  // namespace

void GtkNativeWindow::notePointerEvent(const void* xevent) {
    const XGenericEventCookie& cookie = static_cast<const XEvent*>(xevent)->xcookie;
    if (cookie.data == nullptr) return;
    const Window own = ownXid();
    bool settle = false;
    switch (cookie.evtype) {
        case XI_ButtonRelease:
            // GTK's own drag takes the release on its grab window.
            if (systemDrag_ && static_cast<const XIDeviceEvent*>(cookie.data)->detail == 1) {
                systemDrag_ = false;
                dragEnded_ = true;
                settle = true;
            }
            break;
        case XI_Enter: {
            const auto* enter = static_cast<const XIEnterEvent*>(cookie.data);
            if (enter->event != own) break;
            leaveSeen_.reset();  // superseded, whether GDK passes the enter on or not
            if (systemDrag_ && enter->mode == XINotifyUngrab) {
                systemDrag_ = false;
                dragEnded_ = true;
                settle = true;
            }
            break;
        }
        case XI_Leave: {
            const auto* leave = static_cast<const XILeaveEvent*>(cookie.data);
            if (leave->event != own || leave->mode != XINotifyNormal || leave->detail == XINotifyInferior) break;
            const double scale = std::max(gdk_window_get_scale_factor(gtk_widget_get_window(widget_)), 1);
            MouseEvent event;
            event.kind = MouseEvent::Kind::Leave;
            event.client = floorPoint(leave->event_x / scale, leave->event_y / scale);
            event.screen = floorPoint(leave->root_x / scale, leave->root_y / scale);
            event.leftHeld = leftHeldIn(leave->buttons);
            leaveSeen_ = event;
            settle = true;
            break;
        }
        default: break;
    }
    // After GDK has delivered what these events make of it: its source runs before idles.
    if (settle && pointerIdle_ == 0) {
        pointerIdle_ = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, &GtkNativeWindow::onPointerIdle, this, nullptr);
    }
}

gboolean GtkNativeWindow::onPointerIdle(gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    window->pointerIdle_ = 0;
    window->settlePointer();
    return G_SOURCE_REMOVE;
}

void GtkNativeWindow::settlePointer() {
    if (widget_ == nullptr) return;
    if (dragEnded_) {
        dragEnded_ = false;
        leaveSeen_.reset();  // where the pointer is now says it all
        reportWherePointerIs();
        return;
    }
    if (!leaveSeen_) return;
    const MouseEvent leave = *leaveSeen_;
    leaveSeen_.reset();
    if (!pointerInside_) return;
    pointerInside_ = false;
    listener_.onMouse(leave);
}

void GtkNativeWindow::reportWherePointerIs() {
    GdkWindow* own = gtk_widget_get_window(widget_);
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget_));
    GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    if (own == nullptr || pointer == nullptr) return;
    // The window under the pointer, as X sees it through the input shape.
    GdkWindow* under = gdk_device_get_window_at_position(pointer, nullptr, nullptr);
    const bool inside = under != nullptr && gdk_window_get_toplevel(under) == own;
    double x = 0;
    double y = 0;
    GdkModifierType state{};
    gdk_window_get_device_position_double(own, pointer, &x, &y, &state);
    int rootX = 0;
    int rootY = 0;
    gdk_device_get_position(pointer, nullptr, &rootX, &rootY);
    if (!inside && !pointerInside_) return;
    pointerInside_ = inside;
    MouseEvent event;
    event.kind = inside ? MouseEvent::Kind::Move : MouseEvent::Kind::Leave;
    event.client = floorPoint(x, y);
    event.screen = {rootX, rootY};
    event.leftHeld = (state & GDK_BUTTON1_MASK) != 0;
    listener_.onMouse(event);
}

}  // namespace platform::gtk
