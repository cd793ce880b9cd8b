/*
 * Finds a named entry's bytes by linear scan; no match gives empty.
 */
#include "runtime/program_data.h"

namespace rt {

std::span<const std::uint8_t> programData(std::string_view name) {
    for (const auto& entry : programDataTable()) {
        if (entry.name == name) return entry.bytes;
    }
    return {};
}

}  // namespace rt
