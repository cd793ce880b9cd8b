/*
 * Turns a time value into the clock's six digits. Each step of kDigitSteps names a pair element, a
 * slot, a picture set and a part extractor. digitOf derives a digit, storedDigit holds it, and
 * showStoredDigit draws it.
 */
#include "clock/time_digits.h"

#include "clock/digit_images.h"
#include "runtime/runtime.h"

namespace clock_app {
namespace {

constexpr std::uint8_t kBlankDigit = 255;  // any value outside 0 to 9 shows the empty picture
constexpr std::int32_t kHourTensSlot = 1;

}  // namespace

const std::array<DigitStep, 6> kDigitSteps = {{
    {&secondDigits, kUnits, 8, true, rt::secondOf},
    {&secondDigits, kTens, 7, true, rt::secondOf},
    {&minuteDigits, kUnits, 5, false, rt::minuteOf},
    {&minuteDigits, kTens, 4, false, rt::minuteOf},
    {&hourDigits, kUnits, 2, false, rt::hourOf},
    {&hourDigits, kTens, kHourTensSlot, false, rt::hourOf},
}};

std::uint8_t digitOf(const DigitStep& step, double time) {
    const auto part = static_cast<double>(step.partOf(time));
    // For minute 47, the units are 47 remainder 10, which is 7, and the tens are 4.7, truncated to
    // 4.
    const double digit = step.element == kUnits ? rt::realRemainder(part, 10.0) : part / 10.0;
    return static_cast<std::uint8_t>(digit);
}

std::uint8_t& storedDigit(const DigitStep& step) { return (*step.pair)->atConstant(step.element); }

void showStoredDigit(const DigitStep& step) {
    std::uint8_t digit = storedDigit(step);
    // Hour 9 shows as a blank and 9, not 09.
    if (step.slot == kHourTensSlot && digit == 0) digit = kBlankDigit;
    setDigitImage(digit, step.slot, step.small ? 1 : 0);
}

}  // namespace clock_app
