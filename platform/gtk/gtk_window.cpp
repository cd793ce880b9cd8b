#include "platform/gtk/gtk_window.h"

#include "platform/rect_ops.h"

#include <gdk/gdkx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace platform::gtk {

namespace {

GdkWindowEdge gdkEdge(ResizeEdge edge) {
    switch (edge) {
        case ResizeEdge::North: return GDK_WINDOW_EDGE_NORTH;
        case ResizeEdge::South: return GDK_WINDOW_EDGE_SOUTH;
        case ResizeEdge::East: return GDK_WINDOW_EDGE_EAST;
        case ResizeEdge::West: return GDK_WINDOW_EDGE_WEST;
        case ResizeEdge::NorthEast: return GDK_WINDOW_EDGE_NORTH_EAST;
        case ResizeEdge::NorthWest: return GDK_WINDOW_EDGE_NORTH_WEST;
        case ResizeEdge::SouthEast: return GDK_WINDOW_EDGE_SOUTH_EAST;
        case ResizeEdge::SouthWest: return GDK_WINDOW_EDGE_SOUTH_WEST;
    }
    return GDK_WINDOW_EDGE_SOUTH_EAST;
}

// GTK cannot make a window smaller than 1 x 1.
int atLeastOne(int length) { return std::max(length, 1); }

}  // namespace

GtkNativeWindow::GtkNativeWindow(const Rect& screenRect, WindowListener& listener)
    : widget_(gtk_window_new(GTK_WINDOW_TOPLEVEL)), listener_(listener), geometry_(screenRect) {
    GdkScreen* screen = gtk_widget_get_screen(widget_);
    GdkVisual* visual = gdk_screen_get_rgba_visual(screen);
    // Without an alpha visual the window is opaque, but its shape still leaves out the corners.
    gtk_widget_set_visual(widget_, visual != nullptr ? visual : gdk_screen_get_system_visual(screen));
    gtk_widget_set_app_paintable(widget_, TRUE);
    gtk_window_set_decorated(gtkWindow(), FALSE);
    // The form's title is empty; WM_CLASS, from the program's name, still tells what it is.
    gtk_window_set_title(gtkWindow(), "");
    gtk_window_set_skip_taskbar_hint(gtkWindow(), TRUE);
    gtk_window_set_skip_pager_hint(gtkWindow(), TRUE);
    gtk_window_set_keep_above(gtkWindow(), FALSE);
    gtk_widget_add_events(widget_, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                       GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_SCROLL_MASK |
                                       GDK_SMOOTH_SCROLL_MASK | GDK_STRUCTURE_MASK);
    gtk_window_set_default_size(gtkWindow(), atLeastOne(screenRect.width), atLeastOne(screenRect.height));
    gtk_window_move(gtkWindow(), screenRect.left, screenRect.top);
    gtk_window_resize(gtkWindow(), atLeastOne(screenRect.width), atLeastOne(screenRect.height));
    connectSignals();
}

GtkNativeWindow::~GtkNativeWindow() {
    if (widget_ == nullptr) return;
    // Destroying emits unmap and crossing events; none may reach a listener that is going away.
    g_signal_handlers_disconnect_by_data(widget_, this);
    stopWatchingX();
    if (gc_ != nullptr) {
        XFreeGC(GDK_DISPLAY_XDISPLAY(gtk_widget_get_display(widget_)), static_cast<GC>(gc_));
    }
    gtk_widget_destroy(widget_);
}

void GtkNativeWindow::connectSignals() {
    g_signal_connect(widget_, "draw", G_CALLBACK(&GtkNativeWindow::onDraw), this);
    g_signal_connect(widget_, "button-press-event", G_CALLBACK(&GtkNativeWindow::onButtonPress), this);
    g_signal_connect(widget_, "button-release-event", G_CALLBACK(&GtkNativeWindow::onButtonRelease), this);
    g_signal_connect(widget_, "motion-notify-event", G_CALLBACK(&GtkNativeWindow::onMotion), this);
    g_signal_connect(widget_, "enter-notify-event", G_CALLBACK(&GtkNativeWindow::onEnter), this);
    g_signal_connect(widget_, "leave-notify-event", G_CALLBACK(&GtkNativeWindow::onLeave), this);
    g_signal_connect(widget_, "scroll-event", G_CALLBACK(&GtkNativeWindow::onScroll), this);
    g_signal_connect(widget_, "configure-event", G_CALLBACK(&GtkNativeWindow::onConfigure), this);
    g_signal_connect(widget_, "delete-event", G_CALLBACK(&GtkNativeWindow::onDelete), this);
    g_signal_connect(widget_, "destroy", G_CALLBACK(&GtkNativeWindow::onDestroy), this);
    g_signal_connect_after(widget_, "realize", G_CALLBACK(&GtkNativeWindow::reapplyShape), this);
    g_signal_connect_after(widget_, "map", G_CALLBACK(&GtkNativeWindow::reapplyShape), this);
    g_signal_connect(widget_, "notify::scale-factor", G_CALLBACK(&GtkNativeWindow::onScaleFactor), this);
    startWatchingX();
}

