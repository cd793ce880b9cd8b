// The form runtime's API, as the program's own code uses it: windows and units addressed by
// number, numbered properties, clones and moves, timers, time, memory, 1-based arrays, fatal
// errors and the end of the program. Everything runs on the GUI thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <typeinfo>

#include "runtime/unit_types.h"

namespace rt {

// --- Start and end
void initializeRuntime();
void resetFloatingPoint();
// Appends the routine to the exit routines unless the list already holds it.
void registerExitRoutine(void (*routine)());
void loadStartWindow(std::int32_t windowId);
void runMessageLoop();
[[noreturn]] void endProgram(std::int32_t exitCode);

// --- Memory
void* allocateMemory(std::int32_t byteCount);
void freeMemory(void* block);

// --- Fatal runtime errors (the error box, then the end with exit code -1)
[[noreturn]] void reportRuntimeError(std::int32_t number);

// --- Properties; the element index is always -1 (the whole property)
std::int32_t readProperty(std::int32_t window, std::int32_t unit, std::int32_t property,
                          std::int32_t index);
void writeProperty(std::int32_t window, std::int32_t unit, std::int32_t property,
                   std::int32_t index, std::int32_t value);
void writeProperty(std::int32_t window, std::int32_t unit, std::int32_t property,
                   std::int32_t index, std::span<const std::uint8_t> picture);

// --- Units
bool cloneControl(ControlRef source, UnitType type, ControlRef& target);
// Each number may be omitted; a width or height of -1 counts as omitted.
void moveControl(ControlRef unit, UnitType type, std::optional<std::int32_t> left,
                 std::optional<std::int32_t> top, std::optional<std::int32_t> width,
                 std::optional<std::int32_t> height);

// --- Time: the runtime's date-time value (days since 1899-12-30, local time, whole seconds)
double currentTime();
std::int32_t secondOf(double time);
std::int32_t minuteOf(double time);
std::int32_t hourOf(double time);
// Remainder with the quotient truncated toward zero; a divisor of 0 is a fatal error.
double realRemainder(double dividend, double divisor);

// --- 1-based arrays that carry their element count
// A variable index is tested against 1 first (error 4), then against the count (error 1);
// a constant index only against the count.
std::int32_t checkedIndex(std::int32_t index, std::int32_t count);
std::int32_t checkedConstantIndex(std::int32_t index, std::int32_t count);

// --- Window handles and the cursor
// The handle of a unit's window (the window itself for its own unit); a unit that does not
// exist, or whose window is not loaded, is a fatal error.
std::int32_t windowHandle(ControlRef unit, UnitType type);
// The cursor in screen pixels, asked of the window system at each call.
std::int32_t cursorX();
std::int32_t cursorY();

// --- The program's declared system functions, called by number
// The address bound to the command, for a call through `signature` with `argumentCount`
// arguments. Binds by name on the first call; a call whose type differs from the function's
// is fatal error 6 before anything is called.
void (*dllCommandAddress(std::int32_t number, const std::type_info& signature, int argumentCount))();

template <typename Result, typename... Args>
Result callDllCommand(std::int32_t number, Args... args) {
    using Function = Result (*)(Args...);
    // The address was stored from a Function of this very type (checked above), so converting
    // it back is exact.
    auto function = reinterpret_cast<Function>(
        dllCommandAddress(number, typeid(Function), static_cast<int>(sizeof...(Args))));
    return function(args...);
}

}  // namespace rt
