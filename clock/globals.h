// The program's state: allocated at start, freed by the exit routine.
#pragma once

#include <cstdint>

#include "runtime/array.h"
#include "runtime/runtime.h"

namespace clock_app {

using SlotTable = rt::Array<rt::ControlRef>;  // display slots 1 to 8
using DigitPair = rt::Array<std::uint8_t>;    // element 1 the units, element 2 the tens

inline constexpr std::int32_t kUnits = 1;
inline constexpr std::int32_t kTens = 2;

extern SlotTable* slotTable;
extern std::int32_t colonVisible;
extern double currentTimeValue;
extern DigitPair* secondDigits;
extern DigitPair* minuteDigits;
extern DigitPair* hourDigits;

void allocateGlobals();
void freeGlobals();

}  // namespace clock_app
