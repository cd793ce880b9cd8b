#include "platform/timer_grid.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TimerGrid, NextDueKeepsThePhaseAndSkipsWhatWasMissed) {
    struct Case {
        std::int64_t due, now, period, next;
    };
    const Case cases[] = {
        {1000, 1000, 500, 1500},  // on time
        {1000, 1003, 500, 1500},  // a little late: the phase stays
        {1000, 1499, 500, 1500},
        {1000, 1500, 500, 2000},  // exactly one period late: that expiry merges into this one
        {1000, 3740, 500, 4000},  // busy for five periods: one call now, the next on the grid
        {1000, 900, 500, 1500},   // dispatched early (clock granularity): the next one after due
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextDueAfter(c.due, c.now, c.period), c.next) << c.due << " " << c.now;
    }
}

}  // namespace
}  // namespace platform
