// Timer units: period semantics and merged expiries.
#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/support/scenario.h"
#include "tests/support/test_program.h"

namespace {

using namespace testing_support;

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override { resetTestProgram(); }
    // The period goes through property 8 of the test timer unit; readProperty with the same
    // arguments reads it back.
    void setPeriod(std::int32_t period) { rt::writeProperty(kTestWindow, kTestTimer, 8, -1, period); }
    // Expiries are counted as the "tick" entries in the test program's log.
    long ticks() const { return std::count(testProgram().log.begin(), testProgram().log.end(), "tick"); }
    Scenario scenario;
};

TEST_F(TimersTest, FirstExpiryOneFullPeriodAfterTheWrite) {
    scenario.run(testProgramImage(), [&] {
        // Time that passes before the write must not count toward the first expiry.
        scenario.platform.advance(250);
        setPeriod(1000);
        scenario.platform.advance(999);
        EXPECT_EQ(ticks(), 0);
        scenario.platform.advance(1);
        EXPECT_EQ(ticks(), 1);
        scenario.platform.advance(3000);
        // Ticks at 1000, 2000, 3000 and 4000 ms after the write make four.
        EXPECT_EQ(ticks(), 4);
    });
}

TEST_F(TimersTest, WritingTheSamePeriodKeepsThePhaseAndNegativeStops) {
    scenario.run(testProgramImage(), [&] {
        setPeriod(1000);
        scenario.platform.advance(600);
        setPeriod(1000);  // nothing happens: the next expiry stays 400 away
        scenario.platform.advance(400);
        // The single tick falls exactly 1000 ms after the first write, so the second write did not
        // restart the period.
        EXPECT_EQ(ticks(), 1);
        setPeriod(-5);
        // A negative period stops the timer and reads back as 0.
        EXPECT_EQ(rt::readProperty(kTestWindow, kTestTimer, 8, -1), 0);
        scenario.platform.advance(5000);
        EXPECT_EQ(ticks(), 1);
        setPeriod(0);  // already stopped
        // After the stop and the write of 0, the platform holds no timer.
        EXPECT_EQ(scenario.platform.activeTimerCount(), 0u);
    });
}

TEST_F(TimersTest, ExpiriesMissedWhileBusyMergeIntoOne) {
    scenario.run(testProgramImage(), [&] {
        setPeriod(500);
        scenario.platform.advanceBusy(2600);  // five expiries fell while the thread was busy
        // Expiries at 500, 1000, 1500, 2000 and 2500 ms are delivered as one tick.
        EXPECT_EQ(ticks(), 1);
        scenario.platform.advance(400);  // the phase is kept: the next one at 3000
        // The second tick comes at 3000, a multiple of the period counted from the write.
        EXPECT_EQ(ticks(), 2);
    });
}

}  // namespace
