// A new system time zone while the clock runs: the display follows at the next update, as
// after any other change of the local time, and not before.
#include <gtest/gtest.h>

#include "tests/support/clock_view.h"
#include "tests/support/expected_display.h"

namespace {

using namespace testing_support;

TEST(TimeZoneTest, TheDisplayFollowsANewZoneAtTheNextUpdate) {
    struct Case {
        const char* what;
        std::int64_t fromOffset, toOffset;  // seconds east of UTC
        platform::LocalTime start;
        platform::LocalTime afterUpdate;  // one second after the change, in the new zone
    };
    const Case cases[] = {
        {"an hour east", 0, 3600, {2026, 12, 14, 12, 34, 56}, {2026, 12, 14, 13, 34, 58}},
        {"half an hour west", 3600, 1800, {2026, 12, 14, 12, 34, 56}, {2026, 12, 14, 12, 4, 58}},
        {"a quarter hour off the hour", 0, 5 * 3600 + 45 * 60, {2026, 12, 14, 9, 10, 11}, {2026, 12, 14, 14, 55, 13}},
        {"back over midnight", 9 * 3600, -5 * 3600, {2026, 12, 14, 8, 0, 0}, {2026, 12, 13, 18, 0, 2}},
        {"forward over midnight", -10 * 3600, 14 * 3600, {2026, 12, 31, 23, 59, 30}, {2027, 1, 1, 23, 59, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario scenario;
        scenario.platform.setZoneOffset(c.fromOffset);
        scenario.platform.setLocalTime(c.start);
        scenario.run([&] {
            scenario.platform.advance(1000);
            const auto before = slotPictures(scenario);
            ASSERT_EQ(before, expectedSlots(scenario.platform.localTime()));

            scenario.platform.setZoneOffset(c.toOffset);
            scenario.platform.advance(999);  // no update yet: nothing moves on its own
            EXPECT_EQ(slotPictures(scenario), before);

            scenario.platform.advance(1);  // the update
            const auto now = scenario.platform.localTime();
            EXPECT_EQ(std::tie(now.year, now.month, now.day, now.hour, now.minute, now.second),
                      std::tie(c.afterUpdate.year, c.afterUpdate.month, c.afterUpdate.day, c.afterUpdate.hour,
                               c.afterUpdate.minute, c.afterUpdate.second));
            EXPECT_EQ(slotPictures(scenario), expectedSlots(c.afterUpdate));
            EXPECT_EQ(rt::hourOf(clock_app::currentTimeValue), c.afterUpdate.hour);
        });
    }
}

}  // namespace
