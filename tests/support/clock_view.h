// Reading the clock's state in a scenario: the display slots, the units of its form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "clock/form_ids.h"
#include "clock/globals.h"
#include "platform/platform.h"
#include "tests/support/scenario.h"

namespace testing_support {

inline rt::ControlRef slotRef(std::int32_t k) { return clock_app::slotTable->atConstant(k); }

inline platform::Rect rectOf(rt::ControlRef unit) {
    using namespace clock_app;
    return {read(unit, kLeft), read(unit, kTop), read(unit, kWidth), read(unit, kHeight)};
}

// The name of the picture each slot was last given ("" for the empty picture).
inline std::array<std::string, 8> slotPictures(const Scenario& scenario) {
    std::array<std::string, 8> names;
    for (std::int32_t k = 1; k <= 8; ++k) {
        const auto written = scenario.picturesWrittenTo(slotRef(k).unit);
        names[static_cast<std::size_t>(k - 1)] = written.empty() ? "(none)" : written.back();
    }
    return names;
}

// Slot numbers and pictures of the picture writes since `from` in the kit's log, in order.
inline std::vector<std::string> pictureWritesSince(const Scenario& scenario, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < scenario.kit->writes.size(); ++i) {
        const auto& w = scenario.kit->writes[i];
        if (w.property != clock_app::kPicture) continue;
        for (std::int32_t k = 1; k <= 8; ++k) {
            if (slotRef(k).unit == w.unit) {
                // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
                // to_string(k) + ":" + ...
                std::string entry = std::to_string(k);
                entry += ':';
                entry += pictureName(std::get<rt::Bytes>(w.value));
                out.push_back(std::move(entry));
            }
        }
    }
    return out;
}

}  // namespace testing_support
