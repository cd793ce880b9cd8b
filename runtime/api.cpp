// The public commands that stand for the runtime's state: start, end, memory, errors, arrays.
#include <cfenv>

#include "runtime/error_texts.h"
#include "runtime/runtime.h"
#include "runtime/runtime_core.h"

namespace rt {

void initializeRuntime() { Runtime::current().initialize(); }

void resetFloatingPoint() {
    // The default environment masks every exception (no real operation traps), rounds to
    // nearest and clears the flags; on x87 it also selects extended precision.
    std::fesetenv(FE_DFL_ENV);
}

void registerExitRoutine(void (*routine)()) { Runtime::current().registerExitRoutine(routine); }
void loadStartWindow(std::int32_t windowId) { Runtime::current().loadStartWindow(windowId); }
void runMessageLoop() { Runtime::current().runMessageLoop(); }
void endProgram(std::int32_t exitCode) { Runtime::current().endProgram(exitCode); }

void* allocateMemory(std::int32_t byteCount) { return Runtime::current().allocate(byteCount); }
void freeMemory(void* block) { Runtime::current().release(block); }

void reportRuntimeError(std::int32_t number) { Runtime::current().fatal(number, numberedErrorText(number)); }

std::int32_t checkedIndex(std::int32_t index, std::int32_t count) {
    if (index < 1) reportRuntimeError(4);
    return checkedConstantIndex(index, count);
}

std::int32_t checkedConstantIndex(std::int32_t index, std::int32_t count) {
    if (index > count) reportRuntimeError(1);
    return index;
}

}  // namespace rt
