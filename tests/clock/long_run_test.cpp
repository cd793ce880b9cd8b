// A long stretch of ticking on virtual time: the display is right at every update, and
// nothing accumulates.
#include <gtest/gtest.h>
#include <malloc.h>

#include "runtime/runtime_core.h"
#include "tests/support/clock_view.h"
#include "tests/support/expected_display.h"

namespace {

using namespace testing_support;
using namespace clock_app;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsMeasurable = false;  // the sanitizer's allocator keeps its own books
#else
constexpr bool kHeapIsMeasurable = true;
#endif

TEST(LongRunTest, TwentyMinutesAcrossAnHourAndMidnight) {
    // Both starts reach a new hour within 1200 s: 12:50:03 crosses into 13:00, and 23:50:03
    // crosses midnight.
    for (const platform::LocalTime start : {platform::LocalTime{2026, 12, 14, 12, 50, 3},
                                            platform::LocalTime{2026, 12, 14, 23, 50, 3}}) {
        Scenario scenario;
        scenario.platform.setLocalTime(start);
        scenario.run([&] {
            std::size_t heapAfterWarmUp = 0;
            // shown starts from what is on screen and is then updated only from logged writes.
            // Clearing the log each second means each write is parsed once.
            std::array<std::string, 8> shown = slotPictures(scenario);
            scenario.kit->writes.clear();
            for (int second = 1; second <= 20 * 60; ++second) {
                scenario.platform.advance(1000);
                for (const auto& write : pictureWritesSince(scenario, 0)) {
                    const auto colon = write.find(':');
                    // A write reads "slot:picture", where slot counts from 1.
                    shown[std::stoul(write.substr(0, colon)) - 1] = write.substr(colon + 1);
                }
                scenario.kit->writes.clear();  // keeps its capacity: the log does not grow
                ASSERT_EQ(shown, expectedSlots(scenario.platform.localTime()));
                const auto now = scenario.platform.localTime();
                // Element 2 is read as the tens and element 1 as the units, and their value must
                // match the platform's time.
                ASSERT_EQ(hourDigits->atConstant(2) * 10 + hourDigits->atConstant(1), now.hour);
                ASSERT_EQ(minuteDigits->atConstant(2) * 10 + minuteDigits->atConstant(1), now.minute);
                ASSERT_EQ(secondDigits->atConstant(2) * 10 + secondDigits->atConstant(1), now.second);
                ASSERT_EQ(rt::Runtime::current().liveBlocks(), 4u);  // the globals, nothing else
                // The baseline is taken after the first minute, so allocations made while warming
                // up do not count. The end may exceed it by 4096 bytes at most.
                if (second == 60) heapAfterWarmUp = mallinfo2().uordblks;
            }
            if (kHeapIsMeasurable) {
                EXPECT_LE(mallinfo2().uordblks, heapAfterWarmUp + 4096);
            }
        });
    }
}

}  // namespace
