#include "clock/time_update.h"

#include "clock/form_ids.h"
#include "clock/globals.h"
#include "clock/time_digits.h"
#include "runtime/runtime.h"

namespace clock_app {

void onSecondTick() { updateDigits(); }

void updateDigits() {
    currentTimeValue = rt::currentTime();
    // Digits roll over from the units of the second upward: a digit is renewed while every
    // digit below it has just become 0. A digit that differs from the time for any other
    // reason (a missed tick, a change of the system clock) is renewed as well, so the display
    // is right after every update; in a steady run that writes nothing more. The carry alone
    // is not enough: after a missed second or a clock change it would leave the higher digits
    // stale until they next roll over.
    bool carrying = true;
    for (std::size_t i = 0; i < kDigitSteps.size(); ++i) {
        const DigitStep& step = kDigitSteps[i];
        const std::uint8_t digit = digitOf(step, currentTimeValue);
        if (carrying || digit != storedDigit(step)) {
            storedDigit(step) = digit;
            showStoredDigit(step);
        }
        if (carrying && storedDigit(step) != 0) carrying = false;
    }
}

void blinkColon() {
    constexpr std::int32_t kSecondColon = 6;
    // Any value but 1 counts as hidden.
    colonVisible = colonVisible == 1 ? 0 : 1;
    write(slotTable->atConstant(kSecondColon), kPictureVisible, colonVisible);
}

}  // namespace clock_app
