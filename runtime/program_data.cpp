/*
 * Looks up a named block by linear search; the first entry with that name wins.
 */
#include "runtime/program_data.h"

namespace rt {

std::span<const std::uint8_t> findProgramData(std::span<const ProgramDataEntry> table, std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) return entry.bytes;
    }
    return {};
}

}  // namespace rt
