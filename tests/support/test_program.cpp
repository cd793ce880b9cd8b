/*
 * Defines a small program image for runtime tests: one window form with a timer, a PictureEx unit
 * and a WindowEx unit, whose bound events go to handlers that log their name into the shared
 * TestProgram and run any hook registered under that name. Tests reach that state through
 * testProgram and clear it with resetTestProgram.
 */
#include "tests/support/test_program.h"

#include <array>
#include <string_view>

#include "runtime/runtime.h"

namespace testing_support {
namespace {

// The binding names in this form are the names listed in kRoutines.
constexpr std::string_view kForm = R"({
  "windows": [{
    "window": 7, "id": 70, "place": [0, 0], "size": [400, 275], "visible": true,
    "settings": {"27": true},
    "bindings": {"0": "created", "3": "moved", "4": "sizeChanged"},
    "units": [
      {"name": "tick", "type": "Timer", "id": 71, "place": [0, 0], "size": [1, 1], "bindings": {"0": "tick"}},
      {"name": "pic", "type": "PictureEx", "id": 72, "place": [10, 10], "size": [20, 20],
       "settings": {"8": 1, "14": false, "15": 255},
       "bindings": {"1": "entered", "5": "doubleClicked"}},
      {"name": "skin", "type": "WindowEx", "id": 73, "place": [0, 0], "size": [1, 1],
       "settings": {"26": true, "27": 255, "28": 410, "29": 150, "18": true, "19": 4}}
    ]
  }]
})";

TestProgram program;

void handle(const char* name) {
    // The name is logged whether or not a hook is registered for it.
    program.log.emplace_back(name);
    auto hook = program.hooks.find(name);
    if (hook != program.hooks.end()) {
        auto run = hook->second;  // the hook may replace itself
        run();
    }
}

void created() { handle("created"); }
void moved() { handle("moved"); }
void sizeChanged() { handle("sizeChanged"); }
void tick() { handle("tick"); }
void entered(std::int32_t, std::int32_t) { handle("entered"); }
void doubleClicked(std::int32_t, std::int32_t) { handle("doubleClicked"); }

std::int32_t start() {
    rt::initializeRuntime();
    // beforeLoad runs after the runtime is initialised and before the start window is loaded.
    if (program.beforeLoad) program.beforeLoad();
    rt::loadStartWindow(kTestWindow);
    rt::runMessageLoop();
    return 0;
}

const std::array<rt::Routine, 6> kRoutines = {{
    {"created", created},
    {"moved", moved},
    {"sizeChanged", sizeChanged},
    {"tick", tick},
    {"entered", entered},
    {"doubleClicked", doubleClicked},
}};

const std::array<rt::DllCommand, 4> kDllCommands = {{
    {"user32.dll", "GetWindowInfo", 2},
    {"nosuch.dll", "GetWindowInfo", 2},
    {"user32.dll", "NoSuchFunction", 2},
    {"USER32.DLL", "GetWindowInfo", 3},  // declared with the wrong number of arguments
}};

}  // namespace

TestProgram& testProgram() { return program; }
// Replaces the whole state, so logs and hooks from one test do not carry into the next.
void resetTestProgram() { program = TestProgram{}; }

const rt::ProgramImage& testProgramImage() {
    // Built once on first call; its form span points into kForm, which lives for the whole
    // program.
    static const rt::ProgramImage image{
        nullptr, start, kRoutines,
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(kForm.data()), kForm.size()),
        {}, kDllCommands};
    return image;
}

// These append to exitLog rather than the event log, so exit routines can be checked apart from
// events.
void loggingExitRoutine() { program.exitLog.emplace_back("exit"); }
void secondLoggingExitRoutine() { program.exitLog.emplace_back("exit2"); }

}  // namespace testing_support
