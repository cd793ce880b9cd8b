// One borderless top-level GTK window: shows presented frames with per-pixel alpha, is shaped
// to leave out fully transparent pixels (the pointer passes, and without a compositor what
// lies behind shows) and reports input, geometry and scale to its listener. GDK hands out
// logical pixels; frames and shapes go to the X window in its device pixels. A frame goes to
// the X server as one image request for the part that changed, with nothing to wait for; GTK's
// draw handler repaints the last frame only where the server lost it (exposes).
// The listener may destroy the window from any callback, so handlers touch nothing after it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <gtk/gtk.h>

#include "platform/geometry_tracker.h"
#include "platform/opaque_runs.h"
#include "platform/platform.h"
#include "platform/wheel_steps.h"

namespace platform::gtk {

class GtkNativeWindow final : public NativeWindow {
public:
    GtkNativeWindow(const Rect& screenRect, WindowListener& listener);
    GtkNativeWindow(const GtkNativeWindow&) = delete;
    GtkNativeWindow& operator=(const GtkNativeWindow&) = delete;
    ~GtkNativeWindow() override;

    Rect rect() const override { return geometry_.current(); }
    int scale() const override;
    void setRect(const Rect& screenRect) override;
    void setSizeLimits(Size minimum, Size maximum) override;  // gtk_window_limits.cpp
    void show() override;
    bool isShown() const override;
    void present(const FrameView& frame) override;
    void beginMove() override;
    void beginResize(ResizeEdge edge) override;

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    // Where the last button press happened: a system drag starts from there.
    struct LastPress {
        bool valid = false;
        int rootX = 0;
        int rootY = 0;
        std::uint32_t time = GDK_CURRENT_TIME;
    };

    void connectSignals();
    void copyFrame(const FrameView& frame, const Rect& area);
    void putFrame(const Rect& area);
    void updateShape(const FrameView& frame);  // gtk_window_shape.cpp
    void applyShape();
    LastPress dragOrigin() const;
    // The edge drag run here when no window manager runs it (gtk_window_resize.cpp).
    bool windowManagerResizes() const;
    bool followEdgeDrag(const GdkEventMotion& event);
    GtkWindow* gtkWindow() const { return GTK_WINDOW(widget_); }

    // X's own events, seen before GDK's translation, for what GDK does not pass on.
    static GdkFilterReturn onXEvent(GdkXEvent* xevent, GdkEvent* event, gpointer self);
    void startWatchingX();
    void stopWatchingX();
    unsigned long ownXid() const;  // 0 until realized

    // Where the window is on the screen (gtk_window_place.cpp). A reparenting window manager
    // moves its frame, not the window, and need not tell: the frames are watched instead.
    void notePlaceEvent(const void* xevent);
    std::optional<Point> rootOrigin() const;
    void watchAncestors();
    void stopWatchingPlace();
    void placeMayHaveChanged(bool ancestorsChanged);
    void refreshPlace();
    static gboolean onPlaceIdle(gpointer self);

    // The pointer's crossings as X reports them (gtk_window_crossing.cpp): after a drag that
    // GTK runs itself, GDK passes on neither the end of its grab nor the next leave.
    void notePointerEvent(const void* xevent);
    void settlePointer();
    void reportWherePointerIs();
    static gboolean onPointerIdle(gpointer self);
    // GDK told the listener of the pointer: nothing of X's is left to fill in.
    void heardFromGdk() {
        dragEnded_ = false;
        leaveSeen_.reset();
    }

    static gboolean onDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
    static gboolean onButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static gboolean onButtonRelease(GtkWidget* widget, GdkEventButton* event, gpointer self);
    static gboolean onMotion(GtkWidget* widget, GdkEventMotion* event, gpointer self);
    static gboolean onEnter(GtkWidget* widget, GdkEventCrossing* event, gpointer self);
    static gboolean onLeave(GtkWidget* widget, GdkEventCrossing* event, gpointer self);
    static gboolean onScroll(GtkWidget* widget, GdkEventScroll* event, gpointer self);
    static gboolean onConfigure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
    static gboolean onDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
    static void onDestroy(GtkWidget* widget, gpointer self);
    static void reapplyShape(GtkWidget* widget, gpointer self);
    static void onScaleFactor(GObject* widget, GParamSpec* property, gpointer self);

    GtkWidget* widget_ = nullptr;  // null once another client destroyed the window
    WindowListener& listener_;
    GeometryTracker geometry_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> frame_;
    int frameScale_ = 1;  // of the frame kept
    void* gc_ = nullptr;  // Xlib's GC for putFrame, made on first use
    struct VisualLayout {
        int depth = 0;
        unsigned long red = 0, green = 0, blue = 0;  // channel masks
    };
    VisualLayout visualLayout_;  // read with the GC: the visual does not change
    std::vector<PixelRun> shapeRuns_;    // the shape now set, in device pixels
    std::vector<PixelRun> scratchRuns_;  // the latest frame's, compared with shapeRuns_
    bool shapeSet_ = false;
    std::optional<std::pair<Size, Size>> sizeLimits_;  // minimum and maximum as last set
    struct EdgeDrag {
        ResizeEdge edge;
        Point from;  // the pointer where the drag began, screen coordinates
        Rect start;
    };
    std::optional<EdgeDrag> edgeDrag_;  // while the left button is held
    WheelSteps wheel_;
    LastPress lastPress_;
    bool systemDrag_ = false;     // a move or resize we started holds the pointer
    bool pointerInside_ = false;  // no leave reported since the pointer last came in
    bool dragEnded_ = false;      // a system drag ended, and GDK has told the listener nothing since
    bool dragGrabLeaveDue_ = false;  // the leave of our drag's grab, which GDK may pass on late
    std::optional<MouseEvent> leaveSeen_;  // X's leave, for the listener unless GDK passes it on
    int inputOpcode_ = -1;        // X's number for the input extension's events
    guint pointerIdle_ = 0;
    std::vector<unsigned long> ancestors_;  // the frames between the window and the root, watched
    bool ancestorsChanged_ = false;
    guint placeIdle_ = 0;  // the refresh of the place, when one is due
};

}  // namespace platform::gtk
