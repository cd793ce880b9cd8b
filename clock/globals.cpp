#include "clock/globals.h"

namespace clock_app {

SlotTable* slotTable = nullptr;
std::int32_t colonVisible = 0;
double currentTimeValue = 0;
DigitPair* secondDigits = nullptr;
DigitPair* minuteDigits = nullptr;
DigitPair* hourDigits = nullptr;

void allocateGlobals() {
    slotTable = SlotTable::create(8);
    secondDigits = DigitPair::create(2);
    minuteDigits = DigitPair::create(2);
    hourDigits = DigitPair::create(2);
}

void freeGlobals() {
    // The globals keep their stale references: no handler runs once the end has begun.
    rt::freeMemory(slotTable);
    rt::freeMemory(secondDigits);
    rt::freeMemory(minuteDigits);
    rt::freeMemory(hourDigits);
}

}  // namespace clock_app
