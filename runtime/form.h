// Window templates as the form describes them: each window with its units, their stored
// place, size and settings, and the event bindings by routine name.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/program_data.h"
#include "runtime/unit_types.h"

namespace rt {

struct UnitTemplate {
    std::string name;
    UnitType type = UnitType::PictureEx;
    std::int32_t id = 0;
    platform::Rect rect;
    bool visible = false;  // the runtime's own flag
    StoredSettings settings;
    std::map<std::int32_t, std::string> bindings;  // event number -> routine name
};

struct WindowTemplate {
    std::int32_t id = 0;
    UnitTemplate self;                // the window as a unit of its own window
    std::vector<UnitTemplate> units;  // in stored order
};

struct FormData {
    std::vector<WindowTemplate> windows;
};

// Pictures named in the form are looked up in the program's built-in data.
// Returns nothing when the form cannot be read or names a picture the data lacks.
std::optional<FormData> parseForm(std::span<const std::uint8_t> bytes, std::span<const ProgramDataEntry> data);

}  // namespace rt
