// A stand-in for the runtime around the kit, on the headless window system: it records every
// event the kit raises, runs an action bound to an event (to write properties inside a
// handler, or to throw as the program's end does), and hands the window's input to the kit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "runtime/unit_library.h"
#include "skinkit/skinkit.h"
#include "skinkit/unit_numbers.h"
#include "tests/skinkit/test_pictures.h"

namespace skinkit::testing {

struct RaisedEvent {
    std::int32_t unit = 0;
    std::int32_t event = 0;
    std::int32_t arg1 = 0;
    std::int32_t arg2 = 0;
    bool operator==(const RaisedEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RaisedEvent& e) {
    return out << "{unit " << e.unit << ", event " << e.event << ", " << e.arg1 << ", " << e.arg2 << "}";
}

// An event as (unit, event) alone, for comparing sequences.
struct UnitEvent {
    std::int32_t unit = 0;
    std::int32_t event = 0;
    bool operator==(const UnitEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const UnitEvent& e) {
    return out << "{" << e.unit << ", " << e.event << "}";
}

// The fixture's skin background: translucent grey.
inline constexpr Rgba kBackground{128, 128, 128, 100};

class KitFixture : public ::testing::Test, public rt::LibraryHost, public platform::WindowListener {
protected:
    static constexpr std::int32_t kWindow = 7;
    static constexpr platform::Rect kWindowRect{100, 100, 410, 150};

    KitFixture() { kit->programStarts(*this); }
    ~KitFixture() override { kit->programEnds(); }

    void openWindow(platform::Rect rect = kWindowRect) {
        native = headless.createWindow(rect, *this);
        kit->windowCreated(kWindow, *native);
    }

    void addUnit(std::int32_t unit, rt::UnitType type, platform::Rect rect, rt::StoredSettings settings = {}) {
        kit->createUnit(kWindow, unit, type, rect, settings);
    }

    // A skin layer whose translucent background lets the pointer reach the whole window.
    void addSkin(std::int32_t unit, rt::StoredSettings settings = {}) {
        rt::StoredSettings defaults{
            {skin::kBackgroundPicture, solidPng(16, 16, kBackground)},
            {skin::kVisible, 1},
            {skin::kOpacity, 255},
            {skin::kShowControlButtons, 0},
            {skin::kResizable, 1},
            {skin::kDragMode, skin::kDragModeAnywhere},
        };
        settings.merge(defaults);  // given settings win
        addUnit(unit, rt::UnitType::WindowEx, {168, 32, 60, 60}, settings);
    }

    void addPicture(std::int32_t unit, platform::Rect rect, rt::StoredSettings settings = {}) {
        settings.merge(rt::StoredSettings{{picture_box::kDrawingMode, 1},
                                          {picture_box::kVisible, 1},
                                          {picture_box::kOpacity, 255}});
        addUnit(unit, rt::UnitType::PictureEx, rect, settings);
    }

    // The opacity slider's stored settings.
    void addSlider(std::int32_t unit, platform::Rect rect, rt::StoredSettings settings = {}) {
        using namespace slider;
        settings.merge(rt::StoredSettings{
            {kPosition, 127}, {kMinimum, 0}, {kMaximum, 320}, {kVertical, 1},
            {kFirstBandStart, 0}, {kFirstBandLength, 255}, {kSecondBandStart, 0}, {kSecondBandLength, 127},
            {kStep, 1}, {kTrackPressMode, -1}, {kRaiseWhileDragging, 1}, {kTrackThickness, 10},
            {kFirstBandThickness, 3}, {kSecondBandThickness, 3}, {kVisible, 1}, {kOpacity, 255}, {kDisabled, 0}});
        addUnit(unit, rt::UnitType::SliderbarEx, rect, settings);
    }

    void showWindow() {
        kit->windowShowing(kWindow);
        native->show();
    }

    void write(std::int32_t unit, std::int32_t property, rt::PropertyValue value) {
        kit->writeProperty(kWindow, unit, property, value);
    }
    std::int32_t read(std::int32_t unit, std::int32_t property) { return kit->readProperty(kWindow, unit, property); }

    // Lets the kit redraw (it does once the thread is idle), and 20 ms pass.
    void redraw() { headless.advance(20); }

    // Moves the pointer to a point in the window's client coordinates.
    void pointTo(int x, int y) {
        const platform::Rect r = native->rect();
        headless.moveCursor({r.left + x, r.top + y});
    }
    void pointOutside() { pointTo(-30, -30); }

    platform::headless::HeadlessWindow& window() { return static_cast<platform::headless::HeadlessWindow&>(*native); }
    std::uint32_t pixel(int x, int y) { return window().pixel(x, y); }

    std::vector<RaisedEvent> takeEvents() { return std::exchange(events, {}); }
    std::vector<UnitEvent> takeUnitEvents() {
        std::vector<UnitEvent> out;
        for (const auto& e : takeEvents()) out.push_back({e.unit, e.event});
        return out;
    }

    // Runs `action` inside the raising of this event of this unit (after it is recorded).
    void on(std::int32_t unit, std::int32_t event, std::function<void()> action) {
        actions[{unit, event}] = std::move(action);
    }

    // --- rt::LibraryHost
    void raiseEvent(std::int32_t windowId, std::int32_t unit, std::int32_t event, std::int32_t arg1,
                    std::int32_t arg2) override {
        EXPECT_EQ(windowId, kWindow);
        events.push_back({unit, event, arg1, arg2});
        const auto it = actions.find({unit, event});
        if (it != actions.end()) {
            auto action = it->second;  // the action may rebind itself
            action();
        }
    }
    platform::Platform& platform() override { return headless; }
    void closeWindow(std::int32_t windowId) override {
        closedWindows.push_back(windowId);
        kit->windowDestroyed(windowId);
    }

    // --- platform::WindowListener
    void onMouse(const platform::MouseEvent& event) override {
        const rt::PressOutcome outcome = kit->mouse(kWindow, event);
        if (event.kind == platform::MouseEvent::Kind::Press) lastPressOutcome = outcome;
    }
    void onGeometryChanged(const platform::Rect& screenRect) override {
        kit->windowResized(kWindow, {screenRect.width, screenRect.height});
    }
    void onCloseRequested() override {}

    platform::headless::HeadlessPlatform headless;
    std::unique_ptr<rt::UnitLibrary> kit = createSkinKit();
    std::unique_ptr<platform::NativeWindow> native;
    std::vector<RaisedEvent> events;
    std::vector<std::int32_t> closedWindows;
    std::optional<rt::PressOutcome> lastPressOutcome;
    std::map<std::pair<std::int32_t, std::int32_t>, std::function<void()>> actions;
};

// Channels of a premultiplied ARGB pixel, for comparisons with a tolerance.
struct Channels {
    int a, r, g, b;
};
inline Channels channels(std::uint32_t p) {
    return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
            static_cast<int>(p & 0xFF)};
}
inline ::testing::AssertionResult pixelNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
    const Channels a = channels(actual);
    const Channels e = channels(expected);
    if (std::abs(a.a - e.a) <= tolerance && std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance &&
        std::abs(a.b - e.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    const auto hex = [](std::uint32_t v) {
        char text[11];
        std::snprintf(text, sizeof text, "0x%08x", v);
        return std::string(text);
    };
    return ::testing::AssertionFailure() << "pixel " << hex(actual) << " is not near " << hex(expected);
}

}  // namespace skinkit::testing
