/*
 * Parses window templates from a JSON document into FormData: each window entry is itself a unit
 * and lists its child units, whose settings become PropertyValues and whose pictures are copied
 * from the program data table by name. Any malformed part throws, and parseForm turns every such
 * throw into nullopt, so a form is taken whole or not at all.
 */
#include "runtime/form.h"

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using nlohmann::json;

// Thrown wherever a template is malformed beyond what the JSON library itself rejects.
struct FormError {};

std::optional<UnitType> unitTypeNamed(const std::string& name) {
    if (name == "Window") return UnitType::Window;
    if (name == "Timer") return UnitType::Timer;
    if (name == "PictureEx") return UnitType::PictureEx;
    if (name == "SliderbarEx") return UnitType::SliderbarEx;
    if (name == "WindowEx") return UnitType::WindowEx;
    return std::nullopt;
}

using DataTable = std::span<const ProgramDataEntry>;

// The name must be a JSON string; a name with no data, or with empty data, rejects the form.
Bytes pictureNamed(const json& name, DataTable data) {
    const auto bytes = findProgramData(data, name.get<std::string>());
    if (bytes.empty()) throw FormError{};
    return Bytes(bytes.begin(), bytes.end());
}

// get throws a JSON exception for a non-number; values outside int32 are rejected rather than
// truncated.
std::int32_t toInt32(const json& value) {
    const auto v = value.get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) throw FormError{};
    return static_cast<std::int32_t>(v);
}

// A setting is a number, a boolean, a text, a picture, a list of pictures or an ARGB colour.
PropertyValue settingValue(const json& value, DataTable data) {
    if (value.is_boolean()) return std::int32_t{value.get<bool>() ? 1 : 0};
    if (value.is_number_integer()) return toInt32(value);
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        // The text's bytes are stored as they are, with no terminator added.
        return Bytes(text.begin(), text.end());
    }
    if (value.is_object() && value.contains("picture")) return pictureNamed(value.at("picture"), data);
    if (value.is_object() && value.contains("pictures")) {
        std::vector<Bytes> pictures;
        for (const auto& name : value.at("pictures")) pictures.push_back(pictureNamed(name, data));
        return pictures;
    }
    if (value.is_object() && value.contains("argb")) {
        const auto& c = value.at("argb");
        // Channels pack first into the top byte: [255,0,128,64] gives 0xFF008040, which becomes a
        // negative int32 whenever the first channel is 128 or more.
        if (c.size() != 4) throw FormError{};
        std::uint32_t packed = 0;
        for (const auto& channel : c) {
            const auto v = channel.get<std::int64_t>();
            if (v < 0 || v > 255) throw FormError{};
            packed = (packed << 8) | static_cast<std::uint32_t>(v);
        }
        return static_cast<std::int32_t>(packed);
    }
    // Null, floats, arrays and objects without these keys all reject the form.
    throw FormError{};
}

// The used-length check rejects trailing characters such as "12a"; a key with no number at all
// throws invalid_argument, caught in parseForm as a logic_error.
std::int32_t numberKey(const std::string& key) {
    std::size_t used = 0;
    const int n = std::stoi(key, &used);
    if (used != key.size()) throw FormError{};
    return n;
}

// A missing id, place or size throws through at(); name defaults to empty and visible to false.
UnitTemplate parseUnit(const json& j, UnitType defaultType, DataTable data) {
    UnitTemplate unit;
    unit.name = j.value("name", "");
    if (j.contains("type")) {
        auto type = unitTypeNamed(j.at("type").get<std::string>());
        if (!type) throw FormError{};
        unit.type = *type;
    } else {
        unit.type = defaultType;
    }
    unit.id = toInt32(j.at("id"));
    const auto& place = j.at("place");
    const auto& size = j.at("size");
    unit.rect = platform::Rect{toInt32(place.at(0)), toInt32(place.at(1)), toInt32(size.at(0)), toInt32(size.at(1))};
    unit.visible = j.value("visible", false);
    if (j.contains("settings")) {
        // Keys naming one number, such as "7" and "07", share a slot, the later in the object's
        // key order winning.
        for (const auto& [key, value] : j.at("settings").items()) unit.settings[numberKey(key)] = settingValue(value, data);
    }
    if (j.contains("bindings")) {
        for (const auto& [key, value] : j.at("bindings").items()) {
            // Any other binding value must be a string, else the JSON library throws.
            if (value.is_number_integer() && value.get<std::int64_t>() == -1) continue;  // no handler
            unit.bindings[numberKey(key)] = value.get<std::string>();
        }
    }
    return unit;
}

}  // namespace

std::optional<FormData> parseForm(std::span<const std::uint8_t> bytes, std::span<const ProgramDataEntry> data) {
    try {
        const json doc = json::parse(bytes.begin(), bytes.end());
        FormData form;
        for (const auto& w : doc.at("windows")) {
            WindowTemplate window;
            window.id = toInt32(w.at("window"));
            window.self = parseUnit(w, UnitType::Window, data);
            // A window entry must be of type Window, given or by default; units without a type
            // default to PictureEx.
            if (window.self.type != UnitType::Window) return std::nullopt;
            for (const auto& u : w.at("units")) window.units.push_back(parseUnit(u, UnitType::PictureEx, data));
            form.windows.push_back(std::move(window));
        }
        return form;
    } catch (const json::exception&) {
        return std::nullopt;
    } catch (const FormError&) {
        return std::nullopt;
    } catch (const std::logic_error&) {  // a key that is not a number
        return std::nullopt;
    }
}

}  // namespace rt
