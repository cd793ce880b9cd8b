// The clock's built-in data (its form and pictures), embedded from assets/ at build time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/program_data.h"

namespace clock_app {

// Every entry in the order in which the program stores them.
std::span<const rt::ProgramDataEntry> builtInDataTable();

// The bytes stored under a name; empty when there is no such entry.
std::span<const std::uint8_t> builtInData(std::string_view name);

}  // namespace clock_app
