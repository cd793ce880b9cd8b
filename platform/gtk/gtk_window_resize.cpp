// The edge drag of a GtkNativeWindow when no window manager runs it. GDK's stand-in moves the
// origin by the pointer's travel and only then cuts the size to the hints, so a left or top edge
// dragged inwards at the smallest size pushes the whole window along. Here the press's implicit
// grab keeps the motion coming, and each motion sets the rectangle an edge drag should give:
// the opposite edge stays put.
#include "platform/gtk/gtk_window.h"
#include "platform/edge_drag.h"

// After the platform's names: Xlib's macros would clobber them.
#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>

namespace platform::gtk {

bool GtkNativeWindow::windowManagerResizes() const {
    GdkScreen* screen = gtk_widget_get_screen(widget_);
    return !GDK_IS_X11_SCREEN(screen) ||
           gdk_x11_screen_supports_net_wm_hint(screen, gdk_atom_intern_static_string("_NET_WM_MOVERESIZE"));
}

bool GtkNativeWindow::followEdgeDrag(const GdkEventMotion& event) {
    if (!edgeDrag_) {
        return false;
    }
    if ((event.state & GDK_BUTTON1_MASK) == 0) {
        edgeDrag_.reset();  // the release went elsewhere: the drag is over
        return false;
    }
    GdkWindow* window = gtk_widget_get_window(widget_);
    if (window == nullptr) {
        return true;
    }
    // GTK cannot make a window smaller than 1 x 1.
    Size minimum{1, 1};
    std::optional<Size> maximum;
    if (sizeLimits_) {
        minimum = {std::max(sizeLimits_->first.width, 1), std::max(sizeLimits_->first.height, 1)};
        maximum = sizeLimits_->second;
    }
    const Point travel{static_cast<int>(std::floor(event.x_root)) - edgeDrag_->from.x,
                       static_cast<int>(std::floor(event.y_root)) - edgeDrag_->from.y};
    const Rect dragged = draggedEdge(edgeDrag_->start, edgeDrag_->edge, travel, minimum, maximum);
    if (dragged == rect()) {
        return true;
    }
    // Both sides and the origin in one request, and reported at once, as a window manager's
    // drag would be: the echo is no news.
    geometry_.requested(dragged);
    gdk_window_move_resize(window, dragged.left, dragged.top, dragged.width, dragged.height);
    listener_.onGeometryChanged(dragged);  // may destroy this window: nothing follows
    return true;
}

}  // namespace platform::gtk
