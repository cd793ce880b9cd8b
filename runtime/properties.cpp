// Reading and writing unit properties by number. 0 to 7 are the runtime's own; from 8 up they
// belong to the unit's owner: the runtime for windows and timers, else the unit's library.
#include <algorithm>

#include "runtime/error_texts.h"
#include "runtime/loaded_window.h"
#include "runtime/runtime.h"
#include "runtime/runtime_core.h"

namespace rt {
namespace {

// Positions are clamped to ±kPlaceLimit and sizes to 0 through kPlaceLimit; writing a left of
// -40000 stores -32627, and a width of -5 stores 0.
constexpr std::int32_t kPlaceLimit = 32627;

struct Target {
    LoadedWindow* window;
    UnitRecord* unit;
};

// A missing window is a fatal error, reported as a gone unit window when the property is
// type-specific and the window was loaded before, else as not loaded; a missing unit is also
// fatal.
Target locate(std::int32_t window, std::int32_t unit, std::int32_t property) {
    Runtime& runtime = Runtime::current();
    LoadedWindow* loaded = runtime.findWindow(window);
    if (!loaded) {
        runtime.fatal(std::nullopt, property >= kFirstTypeProperty && runtime.wasLoaded(window) ? kUnitWindowGone : kWindowNotLoaded);
    }
    UnitRecord* found = loaded->unit(unit);
    if (!found) runtime.fatal(std::nullopt, kNoSuchUnit);
    return {loaded, found};
}

// The window and unit are located before the property number is checked, so even a negative number
// aimed at a missing unit is reported.
void writeValue(std::int32_t window, std::int32_t unit, std::int32_t property, const PropertyValue& value) {
    Target t = locate(window, unit, property);
    const auto* number = std::get_if<std::int32_t>(&value);
    if (property < 0) return;  // no property has such a number
    // The four place and size numbers: a picture value is ignored, and the current rect is read,
    // one field replaced and written back whole, so setRect skips an unchanged rect.
    if (property <= kHeight) {
        if (!number) return;
        platform::Rect r = t.window->rectOf(*t.unit);
        const bool place = property == kLeft || property == kTop;
        const std::int32_t v = place ? std::clamp(*number, -kPlaceLimit, kPlaceLimit) : std::clamp(*number, 0, kPlaceLimit);
        (property == kLeft ? r.left : property == kTop ? r.top : property == kWidth ? r.width : r.height) = v;
        t.window->setRect(*t.unit, r);
        return;
    }
    // Runtime-owned numbers below the type range are kept for every unit type; kVisible also sets
    // the visible flag.
    if (property < kFirstTypeProperty) {
        if (!number) return;
        if (property == kVisible) t.unit->visible = *number != 0;
        t.unit->ownSettings[property] = *number;
        return;
    }
    // Type properties: windows store any number, timers honour only kTimerPeriod, and other units
    // pass the value, pictures included, to their library; without a library the write is dropped.
    switch (t.unit->type) {
    case UnitType::Window:
        if (number) t.unit->ownSettings[property] = *number;
        return;
    case UnitType::Timer:
        if (number && property == kTimerPeriod) t.window->setTimerPeriod(*t.unit, *number);
        return;
    default:
        if (UnitLibrary* library = Runtime::current().libraryFor(t.unit->type)) {
            library->writeProperty(window, unit, property, value);
        }
    }
}

}  // namespace

std::int32_t readProperty(std::int32_t window, std::int32_t unit, std::int32_t property, std::int32_t /*index*/) {
    Target t = locate(window, unit, property);
    if (property < 0) return 0;
    if (property <= kHeight) {
        const platform::Rect r = t.window->rectOf(*t.unit);
        return property == kLeft ? r.left : property == kTop ? r.top : property == kWidth ? r.width : r.height;
    }
    // A number never written reads as 0.
    if (property < kFirstTypeProperty || t.unit->type == UnitType::Window) {
        if (property == kVisible) return t.unit->visible ? 1 : 0;
        auto it = t.unit->ownSettings.find(property);
        return it == t.unit->ownSettings.end() ? 0 : it->second;
    }
    if (t.unit->type == UnitType::Timer) return property == kTimerPeriod ? t.unit->period : 0;
    UnitLibrary* library = Runtime::current().libraryFor(t.unit->type);
    return library ? library->readProperty(window, unit, property) : 0;
}

void writeProperty(std::int32_t window, std::int32_t unit, std::int32_t property, std::int32_t /*index*/,
                   std::int32_t value) {
    writeValue(window, unit, property, PropertyValue{value});
}

void writeProperty(std::int32_t window, std::int32_t unit, std::int32_t property, std::int32_t /*index*/,
                   std::span<const std::uint8_t> picture) {
    // The picture's bytes are copied into the value before it is dispatched.
    writeValue(window, unit, property, PropertyValue{Bytes(picture.begin(), picture.end())});
}

}  // namespace rt
