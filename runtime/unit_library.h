// The seam between the runtime and a library of units (the skin kit). The runtime owns
// windows, unit identifiers, rectangles and event dispatch; the library owns its units'
// own properties (8 and up), their drawing and their mouse handling.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "runtime/unit_types.h"

namespace rt {

// What the runtime offers a library: its entry for raising events, and the window system.
class LibraryHost {
public:
    virtual ~LibraryHost() = default;
    // Raises an event of a unit; it reaches the bound handler unless dispatch is stopped.
    // Runs the handler synchronously, so a handler may end the process inside this call.
    virtual void raiseEvent(std::int32_t window, std::int32_t unit, std::int32_t event,
                            std::int32_t arg1 = 0, std::int32_t arg2 = 0) = 0;
    virtual platform::Platform& platform() = 0;
    // A unit's own action closes its window (the close button's built-in action); the runtime
    // destroys the window as if the system had closed it.
    virtual void closeWindow(std::int32_t window) = 0;
};

// What a press did inside the library, so the runtime knows whether `drag anywhere` may move
// the window.
enum class PressOutcome {
    NotHandled,   // nothing took it: the window may be moved by a drag
    MoveWindow,   // the skin asks for the window to be moved by a drag
    Captured,     // a unit took it (a slider, a button, a resize band): never move the window
};

class UnitLibrary {
public:
    virtual ~UnitLibrary() = default;

    virtual bool ownsType(UnitType type) const = 0;

    virtual void programStarts(LibraryHost& host) = 0;
    virtual void programEnds() = 0;

    // A window of the runtime exists (its units follow) or is going away.
    virtual void windowCreated(std::int32_t window, platform::NativeWindow& native) = 0;
    virtual void windowDestroyed(std::int32_t window) = 0;
    // The window is about to be shown for the first time: draw what it holds now.
    virtual void windowShowing(std::int32_t window) = 0;
    // The window's client size changed. The library may set the native window's rectangle
    // again to hold it within its limits.
    virtual void windowResized(std::int32_t window, platform::Size size) = 0;
    // The native window's scale changed: what is drawn must be drawn again at the new one.
    virtual void windowScaleChanged(std::int32_t window) = 0;

    // Units are created in the order in which they stack: a later unit lies above.
    virtual void createUnit(std::int32_t window, std::int32_t unit, UnitType type,
                            const platform::Rect& rect, const StoredSettings& settings) = 0;
    // A new unit with the source's current settings, created last. False if it cannot be made.
    virtual bool cloneUnit(std::int32_t window, std::int32_t source, std::int32_t clone,
                           const platform::Rect& rect) = 0;
    // The unit's rectangle in the window's client coordinates changed; redraw.
    virtual void unitMoved(std::int32_t window, std::int32_t unit, const platform::Rect& rect) = 0;

    virtual void writeProperty(std::int32_t window, std::int32_t unit, std::int32_t property,
                               const PropertyValue& value) = 0;
    virtual std::int32_t readProperty(std::int32_t window, std::int32_t unit,
                                      std::int32_t property) = 0;

    // Mouse input on a window, in client coordinates. Only presses report an outcome.
    virtual PressOutcome mouse(std::int32_t window, const platform::MouseEvent& event) = 0;
};

}  // namespace rt
