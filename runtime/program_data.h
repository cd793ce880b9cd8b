// A program's built-in data: named blocks of bytes (its pictures, its form) that the program
// hands to the runtime with its image. The form names its pictures by these names.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace rt {

struct ProgramDataEntry {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

// The bytes stored under a name; empty when the table has no such entry.
std::span<const std::uint8_t> findProgramData(std::span<const ProgramDataEntry> table, std::string_view name);

}  // namespace rt
