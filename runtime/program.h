// How a program meets the runtime: its start routine, its routines by name (for the form's
// event bindings), its form and the built-in data the form names. applicationMain plays the
// application object: it sets the runtime up on a window system, calls the start routine and
// ends the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "platform/platform.h"
#include "runtime/program_data.h"
#include "runtime/unit_library.h"

namespace rt {

using RoutineEntry = std::variant<void (*)(), void (*)(std::int32_t), void (*)(std::int32_t, std::int32_t)>;

struct Routine {
    std::string_view name;
    RoutineEntry entry;
};

// A function of a system library that the program calls by number; bound on its first call.
struct DllCommand {
    std::string_view library;
    std::string_view function;
    int argumentCount = 0;
};

struct ProgramImage {
    // Sets the program's static data to its initial values, as loading the program file does.
    void (*resetProgramState)() = nullptr;
    std::int32_t (*start)() = nullptr;
    std::span<const Routine> routines;
    std::span<const std::uint8_t> form;  // the form description (JSON)
    std::span<const ProgramDataEntry> data;  // where the form's pictures are found by name
    std::span<const DllCommand> dllCommands;  // by number, from 0
};

struct RuntimeOptions {
    // The most bytes allocateMemory hands out at once (all live blocks together).
    std::optional<std::size_t> heapLimit;
};

// Never returns: the process ends with the program's exit code.
[[noreturn]] void applicationMain(const ProgramImage& program, platform::Platform& platform,
                                  std::span<UnitLibrary* const> libraries, RuntimeOptions options = {});

}  // namespace rt
