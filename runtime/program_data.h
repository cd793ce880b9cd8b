// The program's built-in data (its form and pictures), embedded at build time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

struct ProgramDataEntry {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

// Every entry in the order in which the program stores them.
const std::vector<ProgramDataEntry>& programDataTable();

// The bytes stored under a name; empty when there is no such entry.
std::span<const std::uint8_t> programData(std::string_view name);

}  // namespace rt
