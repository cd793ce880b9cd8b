// The program's way in and out.
#pragma once

#include <cstdint>

namespace clock_app {

std::int32_t programStart();
std::int32_t initModuleA();
std::int32_t initModuleB();
void emptyRoutineA();
void emptyRoutineB();
// The skin layer's control button (close) was pressed.
void quitProgram(std::int32_t buttonIndex);
// Static data as a freshly loaded program has it.
void resetProgramState();

}  // namespace clock_app
