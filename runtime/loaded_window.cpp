#include "runtime/loaded_window.h"

#include <cstdlib>

#include "runtime/error_texts.h"
#include "runtime/runtime_core.h"

namespace rt {
namespace {

constexpr int kDragThreshold = 4;  // pixels the pointer travels before a press becomes a move

}  // namespace

LoadedWindow::LoadedWindow(Runtime& runtime, const WindowTemplate& templ)
    : runtime_(runtime), id_(templ.id), selfId_(templ.self.id) {
    platform::Platform& platform = runtime_.platform();
    // Centred on the primary monitor at its stored size; the stored place is not used.
    const platform::Rect monitor = platform.primaryMonitor();
    const platform::Rect rect{monitor.left + (monitor.width - templ.self.rect.width) / 2,
                              monitor.top + (monitor.height - templ.self.rect.height) / 2, templ.self.rect.width,
                              templ.self.rect.height};
    native_ = platform.createWindow(rect, *this);
    if (!native_) runtime_.fatal(std::nullopt, kStartWindowFailed);
    lastRect_ = rect;

    UnitRecord self;
    self.id = selfId_;
    self.type = UnitType::Window;
    self.visible = templ.self.visible;
    for (const auto& [number, value] : templ.self.settings) {
        if (const auto* v = std::get_if<std::int32_t>(&value)) self.ownSettings[number] = *v;
    }
    units_[self.id] = self;

    for (auto* library : runtime_.libraries_) library->windowCreated(id_, *native_);
    // Units are made in the reverse of their stored order: the last stored lies lowest.
    for (auto it = templ.units.rbegin(); it != templ.units.rend(); ++it) {
        UnitRecord unit;
        unit.id = it->id;
        unit.type = it->type;
        unit.rect = it->rect;
        unit.visible = it->visible;
        if (unit.type == UnitType::Timer) {
            unit.period = 0;  // created stopped whatever the form says; the program starts it
        } else if (UnitLibrary* library = runtime_.libraryFor(unit.type)) {
            library->createUnit(id_, unit.id, unit.type, unit.rect, it->settings);
        }
        units_[unit.id] = unit;
    }
}

LoadedWindow::~LoadedWindow() { shutDown(); }

void LoadedWindow::shutDown() {
    if (!alive_) return;
    alive_ = false;
    for (auto& [id, unit] : units_) {
        if (unit.timer) runtime_.platform().stopTimer(*unit.timer);
        unit.timer.reset();
    }
    for (auto* library : runtime_.libraries_) library->windowDestroyed(id_);
}

UnitRecord* LoadedWindow::unit(std::int32_t id) {
    auto it = units_.find(id);
    return it == units_.end() ? nullptr : &it->second;
}

platform::Rect LoadedWindow::rectOf(const UnitRecord& unit) const {
    if (unit.id == selfId_) return native_->rect();
    if (unit.type == UnitType::WindowEx) {
        // The skin layer is the window's root unit: it always covers the whole client area.
        const platform::Rect window = native_->rect();
        return {0, 0, window.width, window.height};
    }
    return unit.rect;
}

void LoadedWindow::setRect(UnitRecord& unit, const platform::Rect& rect) {
    if (unit.id == selfId_) {
        const platform::Rect before = native_->rect();
        if (before == rect) return;
        native_->setRect(rect);
        windowRectChanged(before, rect);
        return;
    }
    if (unit.rect == rect) return;
    unit.rect = rect;
    if (UnitLibrary* library = runtime_.libraryFor(unit.type)) library->unitMoved(id_, unit.id, rect);
}

void LoadedWindow::windowRectChanged(const platform::Rect& before, const platform::Rect& asked) {
    if (before.width != asked.width || before.height != asked.height) {
        for (auto* library : runtime_.libraries_) library->windowResized(id_, platform::Size{asked.width, asked.height});
    }
    // The library may have held the window within its size limits.
    const platform::Rect after = native_->rect();
    lastRect_ = after;
    const bool resized = before.width != after.width || before.height != after.height;
    const bool moved = before.left != after.left || before.top != after.top;
    const std::int32_t window = id_;
    const std::int32_t self = selfId_;
    Runtime& runtime = runtime_;
    if (moved) runtime.raiseEvent(window, self, kEventMoved, 0, 0);
    if (resized && runtime.findWindow(window)) runtime.raiseEvent(window, self, kEventSizeChanged, 0, 0);
}

void LoadedWindow::setTimerPeriod(UnitRecord& timer, std::int32_t period) {
    if (period < 0) period = 0;
    if (period == timer.period) return;
    timer.period = period;
    platform::Platform& platform = runtime_.platform();
    if (timer.timer) platform.stopTimer(*timer.timer);
    timer.timer.reset();
    if (period == 0 || !alive_) return;
    Runtime* runtime = &runtime_;
    const std::int32_t window = id_;
    const std::int32_t unitId = timer.id;
    timer.timer = platform.startTimer(period, [runtime, window, unitId] {
        Runtime::Entry entry(*runtime);
        runtime->raiseEvent(window, unitId, kEventTimer, 0, 0);
    });
}

void LoadedWindow::onMouse(const platform::MouseEvent& event) {
    Runtime::Entry entry(runtime_);
    if (!alive_) return;
    const std::int32_t window = id_;
    const auto& windowSettings = units_[selfId_].ownSettings;
    const auto dragSetting = windowSettings.find(kWindowDragAnywhere);
    const bool dragAnywhere = dragSetting != windowSettings.end() && dragSetting->second != 0;
    using Kind = platform::MouseEvent::Kind;

    // Every unit of a window belongs to one library: the one that draws it.
    PressOutcome outcome = PressOutcome::NotHandled;
    for (auto* library : runtime_.libraries_) {
        const PressOutcome result = library->mouse(window, event);
        if (result != PressOutcome::NotHandled) outcome = result;
        if (!runtime_.findWindow(window)) return;
    }
    if (!runtime_.findWindow(window) || !alive_) return;  // a handler closed the window

    switch (event.kind) {
    case Kind::Press:
        pendingMove_.reset();
        if (event.button == platform::MouseButton::Left &&
            (outcome == PressOutcome::MoveWindow || (dragAnywhere && outcome == PressOutcome::NotHandled))) {
            pendingMove_ = event.screen;
        }
        break;
    case Kind::Move:
        // Only a press that has travelled becomes a move, so clicks and double-clicks still reach the units.
        if (pendingMove_ && event.leftHeld &&
            (std::abs(event.screen.x - pendingMove_->x) >= kDragThreshold ||
             std::abs(event.screen.y - pendingMove_->y) >= kDragThreshold)) {
            pendingMove_.reset();
            native_->beginMove();
        } else if (!event.leftHeld) {
            pendingMove_.reset();
        }
        break;
    case Kind::Release:
        pendingMove_.reset();
        break;
    case Kind::Leave:
        // While the left button is held the pointer stays ours, so a fast drag whose first
        // motion lies outside the window still moves it.
        if (!event.leftHeld) pendingMove_.reset();
        break;
    default:
        break;
    }
}

void LoadedWindow::onGeometryChanged(const platform::Rect& screenRect) {
    Runtime::Entry entry(runtime_);
    if (!alive_ || screenRect == lastRect_) return;
    const platform::Rect before = lastRect_;
    windowRectChanged(before, screenRect);
}

void LoadedWindow::onScaleChanged() {
    Runtime::Entry entry(runtime_);
    if (!alive_) return;
    for (auto* library : runtime_.libraries_) library->windowScaleChanged(id_);
}

void LoadedWindow::onCloseRequested() {
    Runtime::Entry entry(runtime_);
    runtime_.destroyWindow(id_);
}

}  // namespace rt
