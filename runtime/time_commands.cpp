// The runtime's date-time value: days since 1899-12-30 as a real, local time, whole seconds.
#include <cmath>

#include "platform/civil_time.h"
#include "runtime/error_texts.h"
#include "runtime/runtime.h"
#include "runtime/runtime_core.h"

namespace rt {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
const std::int64_t kEpochDays = platform::daysFromCivil(1899, 12, 30);

// Seconds into the day; rounding undoes the real's representation error.
std::int64_t secondOfDay(double time) {
    const auto total = static_cast<std::int64_t>(std::llround(time * static_cast<double>(kSecondsPerDay)));
    const std::int64_t rest = total % kSecondsPerDay;
    return rest < 0 ? rest + kSecondsPerDay : rest;
}

}  // namespace

double currentTime() {
    const platform::LocalTime t = Runtime::current().platform().localTime();
    const std::int64_t days = platform::daysFromCivil(t.year, t.month, t.day) - kEpochDays;
    const std::int64_t seconds = days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
    return static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay);
}

std::int32_t secondOf(double time) { return static_cast<std::int32_t>(secondOfDay(time) % 60); }
std::int32_t minuteOf(double time) { return static_cast<std::int32_t>(secondOfDay(time) / 60 % 60); }
std::int32_t hourOf(double time) { return static_cast<std::int32_t>(secondOfDay(time) / 3600); }

double realRemainder(double dividend, double divisor) {
    if (divisor == 0.0) Runtime::current().fatal(std::nullopt, kRemainderByZero);
    return std::fmod(dividend, divisor);  // the quotient truncated toward zero: the sign of the dividend
}

}  // namespace rt
