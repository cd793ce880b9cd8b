// Unit types and the values that pass through numbered properties.
#pragma once

#include <cstdint>
#include <map>
#include <variant>
#include <vector>

namespace rt {

enum class UnitType : std::int32_t {
    Window = 1,
    Timer = 2,
    PictureEx = 101,
    SliderbarEx = 102,
    WindowEx = 103,
};

using Bytes = std::vector<std::uint8_t>;

// A property value: an integer (a boolean is 0 or 1), picture bytes, or a list of pictures
// (a material such as the control buttons' three states).
using PropertyValue = std::variant<std::int32_t, Bytes, std::vector<Bytes>>;

// The settings a form stores for a unit, by property number.
using StoredSettings = std::map<std::int32_t, PropertyValue>;

// Property numbers the runtime handles on every unit; from kFirstTypeProperty up a number
// belongs to the unit's type.
inline constexpr std::int32_t kLeft = 0;
inline constexpr std::int32_t kTop = 1;
inline constexpr std::int32_t kWidth = 2;
inline constexpr std::int32_t kHeight = 3;
inline constexpr std::int32_t kVisible = 5;
inline constexpr std::int32_t kFirstTypeProperty = 8;

// Numbers of the two unit types the runtime owns itself.
inline constexpr std::int32_t kTimerPeriod = 8;
inline constexpr std::int32_t kWindowDragAnywhere = 27;  // a left press anywhere may move the window

// A timer's one event, raised at each expiry.
inline constexpr std::int32_t kEventTimer = 0;
// The window's own events.
inline constexpr std::int32_t kEventCreated = 0;
inline constexpr std::int32_t kEventMoved = 3;
inline constexpr std::int32_t kEventSizeChanged = 4;

struct ControlRef {
    std::int32_t window = 0;
    std::int32_t unit = 0;
    bool operator==(const ControlRef&) const = default;
};

}  // namespace rt
