// The date-time value and its parts.
#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/support/scenario.h"
#include "tests/support/test_program.h"

namespace {

using namespace testing_support;

// Each case seeds the headless clock with a local date and time, reads rt::currentTime inside the
// scenario, and expects hour, minute and second to come back unchanged, including midnight and the
// last second of a day.
TEST(TimeCommandsTest, PartsOfTheLocalTime) {
    struct Case {
        platform::LocalTime local;
        int hour, minute, second;
    };
    const Case cases[] = {
        {{2026, 12, 14, 12, 34, 56}, 12, 34, 56},
        {{2026, 12, 14, 0, 0, 0}, 0, 0, 0},
        {{2026, 12, 14, 23, 59, 59}, 23, 59, 59},
        {{1899, 12, 30, 9, 5, 7}, 9, 5, 7},  // day 0 of the value
        {{1800, 1, 1, 9, 5, 7}, 9, 5, 7},   // before it: a negative value
    };
    for (const auto& c : cases) {
        // Reset before every case, so no state is carried from one case into the next.
        resetTestProgram();
        Scenario scenario;
        scenario.platform.setLocalTime(c.local);
        scenario.run(testProgramImage(), [&] {
            const double now = rt::currentTime();
            EXPECT_EQ(rt::hourOf(now), c.hour);
            EXPECT_EQ(rt::minuteOf(now), c.minute);
            EXPECT_EQ(rt::secondOf(now), c.second);
        });
    }
}

TEST(TimeCommandsTest, RealRemainderTruncatesTheQuotient) {
    resetTestProgram();
    Scenario scenario;
    scenario.run(testProgramImage(), [] {
        EXPECT_EQ(rt::realRemainder(57, 10), 7);
        // The quotient -5.7 truncates to -5, and -57 - (-5 * 10) = -7; a floored quotient would
        // give 3 instead.
        EXPECT_EQ(rt::realRemainder(-57, 10), -7);
        // 57 / -10 truncates to -5, and 57 - 50 = 7: the result takes the sign of the dividend,
        // not of the divisor.
        EXPECT_EQ(rt::realRemainder(57, -10), 7);
        // 5.5 / 2 = 2.75 truncates to 2, leaving 5.5 - 4 = 1.5, so fractions are kept rather than
        // rounded.
        EXPECT_DOUBLE_EQ(rt::realRemainder(5.5, 2), 1.5);
    });
}

}  // namespace
