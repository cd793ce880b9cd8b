// The six digits the clock shows, from the units of the second up to the tens of the hour,
// each with its digit pair element, its display slot and its picture set.
#pragma once

#include <array>
#include <cstdint>

#include "clock/globals.h"

namespace clock_app {

struct DigitStep {
    DigitPair** pair;
    std::int32_t element;  // kUnits or kTens
    std::int32_t slot;
    bool small;
    std::int32_t (*partOf)(double time);
};

// In the order in which the clock computes and writes them.
extern const std::array<DigitStep, 6> kDigitSteps;

// The step's digit of the time: the units as the real remainder by 10, the tens as the part
// divided by 10, truncated.
std::uint8_t digitOf(const DigitStep& step, double time);
// Sets the step's slot to the digit its pair holds; the tens of the hour show blank for 0.
void showStoredDigit(const DigitStep& step);
// The digit the step's pair element holds.
std::uint8_t& storedDigit(const DigitStep& step);

}  // namespace clock_app
