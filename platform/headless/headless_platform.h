// A complete window system without a display, for tests: a virtual screen, cursor, local
// clock and timers. Time moves only when a test advances it; timers fire in due order, and
// the thread goes idle (calls asked to run soon run) after the timers of each instant.
// Windows record what they present; the pointer reaches a window only where its presented
// frame is not fully transparent, as on the real screen, and that shape changes only where
// the frame says it may.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform::headless {

// Thrown by exitProcess so that a scenario unwinds to its harness.
struct ProcessExit {
    int code;
};

// Thrown by runLoop when the scenario body returns without the program having quit.
struct ScenarioEnd {};

struct Monitor {
    Rect geometry;
    Rect workArea;  // what panels leave free; the whole monitor without any
    bool primary = false;
};

struct ErrorBox {
    std::string caption;
    std::string text;
};

class HeadlessWindow;

class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    // --- Platform
    Rect primaryMonitor() const override;
    Rect workArea(const Rect& window) const override;
    Point cursorPosition() const override { return cursor_; }
    LocalTime localTime() const override;
    std::string programDirectory() const override { return "/virtual/program"; }
    void changeDirectory(const std::string&) override {}  // no file system here
    std::unique_ptr<NativeWindow> createWindow(const Rect& screenRect, WindowListener& listener) override;
    TimerId startTimer(int periodMs, std::function<void()> callback) override;
    TimerId callSoon(int latestMs, std::function<void()> callback) override;
    void stopTimer(TimerId id) override;
    void runLoop() override;
    void quitLoop() override { quitRequested_ = true; }
    void showErrorBox(const std::string& caption, const std::string& text) override;
    [[noreturn]] void exitProcess(int code) override;

    // --- Test controls
    // One monitor of that size at the origin, all of it work area.
    void setScreenSize(Size size);
    void setMonitors(std::vector<Monitor> monitors) { monitors_ = std::move(monitors); }
    // The desktop's window scale (device pixels to a logical pixel): windows made from now on
    // have it, and those open now change to it and tell their owners.
    void setScale(int scale);
    // The system's time zone as its offset from UTC. A new zone moves the local clock by the
    // difference, as replacing /etc/localtime does; timers are not affected.
    void setZoneOffset(std::int64_t secondsEastOfUtc);
    // The local time at virtual time 0; the local clock runs with virtual time.
    void setLocalTime(const LocalTime& time);
    std::int64_t nowMs() const { return nowMs_; }
    // Advance virtual time, firing each timer at its due times in order. The thread goes idle
    // first, and again after the timers of each instant.
    void advance(std::int64_t ms);
    // The thread goes idle now: the calls asked to run soon run (and those they ask for).
    // Input from the test (moveCursor, pressLeft, ...) arrives as one burst until this or an
    // advance, as events queued faster than the thread handles them.
    void settle() { runSoonCalls(); }
    // Advance virtual time while the GUI thread is busy: expiries merge, and each overdue
    // timer fires once when the thread is free again (at the end of this call).
    void advanceBusy(std::int64_t ms);

    // The scenario that runLoop runs in place of waiting for messages. When it returns without
    // a quit, runLoop returns as well.
    void setLoopBody(std::function<void()> body) { loopBody_ = std::move(body); }
    bool quitRequested() const { return quitRequested_; }

    // Pointer input in screen coordinates, delivered to the window under the pointer.
    void moveCursor(Point screen);
    void pressLeft();
    void releaseLeft();
    void doubleClickLeft();
    void wheel(int steps);  // > 0 away from the user, < 0 towards the user
    void pressButton(MouseButton button);
    void releaseButton(MouseButton button);

    // Called while an error box is shown; the box closes when it returns.
    void setErrorBoxHook(std::function<void(const ErrorBox&)> hook) { errorBoxHook_ = std::move(hook); }
    const std::vector<ErrorBox>& errorBoxes() const { return errorBoxes_; }

    // Timers, and calls asked to run soon that have not run.
    std::size_t activeTimerCount() const { return timers_.size(); }
    // Windows alive now, in creation order.
    std::vector<HeadlessWindow*> windows() const;

    // Calls that reached a window after another client destroyed it: on a real display each
    // would touch a widget that is gone, so any is a fault.
    int callsAfterDestroyed() const { return callsAfterDestroyed_; }

    // Internal, used by HeadlessWindow.
    void windowDestroyed(HeadlessWindow* window);
    // Where a system drag starts: the left button's press while it is held, as on X.
    Point dragOrigin() const { return leftHeld_ ? leftPressedAt_ : cursor_; }
    void calledAfterDestroyed() { ++callsAfterDestroyed_; }

