// What the clock's eight slots should show for a local time.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"

namespace testing_support {

inline std::array<std::string, 8> expectedSlots(const platform::LocalTime& t) {
    auto large = [](int d) { return "large_" + std::to_string(d); };
    auto small = [](int d) { return "small_" + std::to_string(d); };
    return {t.hour / 10 == 0 ? std::string() : large(t.hour / 10),
            large(t.hour % 10),
            "colon",
            large(t.minute / 10),
            large(t.minute % 10),
            "colon",
            small(t.second / 10),
            small(t.second % 10)};
}

}  // namespace testing_support
