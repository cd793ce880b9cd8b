// A window created from its template, with its units. The runtime keeps each unit's place,
// size and its own flags; the unit's library keeps the rest.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "runtime/form.h"
#include "runtime/program.h"

namespace rt {

class Runtime;

// What the runtime keeps of one unit; a library keeps its own object for the rest.
struct UnitRecord {
    std::int32_t id = 0;
    UnitType type = UnitType::PictureEx;
    platform::Rect rect;  // client coordinates (unused for the window itself)
    bool visible = false;
    std::int32_t cloneSource = 0;  // 0: not a clone
    std::map<std::int32_t, std::int32_t> ownSettings;  // runtime-owned numbers of windows and timers
    // Timer units
    std::int32_t period = 0;
    std::optional<platform::TimerId> timer;
};

class LoadedWindow final : public platform::WindowListener {
public:
    LoadedWindow(Runtime& runtime, const WindowTemplate& templ);
    ~LoadedWindow() override;

    std::int32_t id() const { return id_; }
    std::int32_t selfId() const { return selfId_; }
    platform::NativeWindow& native() { return *native_; }

    UnitRecord* unit(std::int32_t id);
    UnitRecord& addUnit(const UnitRecord& unit) { return units_[unit.id] = unit; }

    // Place and size: screen coordinates for the window itself, client coordinates for units.
    platform::Rect rectOf(const UnitRecord& unit) const;
    // Moves and resizes in one step; the window's own change raises its events.
    void setRect(UnitRecord& unit, const platform::Rect& rect);

    void setTimerPeriod(UnitRecord& timer, std::int32_t period);
    // The window goes away: timers stop, the library lets go of its units.
    void shutDown();

    // --- WindowListener
    void onMouse(const platform::MouseEvent& event) override;
    void onGeometryChanged(const platform::Rect& screenRect) override;
    void onCloseRequested() override;
    void onScaleChanged() override;

private:
    void windowRectChanged(const platform::Rect& before, const platform::Rect& asked);

    Runtime& runtime_;
    std::int32_t id_;
    std::int32_t selfId_;
    std::unique_ptr<platform::NativeWindow> native_;
    std::map<std::int32_t, UnitRecord> units_;
    bool alive_ = true;
    std::optional<platform::Point> pendingMove_;  // a left press that may yet move the window
    // The rectangle the window's events last told of. A report comes once the native window
    // already holds the new one, so the change is measured from here.
    platform::Rect lastRect_;
};

}  // namespace rt
