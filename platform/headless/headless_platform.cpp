/*
 * Runs the headless platform and its windows: a virtual clock with timers, monitors, pointer input
 * and a record of every presented frame. Periodic timers and calls asked to run soon share one map
 * keyed by increasing id; the soon calls run whenever the thread goes idle, in settle or before
 * fireDueTimers moves time to a later instant. Pointer input tracks a hovered and a captured
 * window and routes events to that window's listener through deliver; during a system move or
 * resize, motion goes to the window's dragTo instead. Windows report their end through
 * windowDestroyed so the platform drops its pointers to them.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cstring>

#include "platform/civil_time.h"
#include "platform/edge_drag.h"
#include "platform/monitor_choice.h"
#include "platform/rect_ops.h"

namespace platform::headless {

HeadlessPlatform::HeadlessPlatform() { setLocalTime(LocalTime{2026, 12, 14, 12, 34, 56}); }

HeadlessPlatform::~HeadlessPlatform() = default;

// The base is that local time minus the virtual seconds already passed, so localTime returns t now
// and runs on from there. Example: at nowMs_ 5500 the base is t's seconds minus 5.
void HeadlessPlatform::setLocalTime(const LocalTime& t) {
    const std::int64_t days = daysFromCivil(t.year, t.month, t.day);
    clockBaseSeconds_ = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second - nowMs_ / 1000;
}

void HeadlessPlatform::setZoneOffset(std::int64_t secondsEastOfUtc) {
    // Only the difference moves the clock: going from offset 0 to 3600 and then to 7200 moves it
    // one hour each time, not three hours in all.
    clockBaseSeconds_ += secondsEastOfUtc - zoneOffsetSeconds_;
    zoneOffsetSeconds_ = secondsEastOfUtc;
}

LocalTime HeadlessPlatform::localTime() const {
    const std::int64_t seconds = clockBaseSeconds_ + nowMs_ / 1000;
    // Floored division, so a time before the base's day 0 still splits right. Example: seconds -1
    // gives days -1 and rest 86399, that is 23:59:59 on the day before.
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    const CivilDate date = civilFromDays(days);
    return LocalTime{static_cast<int>(date.year), date.month, date.day, static_cast<int>(rest / 3600),
                     static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

void HeadlessPlatform::setScreenSize(Size size) {
    const Rect whole{0, 0, size.width, size.height};
    // Replaces every monitor set so far.
    monitors_ = {Monitor{whole, whole, true}};
}

Rect HeadlessPlatform::primaryMonitor() const {
    // The first monitor flagged primary; without one, the first monitor; without any, an empty
    // rect.
    for (const Monitor& monitor : monitors_) {
        if (monitor.primary) return monitor.geometry;
    }
    return monitors_.empty() ? Rect{} : monitors_.front().geometry;
}

Rect HeadlessPlatform::workArea(const Rect& window) const {
    std::vector<Rect> geometries;
    for (const Monitor& monitor : monitors_) geometries.push_back(monitor.geometry);
    // When monitorOf names no monitor for the window, the work area is an empty rect.
    const auto index = monitorOf(geometries, window);
    return index ? monitors_[*index].workArea : Rect{};
}

std::unique_ptr<NativeWindow> HeadlessPlatform::createWindow(const Rect& screenRect, WindowListener& listener) {
    auto window = std::make_unique<HeadlessWindow>(*this, screenRect, listener, scale_);
    // Kept in creation order, which windowAt reads as stacking order; the pointer leaves the list
    // through windowDestroyed.
    windows_.push_back(window.get());
    return window;
}

void HeadlessPlatform::windowDestroyed(HeadlessWindow* window) {
    // std::erase removes nothing when the window is already gone, so destroyFromOutside followed
    // by the destructor is harmless.
    std::erase(windows_, window);
    if (hovered_ == window) hovered_ = nullptr;
    if (captured_ == window) captured_ = nullptr;
}

std::vector<HeadlessWindow*> HeadlessPlatform::windows() const { return windows_; }

void HeadlessPlatform::setScale(int scale) {
    scale_ = scale;
    // A listener may close windows: each is looked up again.
    for (HeadlessWindow* window : windows()) {
        if (std::find(windows_.begin(), windows_.end(), window) != windows_.end()) window->changeScale(scale);
    }
}

TimerId HeadlessPlatform::startTimer(int periodMs, std::function<void()> callback) {
    const TimerId id = nextTimerId_++;
    // A period below 1 ms is raised to 1: with 0, the catch-up loop in fireDueTimers would never
    // end. The first expiry is one period from now.
    timers_[id] = Timer{std::max(periodMs, 1), nowMs_ + std::max(periodMs, 1), std::move(callback)};
    return id;
}

TimerId HeadlessPlatform::callSoon(int latestMs, std::function<void()> callback) {
    const TimerId id = nextTimerId_++;
    // Period 0 and once set: dueMs is the latest time, by which fireDueTimers runs it even if the
    // thread never goes idle.
    timers_[id] = Timer{0, nowMs_ + std::max(latestMs, 0), std::move(callback), true};
    return id;
}

void HeadlessPlatform::stopTimer(TimerId id) { timers_.erase(id); }

void HeadlessPlatform::fireOnce(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    // The entry is erased before the call, so the callback may stop its own id or start timers
    // without touching a dead entry.
    auto callback = std::move(it->second.callback);
    timers_.erase(it);
    callback();
}

bool HeadlessPlatform::runSoonCalls() {
    bool ran = false;
    // Calls asked for while these run come in the next pass, as GLib's idle sources do.
    for (;;) {
        // A snapshot of the ids in map order, which is the order the calls were asked for;
        // fireOnce skips any that an earlier call stopped.
        std::vector<TimerId> soon;
        for (const auto& [id, timer] : timers_) {
            if (timer.once) soon.push_back(id);
        }
        if (soon.empty()) return ran;
        for (const TimerId id : soon) fireOnce(id);
        ran = true;
    }
}

void HeadlessPlatform::fireDueTimers(std::int64_t until) {
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            // The earliest due timer not after until; among equal times the strict comparison
            // keeps the lowest id.
            if (it->second.dueMs <= until && (next == timers_.end() || it->second.dueMs < next->second.dueMs)) next = it;
        }
        if (next == timers_.end()) return;
        // Before time moves on to the next instant the thread is idle; what runs then may
        // start or stop timers.
        if (next->second.dueMs > nowMs_ && runSoonCalls()) continue;
        if (next->second.once) {
            // Its latest time came while the thread was busy.
            nowMs_ = std::max(nowMs_, next->second.dueMs);
            fireOnce(next->first);
            continue;
        }
        Timer& timer = next->second;
        nowMs_ = std::max(nowMs_, timer.dueMs);
        // Expiries that fell while the thread was busy merge into this one call.
        while (timer.dueMs <= nowMs_) timer.dueMs += timer.periodMs;
        auto callback = timer.callback;  // the callback may stop its own timer
        callback();
    }
}

// Idle first so calls queued by test input run at the current instant; afterwards time ends at
// until even if the last timer fired earlier.
void HeadlessPlatform::advance(std::int64_t ms) {
    const std::int64_t until = nowMs_ + ms;
    settle();
    fireDueTimers(until);
    settle();
    nowMs_ = until;
}

void HeadlessPlatform::advanceBusy(std::int64_t ms) {
    // Time jumps first, so every expiry up to the new time is overdue: each timer fires once, and
    // soon calls due by then run in due order through the once path.
    nowMs_ += ms;
    fireDueTimers(nowMs_);
    settle();
}

void HeadlessPlatform::runLoop() {
    if (quitRequested_) return;
    if (loopBody_) {
        // Moved out so the body runs at most once, even if runLoop is entered again from inside
        // it.
        auto body = std::move(loopBody_);
        body();
    }
    if (!quitRequested_) throw ScenarioEnd{};
}

void HeadlessPlatform::showErrorBox(const std::string& caption, const std::string& text) {
    errorBoxes_.push_back(ErrorBox{caption, text});
    // The hook sees the box only after it is recorded, so errorBoxes already holds it.
    if (errorBoxHook_) errorBoxHook_(errorBoxes_.back());
}

void HeadlessPlatform::exitProcess(int code) { throw ProcessExit{code}; }

HeadlessWindow* HeadlessPlatform::windowAt(Point screen) const {
    // From the last created window back: later windows lie on top. Hidden windows and transparent
    // pixels let the pointer through to those below.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        HeadlessWindow* w = *it;
        const Rect r = w->rect();
        if (!w->isShown()) continue;
        const Point client{screen.x - r.left, screen.y - r.top};
        if (client.x < 0 || client.y < 0 || client.x >= r.width || client.y >= r.height) continue;
        if (w->takesPointerAt(client)) return w;
    }
    return nullptr;
}

void HeadlessPlatform::deliver(MouseEvent::Kind kind, MouseButton button, int wheelSteps) {
    // A grab wins over hovering, so a captured window hears every event while its button is down.
    HeadlessWindow* target = captured_ ? captured_ : hovered_;
    if (!target) return;
    const Rect r = target->rect();
    MouseEvent event;
    event.kind = kind;
    event.screen = cursor_;
    event.client = Point{cursor_.x - r.left, cursor_.y - r.top};
    event.button = button;
    event.leftHeld = leftHeld_;
    event.wheelSteps = wheelSteps;
    target->listener().onMouse(event);
}

void HeadlessPlatform::moveCursor(Point screen) {
    cursor_ = screen;
    if (captured_) {
        if (captured_->moving() || captured_->resizing()) {
            captured_->dragTo(screen);
            return;
        }
        // The grab keeps every move, and the window still hears when the pointer leaves it.
        HeadlessWindow* grab = captured_;
        // While grabbed, leaving sends one Leave and clears hovered_; coming back sets hovered_
        // again without an event.
        if (windowAt(screen) != grab && hovered_ == grab) {
            hovered_ = nullptr;
            deliver(MouseEvent::Kind::Leave, MouseButton::None);
        } else if (windowAt(screen) == grab) {
            hovered_ = grab;
        }
        // Checked again: the Leave handler may have destroyed the grabbing window, and
        // windowDestroyed then cleared captured_.
        if (captured_) deliver(MouseEvent::Kind::Move, MouseButton::None);
        return;
    }
    if (hovered_ && hovered_ != windowAt(screen)) {
        HeadlessWindow* left = hovered_;
        deliver(MouseEvent::Kind::Leave, MouseButton::None);
        // A Leave handler that closed this window or changed hovered_ is not overridden here.
        if (hovered_ == left) hovered_ = nullptr;
    }
    // Looked up again: a leave handler may have closed a window.
    hovered_ = windowAt(screen);
    if (hovered_) deliver(MouseEvent::Kind::Move, MouseButton::None);
}

void HeadlessPlatform::pressButton(MouseButton button) {
    if (button == MouseButton::Left) {
        leftHeld_ = true;
        // Recorded even off every window, since dragOrigin reads it while the button is held.
        leftPressedAt_ = cursor_;
    }
    if (!hovered_) return;
    captured_ = hovered_;
    deliver(MouseEvent::Kind::Press, button);
}

void HeadlessPlatform::releaseButton(MouseButton button) {
    if (button == MouseButton::Left) leftHeld_ = false;
    HeadlessWindow* grab = captured_;
    // A drag in progress ends here, with or without a window under the pointer.
    if (grab && (grab->moving() || grab->resizing())) {
        // The system's drag took the button: the window sees no release.
        grab->endDrag();
    } else if (grab) {
        deliver(MouseEvent::Kind::Release, button);
    }
    captured_ = nullptr;
    // With the grab gone the pointer belongs to whatever lies under it; as on X, nothing is
    // delivered until it moves, and a leave during the grab was already reported.
    if (hovered_ != windowAt(cursor_)) hovered_ = windowAt(cursor_);
}

void HeadlessPlatform::pressLeft() { pressButton(MouseButton::Left); }
void HeadlessPlatform::releaseLeft() { releaseButton(MouseButton::Left); }

void HeadlessPlatform::doubleClickLeft() {
    // The sequence X and GTK deliver: the second press is followed by a double-click.
    pressLeft();
    releaseLeft();
    // The second press is delivered by hand, so its Press and the DoubleClick reach the same
    // window in a row.
    leftHeld_ = true;
    if (hovered_) {
        captured_ = hovered_;
        deliver(MouseEvent::Kind::Press, MouseButton::Left);
        deliver(MouseEvent::Kind::DoubleClick, MouseButton::Left);
    }
    releaseLeft();
}

void HeadlessPlatform::wheel(int steps) {
    // No wheel events during a grab or away from every window.
    if (!hovered_ || captured_) return;
    deliver(MouseEvent::Kind::Wheel, MouseButton::None, steps);
}

HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, const Rect& rect, WindowListener& listener, int scale)
    : platform_(platform), rect_(rect), listener_(listener), scale_(scale) {}

void HeadlessWindow::changeScale(int scale) {
    // A destroyed window or an unchanged scale tells no one.
    if (destroyed_ || scale == scale_) return;
    scale_ = scale;
    listener_.onScaleChanged();
}

HeadlessWindow::~HeadlessWindow() { platform_.windowDestroyed(this); }

bool HeadlessWindow::touchable() {
    // Each call after an outside destroy is counted for callsAfterDestroyed, and the call then
    // does nothing.
    if (destroyed_) platform_.calledAfterDestroyed();
    return !destroyed_;
}

void HeadlessWindow::setRect(const Rect& screenRect) {
    if (touchable()) rect_ = screenRect;
}

void HeadlessWindow::setSizeLimits(Size minimum, Size maximum) {
    if (!touchable()) return;
    minimum_ = minimum;
    maximum_ = maximum;
}

void HeadlessWindow::show() {
    if (touchable()) shown_ = true;
}

void HeadlessWindow::destroyFromOutside() {
    if (destroyed_) return;
    // Drag state is cleared so moveCursor stops calling dragTo, and the platform drops its
    // pointers before the listener may free this window.
    destroyed_ = true;
    shown_ = false;
    moving_ = false;
    resizing_.reset();
    platform_.windowDestroyed(this);
    listener_.onCloseRequested();  // the owner may free this window in there: nothing follows
}

void HeadlessWindow::systemSetRect(const Rect& screenRect) {
    if (destroyed_ || screenRect == rect_) return;
    rect_ = screenRect;
    listener_.onGeometryChanged(screenRect);
}

void HeadlessWindow::present(const FrameView& frame) {
    if (!touchable()) return;
    ++presentCount_;
    // Damage is clipped to the frame, so a damage rect past the edge copies only what exists.
    Rect copy = intersection(frame.damage, Rect{0, 0, frame.width, frame.height});
    const bool resized = frame.width != frameWidth_ || frame.height != frameHeight_ || frame.scale != frameScale_;
    if (resized) {
        // Only the damaged part is taken, as on a real screen: a frame of a new size must be whole.
        frameWidth_ = frame.width;
        frameHeight_ = frame.height;
        frameScale_ = frame.scale;
        // A new size starts from all zero pixels and an empty shape; only the damaged rows are
        // then copied in.
        pixels_.assign(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height), 0);
        shape_.assign(pixels_.size(), false);
    }
    lastDamage_ = copy;
    lastShapeDamage_ = frame.shapeDamage;
    // The shape follows the alpha only where the frame says it may have changed, as the real
    // window's does; a frame of a new size sets it whole.
    const Rect shapeArea = resized ? Rect{0, 0, frame.width, frame.height}
                                   : intersection(frame.shapeDamage, Rect{0, 0, frame.width, frame.height});
    for (int y = copy.top; y < copy.top + copy.height; ++y) {
        // pixels_ is packed at frame.width per row, while the source advances frame.stride bytes
        // per row at 4 bytes a pixel. Example: width 100, stride 416: source row y starts at byte
        // y*416, destination at pixel y*100.
        std::memcpy(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                        static_cast<std::size_t>(copy.left),
                    frame.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.stride) +
                        static_cast<std::size_t>(copy.left) * 4,
                    static_cast<std::size_t>(copy.width) * 4);
    }
    // Reads alpha from the pixels just copied, so the shape matches this frame inside shapeArea
    // and keeps its old value elsewhere.
    for (int y = shapeArea.top; y < shapeArea.top + shapeArea.height; ++y) {
        for (int x = shapeArea.left; x < shapeArea.left + shapeArea.width; ++x) {
            shape_[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)] =
                alphaAt(x, y) != 0;
        }
    }
}

bool HeadlessWindow::shapeFollowsAlpha() const {
    // Checks every pixel, so a shape left stale outside some shapeDamage shows up as false.
    for (int y = 0; y < frameHeight_; ++y) {
        for (int x = 0; x < frameWidth_; ++x) {
            const bool inside = shape_[static_cast<std::size_t>(y) * static_cast<std::size_t>(frameWidth_) +
                                       static_cast<std::size_t>(x)];
            if (inside != (alphaAt(x, y) != 0)) return false;
        }
    }
    return true;
}

std::uint32_t HeadlessWindow::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= frameWidth_ || y >= frameHeight_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(frameWidth_) + static_cast<std::size_t>(x)];
}

bool HeadlessWindow::takesPointerAt(Point client) const {
    if (presentCount_ == 0) return true;  // no input shape yet: the whole window takes input
    if (client.x < 0 || client.y < 0) return false;
    // Logical to device pixels by the last frame's scale. Example: scale 2, client (3, 4) reads
    // device pixel (6, 8).
    return shapeHolds(client.x * frameScale_, client.y * frameScale_);
}

bool HeadlessWindow::shapeHolds(int x, int y) const {
    if (x < 0 || y < 0 || x >= frameWidth_ || y >= frameHeight_) return false;
    return shape_[static_cast<std::size_t>(y) * static_cast<std::size_t>(frameWidth_) + static_cast<std::size_t>(x)];
}

void HeadlessWindow::beginMove() {
    if (!touchable()) return;
    moving_ = true;
    // Travel is counted from the press while the button is held, so motion between press and this
    // call still moves the window.
    dragStart_ = platform_.dragOrigin();
    rectAtDragStart_ = rect_;
}

void HeadlessWindow::beginResize(ResizeEdge edge) {
    if (!touchable()) return;
    resizing_ = edge;
    dragStart_ = platform_.dragOrigin();
    rectAtDragStart_ = rect_;
}

void HeadlessWindow::dragTo(Point screen) {
    const int dx = screen.x - dragStart_.x;
    const int dy = screen.y - dragStart_.y;
    // Each step starts again from the rect at the drag's start with the whole travel, so limits
    // applied on one step do not build up. Example: left 100, start x 500, pointer at 530 gives
    // left 130.
    Rect r = rectAtDragStart_;
    if (moving_) {
        r.left += dx;
        r.top += dy;
    } else if (resizing_) {
        r = draggedEdge(rectAtDragStart_, *resizing_, {dx, dy}, minimum_, maximum_);
    }
    // Only an actual change is reported.
    if (r == rect_) return;
    rect_ = r;
    listener_.onGeometryChanged(r);
}

void HeadlessWindow::endDrag() {
    // The rect stays where the last dragTo put it.
    moving_ = false;
    resizing_.reset();
}

}  // namespace platform::headless
