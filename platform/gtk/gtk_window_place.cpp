// Where a GtkNativeWindow is on the screen. Under a reparenting window manager the window sits
// at (0, 0) in a frame and the frame is what moves; the manager should then send a synthetic
// configure, but when and whether it does varies, and a configure translated while the frame
// still stood elsewhere carries a stale place. So the place is always asked of the X server,
// and every frame between the window and the root is watched for moves of its own.
#include "platform/gtk/gtk_window.h"

#include <gdk/gdkx.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace platform::gtk {

namespace {

// Window managers nest a frame or two; a deeper chain is not a desktop's.
constexpr int kMaxAncestors = 8;

}  // namespace

std::optional<Point> GtkNativeWindow::rootOrigin() const {
    const Window own = ownXid();
    if (own == 0) return std::nullopt;
    GdkWindow* window = gtk_widget_get_window(widget_);
    GdkDisplay* display = gdk_window_get_display(window);
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    int x = 0;
    int y = 0;
    Window child = 0;
    // The window may be gone on the server before GDK has heard of it.
    gdk_x11_display_error_trap_push(display);
    const Bool same = XTranslateCoordinates(xdisplay, own, DefaultRootWindow(xdisplay), 0, 0, &x, &y, &child);
    const bool failed = gdk_x11_display_error_trap_pop(display) != 0;
    if (!same || failed) return std::nullopt;
    const int scale = std::max(gdk_window_get_scale_factor(window), 1);
    return Point{x / scale, y / scale};
}

void GtkNativeWindow::watchAncestors() {
    const Window own = ownXid();
    if (own == 0) return;
    GdkDisplay* display = gtk_widget_get_display(widget_);
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    std::vector<unsigned long> chain;
    gdk_x11_display_error_trap_push(display);
    Window at = own;
    for (int depth = 0; depth < kMaxAncestors; ++depth) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(xdisplay, at, &root, &parent, &children, &count) == 0) break;
        if (children != nullptr) XFree(children);
        // The root's events are GDK's to choose; it never moves anyway.
        if (parent == 0 || parent == root) break;
        chain.push_back(parent);
        at = parent;
    }
    // A frame is another client's window: selecting on it changes only what we hear.
    for (unsigned long old : ancestors_) {
        if (std::find(chain.begin(), chain.end(), old) == chain.end()) XSelectInput(xdisplay, old, NoEventMask);
    }
    for (unsigned long frame : chain) {
        if (std::find(ancestors_.begin(), ancestors_.end(), frame) == ancestors_.end()) {
            XSelectInput(xdisplay, frame, StructureNotifyMask);
        }
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    ancestors_ = std::move(chain);
}

void GtkNativeWindow::stopWatchingPlace() {
    if (placeIdle_ != 0) g_source_remove(placeIdle_);
    placeIdle_ = 0;
    if (ancestors_.empty() || widget_ == nullptr) return;
    GdkDisplay* display = gtk_widget_get_display(widget_);
    gdk_x11_display_error_trap_push(display);
    for (unsigned long frame : ancestors_) XSelectInput(GDK_DISPLAY_XDISPLAY(display), frame, NoEventMask);
    gdk_x11_display_error_trap_pop_ignored(display);
    ancestors_.clear();
}

void GtkNativeWindow::placeMayHaveChanged(bool ancestorsChanged) {
    ancestorsChanged_ = ancestorsChanged_ || ancestorsChanged;
    // Not from inside GDK's reading of events: the listener may run handlers, even destroy us.
    if (placeIdle_ == 0) placeIdle_ = g_idle_add_full(G_PRIORITY_DEFAULT, &GtkNativeWindow::onPlaceIdle, this, nullptr);
}

void GtkNativeWindow::refreshPlace() {
    const std::optional<Point> origin = rootOrigin();
    if (!origin) return;
    // Only the place: sizes come with the window's own configure events.
    Rect place = geometry_.current();
    place.left = origin->x;
    place.top = origin->y;
    if (geometry_.reported(place)) listener_.onGeometryChanged(place);
}

gboolean GtkNativeWindow::onPlaceIdle(gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    window->placeIdle_ = 0;
    // The frames are read again before the place, so that a move in between is not missed.
    if (window->ancestorsChanged_) window->watchAncestors();
    window->ancestorsChanged_ = false;
    window->refreshPlace();
    return G_SOURCE_REMOVE;
}

void GtkNativeWindow::notePlaceEvent(const void* xevent) {
    const auto* event = static_cast<const XEvent*>(xevent);
    const Window own = ownXid();
    const auto watched = [&](Window id) {
        return std::find(ancestors_.begin(), ancestors_.end(), id) != ancestors_.end();
    };
    switch (event->type) {
        case ReparentNotify:
            if (event->xreparent.window == own || watched(event->xreparent.window)) placeMayHaveChanged(true);
            break;
        case MapNotify:
            if (event->xmap.window == own) placeMayHaveChanged(true);
            break;
        case GravityNotify:
            if (event->xgravity.window == own) placeMayHaveChanged(false);
            break;
        case ConfigureNotify:
            if (watched(event->xconfigure.window)) placeMayHaveChanged(false);
            break;
        default: break;
    }
}

}  // namespace platform::gtk
