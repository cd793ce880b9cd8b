// The shape of a GtkNativeWindow: where its frame is not fully transparent, both for what is
// drawn (bounding) and for the pointer (input). Set on the X window with the shape extension
// in device pixels: GDK takes regions in logical pixels and multiplies them by the scale, so
// on a scaled desktop it could only cut the shape in whole logical pixels.
#include "platform/gtk/gtk_window.h"

#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <climits>
#include <vector>

namespace platform::gtk {

void GtkNativeWindow::updateShape(const FrameView& frame) {
    collectOpaqueRuns(frame, scratchRuns_);
    if (shapeSet_ && scratchRuns_ == shapeRuns_) {
        return;
    }
    shapeRuns_.swap(scratchRuns_);
    shapeSet_ = true;
    applyShape();
}

void GtkNativeWindow::applyShape() {
    GdkWindow* window = widget_ != nullptr ? gtk_widget_get_window(widget_) : nullptr;
    // Before the X window exists the shape waits for the realize.
    if (!shapeSet_ || window == nullptr || !GDK_IS_X11_WINDOW(window)) return;
    GdkDisplay* gdkDisplay = gdk_window_get_display(window);
    if (!gdk_display_supports_shapes(gdkDisplay)) return;
    std::vector<XRectangle> rects;
    rects.reserve(shapeRuns_.size());
    for (const PixelRun& run : shapeRuns_) {
        // X counts in 16 bits; cairo makes no frame wider or taller than that.
        if (run.x > SHRT_MAX || run.y > SHRT_MAX || run.width > USHRT_MAX) continue;
        rects.push_back(
            {static_cast<short>(run.x), static_cast<short>(run.y), static_cast<unsigned short>(run.width), 1});
    }
    Display* display = GDK_WINDOW_XDISPLAY(window);
    const Window xid = GDK_WINDOW_XID(window);
    const int count = static_cast<int>(rects.size());
    // Window managers give their frame the window's bounding shape, so clicks through the
    // corners reach what lies behind under a manager too. Runs come row by row, left to right.
    XShapeCombineRectangles(display, xid, ShapeBounding, 0, 0, rects.data(), count, ShapeSet, YXBanded);
    if (gdk_display_supports_input_shapes(gdkDisplay)) {
        XShapeCombineRectangles(display, xid, ShapeInput, 0, 0, rects.data(), count, ShapeSet, YXBanded);
    }
}

// At the realize the X window is made and takes the shape before it shows; GTK then clears
// its input shape (it knows of none), so the map sets that again.
void GtkNativeWindow::reapplyShape(GtkWidget*, gpointer self) { static_cast<GtkNativeWindow*>(self)->applyShape(); }

}  // namespace platform::gtk