private:
    struct Timer {
        int periodMs;
        std::int64_t dueMs;
        std::function<void()> callback;
        bool once = false;  // a call asked to run soon; dueMs is its latest time
    };
    HeadlessWindow* windowAt(Point screen) const;
    void deliver(MouseEvent::Kind kind, MouseButton button, int wheelSteps = 0);
    void fireDueTimers(std::int64_t until);
    void fireOnce(TimerId id);
    bool runSoonCalls();  // whether any ran

    std::vector<Monitor> monitors_{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true}};
    int scale_ = 1;
    Point cursor_{0, 0};
    std::int64_t nowMs_ = 0;
    std::int64_t zoneOffsetSeconds_ = 0;
    std::int64_t clockBaseSeconds_ = 0;  // seconds since an arbitrary epoch, local
    bool quitRequested_ = false;
    bool leftHeld_ = false;
    Point leftPressedAt_{0, 0};
    int callsAfterDestroyed_ = 0;
    std::function<void()> loopBody_;
    std::function<void(const ErrorBox&)> errorBoxHook_;
    std::vector<ErrorBox> errorBoxes_;
    std::map<TimerId, Timer> timers_;
    TimerId nextTimerId_ = 1;
    std::vector<HeadlessWindow*> windows_;
    HeadlessWindow* hovered_ = nullptr;   // window that has the pointer
    HeadlessWindow* captured_ = nullptr;  // window that holds the pointer while a button is down
};

class HeadlessWindow final : public NativeWindow {
public:
    HeadlessWindow(HeadlessPlatform& platform, const Rect& rect, WindowListener& listener, int scale = 1);
    ~HeadlessWindow() override;

    Rect rect() const override { return rect_; }
    int scale() const override { return scale_; }
    void setRect(const Rect& screenRect) override;
    void setSizeLimits(Size minimum, Size maximum) override;
    void show() override;
    bool isShown() const override { return shown_; }
    void present(const FrameView& frame) override;
    void beginMove() override;
    void beginResize(ResizeEdge edge) override;

    // --- Test view
    Size minimumSize() const { return minimum_; }
    std::optional<Size> maximumSize() const { return maximum_; }
    int presentCount() const { return presentCount_; }
    // The part of the window the last present changed.
    Rect lastDamage() const { return lastDamage_; }
    // Where the last present said the shape may have changed.
    Rect lastShapeDamage() const { return lastShapeDamage_; }
    // The last presented frame, in device pixels.
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    int frameScale() const { return frameScale_; }
    // Premultiplied ARGB of the last presented frame at a device pixel; 0 outside it.
    std::uint32_t pixel(int x, int y) const;
    std::uint8_t alphaAt(int x, int y) const { return static_cast<std::uint8_t>(pixel(x, y) >> 24); }
    // True when the pointer at this client point would reach the window: it lies on the device
    // pixel at the logical pixel's top-left.
    bool takesPointerAt(Point client) const;
    // Whether the shape holds this device pixel.
    bool shapeHolds(int x, int y) const;
    // As the desktop would: the window's scale changes, and its owner hears of it.
    void changeScale(int scale);
    // Whether the window's shape is exactly where the last frame's alpha is not 0.
    bool shapeFollowsAlpha() const;
    // The system move or resize in progress, if any (ended by the left button's release).
    bool moving() const { return moving_; }
    std::optional<ResizeEdge> resizing() const { return resizing_; }
    // As the system would: a window manager, or another client without one, moves or resizes
    // the window; the size limits are not applied.
    void systemSetRect(const Rect& screenRect);
    // As another client would (`xdotool windowclose`): the window is gone under its owner.
    void destroyFromOutside();

    // As the system would: the user closes the window.
    void requestClose() { listener_.onCloseRequested(); }
    WindowListener& listener() { return listener_; }

    // Internal, used by HeadlessPlatform while a move or resize is in progress.
    void dragTo(Point screen);
    void endDrag();

private:
    HeadlessPlatform& platform_;
    Rect rect_;
    WindowListener& listener_;
    bool touchable();

    Size minimum_{0, 0};
    std::optional<Size> maximum_;
    bool shown_ = false;
    bool destroyed_ = false;
    int presentCount_ = 0;
    Rect lastDamage_;
    Rect lastShapeDamage_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    int frameScale_ = 1;
    int scale_ = 1;
    std::vector<std::uint32_t> pixels_;
    std::vector<bool> shape_;  // takes the pointer, a pixel each
    bool moving_ = false;
    std::optional<ResizeEdge> resizing_;
    Point dragStart_;
    Rect rectAtDragStart_;
};

}  // namespace platform::headless