void GtkNativeWindow::setRect(const Rect& screenRect) {
    if (widget_ == nullptr) return;
    geometry_.requested(screenRect);
    // Always asked for: the server may already hold another rectangle that is not reported yet.
    gtk_window_move(gtkWindow(), screenRect.left, screenRect.top);
    gtk_window_resize(gtkWindow(), atLeastOne(screenRect.width), atLeastOne(screenRect.height));
    // GtkWindow drops a request equal to its last one, though another client may have changed
    // the window since (without a window manager nobody holds it): the server hears it anyway.
    if (GdkWindow* window = gtk_widget_get_window(widget_)) {
        gdk_window_move_resize(window, screenRect.left, screenRect.top, atLeastOne(screenRect.width),
                               atLeastOne(screenRect.height));
    }
}

void GtkNativeWindow::show() {
    if (widget_ != nullptr) gtk_widget_show(widget_);
}

int GtkNativeWindow::scale() const {
    return widget_ != nullptr ? std::max(gtk_widget_get_scale_factor(widget_), 1) : 1;
}

bool GtkNativeWindow::isShown() const { return widget_ != nullptr && gtk_widget_get_visible(widget_) != FALSE; }

void GtkNativeWindow::present(const FrameView& frame) {
    if (widget_ == nullptr) return;
    const bool empty = frame.width <= 0 || frame.height <= 0;
    if (!empty && (frame.data == nullptr || frame.stride < static_cast<std::int64_t>(frame.width) * 4)) {
        return;  // not a frame: keep showing the last one
    }
    if (empty) {
        frame_.reset();
        updateShape(frame);
        gtk_widget_queue_draw(widget_);
        return;
    }
    const bool sameSize = frame_ && cairo_image_surface_get_width(frame_.get()) == frame.width &&
                          cairo_image_surface_get_height(frame_.get()) == frame.height && frame.scale == frameScale_;
    const Rect area = sameSize ? intersection(frame.damage, Rect{0, 0, frame.width, frame.height})
                               : Rect{0, 0, frame.width, frame.height};
    if (isEmpty(area)) return;
    // Only a change of which pixels are fully transparent changes the shape, and the frame
    // says where one can have happened.
    const Rect shapeArea = intersection(frame.shapeDamage, area);
    const bool shapeChanged = !sameSize || !shapeSet_ ||
                              (!isEmpty(shapeArea) &&
                               alphaMaskDiffers(frame, cairo_image_surface_get_data(frame_.get()),
                                                cairo_image_surface_get_stride(frame_.get()), shapeArea));
    copyFrame(frame, area);
    if (!frame_) return;
    if (shapeChanged) updateShape(frame);
    putFrame(area);
}

void GtkNativeWindow::putFrame(const Rect& area) {
    GdkWindow* window = gtk_widget_get_window(widget_);
    // Not on screen yet: the expose at the map paints the frame.
    if (window == nullptr || !gtk_widget_get_mapped(widget_) || !GDK_IS_X11_WINDOW(window)) return;
    Display* display = GDK_WINDOW_XDISPLAY(window);
    const Window xid = GDK_WINDOW_XID(window);
    if (gc_ == nullptr) {
        gc_ = XCreateGC(display, xid, 0, nullptr);
        GdkVisual* visual = gdk_window_get_visual(window);
        guint32 red = 0;
        guint32 green = 0;
        guint32 blue = 0;
        gdk_visual_get_red_pixel_details(visual, &red, nullptr, nullptr);
        gdk_visual_get_green_pixel_details(visual, &green, nullptr, nullptr);
        gdk_visual_get_blue_pixel_details(visual, &blue, nullptr, nullptr);
        visualLayout_ = {gdk_visual_get_depth(visual), red, green, blue};
    }
    // The frame's own rows, described to Xlib: 32-bit pixels in the machine's byte order.
    XImage image{};
    image.format = ZPixmap;
    image.byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = image.byte_order;
    image.bitmap_pad = 32;
    image.depth = visualLayout_.depth;
    image.bits_per_pixel = 32;
    image.red_mask = visualLayout_.red;
    image.green_mask = visualLayout_.green;
    image.blue_mask = visualLayout_.blue;
    image.width = cairo_image_surface_get_width(frame_.get());
    image.height = cairo_image_surface_get_height(frame_.get());
    image.data = reinterpret_cast<char*>(cairo_image_surface_get_data(frame_.get()));
    image.bytes_per_line = cairo_image_surface_get_stride(frame_.get());
    if (XInitImage(&image) == 0) return;
    XPutImage(display, xid, static_cast<GC>(gc_), &image, area.left, area.top, area.left, area.top,
              static_cast<unsigned>(area.width), static_cast<unsigned>(area.height));
    XFlush(display);
}

