// The window system as the runtime and the kit see it: one small interface, two backends.
// gtk/ puts it on a real X11 display; headless/ simulates screen, cursor, time and timers
// for tests. Everything is called on the one GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// A rectangle as left/top and size (not right/bottom).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Broken-down local time, whole seconds.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A composed frame: premultiplied ARGB, 32 bits a pixel, native endianness (cairo's ARGB32).
// Everything in it counts device pixels: `scale` of them to a logical pixel each way, so a
// window of logical size w x h takes a frame of w*scale x h*scale.
// `damage` is the part that may differ from the frame presented before: outside it every pixel
// equals the last frame's, so a backend may take only the damage. A frame of a new size comes
// with damage over all of it. Damage may reach past the frame; backends clip it. The data holds
// the whole frame either way, and only for the length of the present call.
// `shapeDamage`, inside `damage`, is where a pixel may have become fully transparent or stopped
// being so; elsewhere the frame has the shape of the one before.
struct FrameView {
    int width = 0;
    int height = 0;
    int stride = 0;  // bytes per row
    const std::uint8_t* data = nullptr;
    Rect damage;
    Rect shapeDamage;
    int scale = 1;
};

enum class MouseButton { None, Left, Middle, Right };

// A double-click arrives as press, release, press, DoubleClick, release: the second press is
// delivered as a Press of its own and the DoubleClick follows it at the same point. A DoubleClick
// never stands in for a Press.
struct MouseEvent {
    enum class Kind { Move, Leave, Press, Release, DoubleClick, Wheel };
    Kind kind = Kind::Move;
    Point client;                       // window client coordinates
    Point screen;                       // screen coordinates
    MouseButton button = MouseButton::None;
    bool leftHeld = false;              // state of the left button during the event
    int wheelSteps = 0;                 // > 0 away from the user, < 0 towards the user
};

enum class ResizeEdge { North, South, East, West, NorthEast, NorthWest, SouthEast, SouthWest };

// What a native window reports back to its owner (the runtime). The owner may destroy the
// window inside any of these calls (a handler closes it): a backend touches nothing of the
// window after calling its listener.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void onMouse(const MouseEvent& event) = 0;
    // The system moved or resized the window (a drag, a window manager); rect in screen coordinates.
    virtual void onGeometryChanged(const Rect& screenRect) = 0;
    // The system closed the window (not the program), or another client destroyed it: the owner
    // destroys its side. A destroyed native window ignores every call it gets afterwards.
    virtual void onCloseRequested() = 0;
    // The window's scale changed (the desktop's setting): frames must be composed anew for it.
    virtual void onScaleChanged() {}
};

// Every coordinate a window takes or reports is in logical pixels; only frames count device
// pixels, `scale()` of them to a logical pixel (2 on a desktop set to 200 %).
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    // Outer rectangle in screen coordinates, as last set or reported. There is no frame:
    // the whole rectangle is client area.
    virtual Rect rect() const = 0;
    // Device pixels to a logical pixel, each way; at least 1.
    virtual int scale() const = 0;
    // Not echoed through onGeometryChanged; a rectangle the system makes of it instead is.
    virtual void setRect(const Rect& screenRect) = 0;
    // Bounds for resizes by the user and the window manager (hints: no manager at all, or one
    // that ignores them, can still resize the window past them).
    virtual void setSizeLimits(Size minimum, Size maximum) = 0;
    virtual void show() = 0;
    virtual bool isShown() const = 0;
    // Shows the frame (also before show()); wherever its alpha is 0 the window is not there: the
    // pointer passes through and what lies behind shows, to the device pixel. The backend
    // copies what it keeps: the data is the caller's once this returns.
    virtual void present(const FrameView& frame) = 0;
    // Start a system move or resize that follows the pointer while the left button is held.
    // Here (GTK, headless) they return at once and the drag runs in the event loop; on systems
    // with a modal drag loop they return only when the drag is over. Callers rely on neither:
    // after the call they touch nothing that the drag, or a timer during it, may have changed.
    // While the drag runs a backend must keep firing timers and report each new rectangle
    // through onGeometryChanged; it need deliver no mouse events. The leave caused by the
    // system taking the pointer is not reported, and the release that ends the drag may never
    // arrive: the next event with leftHeld false tells the drag is over.
    virtual void beginMove() = 0;
    virtual void beginResize(ResizeEdge edge) = 0;
};

using TimerId = std::uint64_t;

class Platform {
public:
    virtual ~Platform() = default;

    // The primary monitor's rectangle in screen coordinates; it need not start at the origin.
    virtual Rect primaryMonitor() const = 0;
    // The work area of the monitor that a window with this rectangle is on (the one it overlaps
    // most): what the window manager leaves free of panels there, else the whole monitor.
    virtual Rect workArea(const Rect& window) const = 0;
    virtual Point cursorPosition() const = 0;
    virtual LocalTime localTime() const = 0;
    // The directory of the program's file; the runtime makes it the current directory.
    virtual std::string programDirectory() const = 0;
    virtual void changeDirectory(const std::string& path) = 0;

    // A borderless top-level window without taskbar entry, not shown until show().
    virtual std::unique_ptr<NativeWindow> createWindow(const Rect& screenRect, WindowListener& listener) = 0;

    // A periodic timer: the callback runs one full period after the start and then every period.
    // Expiries missed while the GUI thread is busy merge into one call.
    virtual TimerId startTimer(int periodMs, std::function<void()> callback) = 0;
    // A call that runs once, soon: as soon as the GUI thread has handled the input and timers
    // that are due now, and at the latest `latestMs` from now even while input keeps it busy.
    // Cancelled by stopTimer with its id, like a timer.
    virtual TimerId callSoon(int latestMs, std::function<void()> callback) = 0;
    virtual void stopTimer(TimerId id) = 0;

    // Runs until quitLoop() is called.
    virtual void runLoop() = 0;
    virtual void quitLoop() = 0;

    // A modal box (error icon, one OK button, no owner); returns once it is closed.
    virtual void showErrorBox(const std::string& caption, const std::string& text) = 0;
    // Ends the process with the code; never returns.
    [[noreturn]] virtual void exitProcess(int code) = 0;
};

}  // namespace platform
