#include "clock/program_start.h"

#include "clock/form_ids.h"
#include "clock/globals.h"
#include "runtime/runtime.h"

namespace clock_app {

std::int32_t programStart() {
    rt::initializeRuntime();
    rt::resetFloatingPoint();
    allocateGlobals();
    rt::registerExitRoutine(freeGlobals);
    initModuleA();
    initModuleB();
    rt::loadStartWindow(kClockWindow);
    rt::runMessageLoop();
    return 0;
}

// Each of the program's two modules has a start-up routine, run in this order after the exit
// routine is registered and before the window loads. Neither module has anything to set up;
// the routines hold the place and the order where such work goes, so they stay though empty.
std::int32_t initModuleA() {
    emptyRoutineA();
    return 0;
}

std::int32_t initModuleB() {
    emptyRoutineB();
    return 0;
}

void emptyRoutineA() {}
void emptyRoutineB() {}

void quitProgram(std::int32_t /*buttonIndex*/) { rt::endProgram(0); }

void resetProgramState() {
    slotTable = nullptr;
    colonVisible = 0;
    currentTimeValue = 0;
    secondDigits = nullptr;
    minuteDigits = nullptr;
    hourDigits = nullptr;
}

}  // namespace clock_app
