/*
 * Finds the clock's built-in data by name through the runtime.
 */
#include "clock/built_in_data.h"

namespace clock_app {

std::span<const std::uint8_t> builtInData(std::string_view name) {
    return rt::findProgramData(builtInDataTable(), name);
}

}  // namespace clock_app
