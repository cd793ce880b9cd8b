// The one-second update and the half-second blink.
#include <gtest/gtest.h>

#include "clock/time_update.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

// Only the hour, minute and second vary; every time built here falls on the same date, so the
// cases can never differ by a change of day.
platform::LocalTime at(int h, int m, int s) { return {2026, 12, 14, h, m, s}; }

// Runs the clock created at `before`, then one update at `update`; returns the picture writes
// of that update.
std::vector<std::string> updateWrites(platform::LocalTime before, platform::LocalTime update) {
    // The time is set before `run`, so the window's creation shows `before` and the single update
    // below then starts from that display.
    Scenario scenario;
    scenario.platform.setLocalTime(before);
    std::vector<std::string> writes;
    scenario.run([&] {
        // The update is called directly rather than by the one-second timer, so exactly one update
        // is measured whatever the timers do.
        scenario.platform.setLocalTime(update);
        // Writes are counted before the update so that `pictureWritesSince` returns only this
        // update's writes, not the creation's.
        const auto from = scenario.kit->writes.size();
        updateDigits();
        writes = pictureWritesSince(scenario, from);
    });
    return writes;
}

// Each write reads "slot:picture", in order from slot 8 (units of seconds) upward. In 12:39:59 →
// 12:40:00, slots 8, 7, 5 and 4 are written and the hour slots are not. In 23:59:59 → 0:00:00,
// slot 1 gets the empty picture, the blank tens of the hour. In 0:59:59 → 1:00:00, slot 1 is not
// written, because it stays blank.
TEST(TimeUpdateTest, DigitsRollOverFromTheSecondsUp) {
    struct Case {
        platform::LocalTime before, update;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {at(12, 34, 26), at(12, 34, 27), {"8:small_7"}},
        {at(12, 34, 29), at(12, 34, 30), {"8:small_0", "7:small_3"}},
        {at(12, 34, 59), at(12, 35, 0), {"8:small_0", "7:small_0", "5:large_5"}},
        {at(12, 39, 59), at(12, 40, 0), {"8:small_0", "7:small_0", "5:large_0", "4:large_4"}},
        {at(9, 59, 59), at(10, 0, 0),
         {"8:small_0", "7:small_0", "5:large_0", "4:large_0", "2:large_0", "1:large_1"}},
        {at(23, 59, 59), at(0, 0, 0), {"8:small_0", "7:small_0", "5:large_0", "4:large_0", "2:large_0", "1:"}},
        {at(0, 59, 59), at(1, 0, 0), {"8:small_0", "7:small_0", "5:large_0", "4:large_0", "2:large_1"}},
        // Two updates in one second write the same pictures again and no more.
        {at(12, 34, 27), at(12, 34, 27), {"8:small_7"}},
        {at(12, 40, 0), at(12, 40, 0), {"8:small_0", "7:small_0", "5:large_0", "4:large_4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.update.hour) + ":" + std::to_string(c.update.minute) + ":" +
                     std::to_string(c.update.second));
        EXPECT_EQ(updateWrites(c.before, c.update), c.writes);
    }
}

// Slot 8 is written in every case, but any other slot is written only when its digit differs. For
// example, 23:58:10 → 0:01:11 leaves slot 7 alone, since its 1 is unchanged, while slot 1 goes
// blank.
TEST(TimeUpdateTest, ClockJumpsAreShownRightAtTheNextUpdateWritingOnlyChangedDigits) {
    struct Case {
        const char* what;
        platform::LocalTime before, update;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {"missed second", at(12, 34, 29), at(12, 34, 31), {"8:small_1", "7:small_3"}},
        {"missed minute roll-over", at(12, 39, 59), at(12, 40, 1), {"8:small_1", "7:small_0", "5:large_0", "4:large_4"}},
        {"forward an hour", at(12, 34, 56), at(13, 34, 57), {"8:small_7", "2:large_3"}},
        {"back 37 minutes", at(12, 34, 56), at(11, 57, 57), {"8:small_7", "5:large_7", "4:large_5", "2:large_1"}},
        {"across midnight", at(23, 58, 10), at(0, 1, 11), {"8:small_1", "5:large_1", "4:large_0", "2:large_0", "1:"}},
        {"an hour back at night", at(3, 0, 5), at(2, 0, 6), {"8:small_6", "2:large_2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(updateWrites(c.before, c.update), c.writes);
    }
}

// `advanceBusy` covers 12:40:00, so the single update that follows must show 12:40:01 whole.
// Position 2 of a digit pair is its tens, as in the creation test's digit order.
TEST(TimeUpdateTest, TheDisplayFollowsTheTimeThroughMissedTicks) {
    Scenario scenario;
    scenario.platform.setLocalTime(at(12, 39, 58));
    scenario.run([&] {
        scenario.platform.advance(1000);       // 12:39:59
        scenario.platform.advanceBusy(2000);   // busy over 12:40:00: one merged update at 12:40:01
        const std::array<std::string, 8> shown = {"large_1", "large_2", "colon", "large_4",
                                                  "large_0", "colon",   "small_0", "small_1"};
        EXPECT_EQ(slotPictures(scenario), shown);
        EXPECT_EQ(minuteDigits->atConstant(2), 4);
    });
}

// Each case is the flag before the blink, the flag after it and the visibility written. The values
// 0, 2 and -1 each become 1; only 1 becomes 0.
TEST(TimeUpdateTest, BlinkFlipsOnlyTheSecondColon) {
    struct Case {
        std::int32_t before, after, visible;
    };
    const Case cases[] = {{1, 0, 0}, {0, 1, 1}, {2, 1, 1}, {-1, 1, 1}};
    Scenario scenario;
    scenario.run([&] {
        for (const auto& c : cases) {
            colonVisible = c.before;
            const auto from = scenario.kit->writes.size();
            blinkColon();
            EXPECT_EQ(colonVisible, c.after);
            // Exactly one write per blink: the first colon, slot 3, is never touched.
            ASSERT_EQ(scenario.kit->writes.size(), from + 1);
            const auto& w = scenario.kit->writes.back();
            // Slot 6 is the colon between the minutes and the seconds.
            EXPECT_EQ(w.unit, slotRef(6).unit);
            EXPECT_EQ(w.property, kPictureVisible);
            EXPECT_EQ(std::get<std::int32_t>(w.value), c.visible);
        }
    });
}

// The phase counts from the start of the timers: the colon is still shown at 250 ms, hidden at 500
// ms and shown again at 1000 ms. In the loop, step i ends at 1000 + 500·i ms, so the even steps
// show the colon.
TEST(TimeUpdateTest, BlinkPhaseIsTheTimersNotTheSeconds) {
    Scenario scenario;
    scenario.run([&] {
        scenario.platform.advance(250);
        EXPECT_EQ(read(slotRef(6), kPictureVisible), 1);
        scenario.platform.advance(250);  // 500 ms after the timers were started
        EXPECT_EQ(read(slotRef(6), kPictureVisible), 0);
        for (int i = 0; i < 10; ++i) {
            scenario.platform.advance(500);
            EXPECT_EQ(read(slotRef(6), kPictureVisible), i % 2 == 0 ? 1 : 0);
        }
    });
}

}  // namespace