void GtkNativeWindow::copyFrame(const FrameView& frame, const Rect& area) {
    if (!frame_ || cairo_image_surface_get_width(frame_.get()) != frame.width ||
        cairo_image_surface_get_height(frame_.get()) != frame.height) {
        frame_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height));
    }
    cairo_surface_t* surface = frame_.get();
    cairo_surface_flush(surface);
    unsigned char* target = cairo_image_surface_get_data(surface);
    if (target == nullptr) {
        frame_.reset();  // out of memory: show nothing rather than stale pixels
        return;
    }
    const int targetStride = cairo_image_surface_get_stride(surface);
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(area.left) * 4;
    for (int y = area.top; y < area.top + area.height; ++y) {
        std::memcpy(target + static_cast<std::ptrdiff_t>(y) * targetStride + offset,
                    frame.data + static_cast<std::ptrdiff_t>(y) * frame.stride + offset, rowBytes);
    }
    cairo_surface_mark_dirty(surface);
    // GTK draws in logical pixels: a frame of this scale maps one to one onto the device,
    // one of an old scale is stretched until the next comes.
    frameScale_ = std::max(frame.scale, 1);
    cairo_surface_set_device_scale(surface, frameScale_, frameScale_);
}

gboolean GtkNativeWindow::onDraw(GtkWidget*, cairo_t* cr, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    if (window->frame_) {
        // Outside the frame the source is transparent, so this also clears the rest.
        cairo_set_source_surface(cr, window->frame_.get(), 0, 0);
    } else {
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
    }
    cairo_paint(cr);
    cairo_restore(cr);
    return TRUE;
}

GtkNativeWindow::LastPress GtkNativeWindow::dragOrigin() const {
    if (lastPress_.valid) {
        return lastPress_;
    }
    // No press seen: the drag starts where the pointer is now.
    LastPress here;
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget_));
    GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    if (pointer != nullptr) {
        gdk_device_get_position(pointer, nullptr, &here.rootX, &here.rootY);
    }
    return here;
}

void GtkNativeWindow::beginMove() {
    if (widget_ == nullptr || !gtk_widget_get_realized(widget_)) {
        return;
    }
    const LastPress from = dragOrigin();
    systemDrag_ = true;
    dragGrabLeaveDue_ = true;
    gtk_window_begin_move_drag(gtkWindow(), GDK_BUTTON_PRIMARY, from.rootX, from.rootY, from.time);
}

void GtkNativeWindow::beginResize(ResizeEdge edge) {
    if (widget_ == nullptr || !gtk_widget_get_realized(widget_)) {
        return;
    }
    const LastPress from = dragOrigin();
    if (!windowManagerResizes()) {
        edgeDrag_ = EdgeDrag{edge, {from.rootX, from.rootY}, rect()};
        return;
    }
    systemDrag_ = true;
    dragGrabLeaveDue_ = true;
    gtk_window_begin_resize_drag(gtkWindow(), gdkEdge(edge), GDK_BUTTON_PRIMARY, from.rootX, from.rootY, from.time);
}

gboolean GtkNativeWindow::onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer self) {
    auto* window = static_cast<GtkNativeWindow*>(self);
    // The event's place may predate a move of the frame: the server's is current.
    const Point origin = window->rootOrigin().value_or(Point{event->x, event->y});
    const Rect reported{origin.x, origin.y, event->width, event->height};
    if (window->geometry_.reported(reported)) {
        window->listener_.onGeometryChanged(reported);
    }
    return FALSE;
}

gboolean GtkNativeWindow::onDelete(GtkWidget*, GdkEvent*, gpointer self) {
    // The owner decides: it destroys the window by deleting this object.
    static_cast<GtkNativeWindow*>(self)->listener_.onCloseRequested();
    return TRUE;
}

void GtkNativeWindow::onScaleFactor(GObject*, GParamSpec*, gpointer self) {
    static_cast<GtkNativeWindow*>(self)->listener_.onScaleChanged();
}

void GtkNativeWindow::onDestroy(GtkWidget* widget, gpointer self) {
    // Only another client's destroy gets here (the destructor disconnects first): GTK drops
    // the widget once its X window is gone. From now on nothing may touch it.
    auto* window = static_cast<GtkNativeWindow*>(self);
    g_signal_handlers_disconnect_by_data(widget, self);
    window->stopWatchingX();
    window->widget_ = nullptr;
    window->frame_.reset();
    window->listener_.onCloseRequested();
}

}  // namespace platform::gtk
