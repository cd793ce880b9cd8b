// The kit's side of one window: its units in creation order (the skin layer lowest, later
// units above), the redraw that composes them into one frame, and the mouse model
// (one hovered unit, the slider's drag and focus, the control button).
//
// Handlers run inside raiseEvent and may write properties, move or clone units, close the
// window or end the program (which on a real display never returns, and on the headless
// platform unwinds through this code as an exception). So no unit reference is kept
// across a raise: units are looked up again by identifier, and a closed window raises nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "runtime/unit_library.h"
#include "skinkit/kit_unit.h"
#include "skinkit/opaque_floor.h"
#include "skinkit/size_limits.h"
#include "skinkit/surface_ref.h"

namespace skinkit {

class SkinLayer;
class SliderUnit;

class KitWindow final : public UnitHost, public std::enable_shared_from_this<KitWindow> {
public:
    // A change is drawn once the events and timers due with it are handled, and at the latest
    // this long after it (while input keeps coming).
    static constexpr int kLongestRedrawDelayMs = 20;

    KitWindow(rt::LibraryHost& host, std::int32_t id, platform::NativeWindow& native);
    ~KitWindow();
    KitWindow(const KitWindow&) = delete;
    KitWindow& operator=(const KitWindow&) = delete;

    // Stops the redraw tick and frees the units; nothing is raised or drawn after this.
    void close();

    // The window's size changed; one outside the skin layer's limits is taken back within them.
    void resize(platform::Size size);
    // The window's scale changed: the next frame is composed whole at the new one.
    void rescale();
    // Composes and presents at once (the window's first frame).
    void redrawNow() { compose(); }

    void createUnit(std::int32_t unit, rt::UnitType type, const platform::Rect& rect,
                    const rt::StoredSettings& settings);
    bool cloneUnit(std::int32_t source, std::int32_t clone, const platform::Rect& rect);
    void moveUnit(std::int32_t unit, const platform::Rect& rect);
    void writeProperty(std::int32_t unit, std::int32_t property, const rt::PropertyValue& value);
    std::int32_t readProperty(std::int32_t unit, std::int32_t property) const;

    rt::PressOutcome mouse(const platform::MouseEvent& event);

    // --- UnitHost
    void requestRedraw(const platform::Rect& area) override;
    void sizeSettingsChanged() override { applySizeLimits(); }

private:
    KitUnit* unit(std::int32_t id) const;
    SkinLayer* skinLayer(std::int32_t id) const;
    SliderUnit* slider(std::int32_t id) const;
    SkinLayer* rootSkin() const;
    // The native window is the one owner of the size; once closed, the kit may outlive it.
    platform::Size windowSize() const;
    // Device pixels to a logical pixel in the frames composed from now on.
    int windowScale() const;
    // The skin layer's limits for the monitor the window is on, handed to the window system.
    std::optional<SizeLimits> applySizeLimits();
    platform::Size holdWithinLimits(platform::Size size);
    // The unit that holds the pointer: the last created shown unit strictly inside whose
    // box it lies, else the skin layer anywhere in the window.
    std::optional<std::int32_t> unitAt(platform::Point client) const;

    // --- Mouse model (kit_window_mouse.cpp)
    // Raises an event; false when the window was closed meanwhile.
    bool raise(std::int32_t unit, std::int32_t event, std::int32_t arg1, std::int32_t arg2);
    bool raiseAt(std::int32_t unit, std::int32_t event, platform::Point at) { return raise(unit, event, at.x, at.y); }
    // Where the window system gives the window the pointer: inside it, where its last frame
    // is not fully transparent.
    bool takesPointerAt(platform::Point client) const;
    void pointerMoved(const platform::MouseEvent& event);
    void pointerLeft(platform::Point at);
    void hoverAt(platform::Point client);
    void showButtonHover(std::optional<std::int32_t> found, platform::Point client);
    rt::PressOutcome pressed(const platform::MouseEvent& event);
    rt::PressOutcome pressSlider(std::int32_t id, platform::Point client);
    rt::PressOutcome pressSkin(std::int32_t id, platform::Point client);
    void released(const platform::MouseEvent& event);
    bool followDrag(platform::Point client);
    bool finishDrag();
    void releaseControlButton(platform::Point client);
    void doubleClicked(platform::Point client);
    void wheeled(int wheelSteps);

    // --- Redraw (kit_window_redraw.cpp)
    void compose();
    void stopTimer();

    rt::LibraryHost& host_;
    platform::Platform& platform_;
    std::int32_t id_;
    platform::NativeWindow& native_;
    std::vector<std::unique_ptr<KitUnit>> units_;  // in creation order
    SurfaceRef frame_;
    std::optional<platform::TimerId> timer_;
    platform::Rect damage_;         // what to compose at the next redraw, window coordinates
    platform::Size presentedSize_;  // of the last frame presented: another size goes whole
    int presentedScale_ = 1;        // and its scale: another one goes whole as well
    OpaqueFloor floor_;
    bool closed_ = false;

    std::optional<std::int32_t> hovered_;
    std::optional<std::int32_t> focus_;     // the slider that takes the wheel
    std::optional<std::int32_t> dragging_;  // the slider whose thumb follows the pointer
    bool leftWindowWhileDragging_ = false;
    platform::Point lastPointer_;  // where the last mouse event found the pointer
    struct ButtonPress {
        std::int32_t skin;
        std::int32_t button;
    };
    std::optional<ButtonPress> buttonPress_;
};

}  // namespace skinkit
