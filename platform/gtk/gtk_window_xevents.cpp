// X's own events for a GtkNativeWindow, seen by a filter before GDK translates them: for the
// window's place (gtk_window_place.cpp) and the pointer's crossings (gtk_window_crossing.cpp),
// which GDK does not always pass on.
#include "platform/gtk/gtk_window.h"

#include <gdk/gdkx.h>
#include <X11/Xlib.h>

namespace platform::gtk {

unsigned long GtkNativeWindow::ownXid() const {
    GdkWindow* window = widget_ != nullptr ? gtk_widget_get_window(widget_) : nullptr;
    return window != nullptr && GDK_IS_X11_WINDOW(window) ? GDK_WINDOW_XID(window) : 0;
}

void GtkNativeWindow::startWatchingX() {
    GdkDisplay* display = gtk_widget_get_display(widget_);
    if (!GDK_IS_X11_DISPLAY(display)) return;
    int event = 0;
    int error = 0;
    if (XQueryExtension(GDK_DISPLAY_XDISPLAY(display), "XInputExtension", &inputOpcode_, &event, &error) == 0) {
        inputOpcode_ = -1;
    }
    gdk_window_add_filter(nullptr, &GtkNativeWindow::onXEvent, this);
}

void GtkNativeWindow::stopWatchingX() {
    gdk_window_remove_filter(nullptr, &GtkNativeWindow::onXEvent, this);
    if (pointerIdle_ != 0) g_source_remove(pointerIdle_);
    pointerIdle_ = 0;
    stopWatchingPlace();
}

GdkFilterReturn GtkNativeWindow::onXEvent(GdkXEvent* xevent, GdkEvent*, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    if (window->ownXid() == 0) return GDK_FILTER_CONTINUE;
    const auto* event = static_cast<const XEvent*>(xevent);
    if (event->type == GenericEvent) {
        if (event->xcookie.extension == window->inputOpcode_) window->notePointerEvent(event);
    } else {
        window->notePlaceEvent(event);
    }
    return GDK_FILTER_CONTINUE;
}

}  // namespace platform::gtk
