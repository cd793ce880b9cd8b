// A small program of the tests' own, for the runtime's behaviour apart from the clock: a
// window with a timer, a picture box and a skin layer, whose handlers log their calls and
// run hooks that a test sets.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/program.h"

namespace testing_support {

inline constexpr std::int32_t kTestWindow = 7;
inline constexpr std::int32_t kTestWindowSelf = 70;
inline constexpr std::int32_t kTestTimer = 71;
inline constexpr std::int32_t kTestPicture = 72;
inline constexpr std::int32_t kTestSkin = 73;

// The system functions the test program declares, by number.
inline constexpr std::int32_t kDllGetWindowInfo = 0;
inline constexpr std::int32_t kDllMissingLibrary = 1;
inline constexpr std::int32_t kDllMissingFunction = 2;
inline constexpr std::int32_t kDllWrongArgumentCount = 3;

struct TestProgram {
    std::vector<std::string> log;                                // handler names, in call order
    std::map<std::string, std::function<void()>> hooks;         // run inside the named handler
    std::function<void()> beforeLoad;                            // in the start routine, before loading
    std::vector<std::string> exitLog;                            // exit routine calls
};

// The one test program; reset it with resetTestProgram() before a run.
TestProgram& testProgram();
void resetTestProgram();
const rt::ProgramImage& testProgramImage();
// An exit routine that logs "exit" (and a second one, "exit2").
void loggingExitRoutine();
void secondLoggingExitRoutine();

}  // namespace testing_support
