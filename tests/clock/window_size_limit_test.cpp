// The clock's window never grows past the work area of the monitor it is on (its skin layer
// stores no maximum of its own) nor shrinks below 410 x 150, whoever asks: another client, the
// program, a resize drag.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;
using platform::headless::Monitor;

// A panel along the bottom of the primary monitor; a larger monitor to its right with a top bar.
const std::vector<Monitor> kMonitors{
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
    {{1920, 0, 2560, 1440}, {1920, 24, 2560, 1416}, false},
};
// The primary monitor's work area is its 1080 height less the 40 px panel.
constexpr platform::Size kPrimaryWorkArea{1920, 1040};

// The fixture sets the monitors in its constructor, before any test calls `scenario.run`. The
// case-driven tests below build a fresh `Scenario` per case and set the monitors again on it.
class WindowSizeLimitTest : public ::testing::Test {
protected:
    WindowSizeLimitTest() { scenario.platform.setMonitors(kMonitors); }
    // The window's logical size as it stands, whether or not a frame has been presented at that
    // size.
    platform::Size windowSize() {
        const platform::Rect r = scenario.window().rect();
        return {r.width, r.height};
    }
    // The size of the last presented frame, which lags `windowSize` until a redraw.
    platform::Size frameSize() { return {scenario.window().frameWidth(), scenario.window().frameHeight()}; }
    Scenario scenario;
};

TEST_F(WindowSizeLimitTest, TheHintsHoldTheMinimumAndTheWorkAreaOfTheMonitor) {
    scenario.run([&] {
        EXPECT_EQ(scenario.window().minimumSize(), (platform::Size{410, 150}));
        EXPECT_EQ(scenario.window().maximumSize(), kPrimaryWorkArea);
    });
}

struct GrowCase {
    const char* who;
    std::function<void(Scenario&)> ask;
};

TEST_F(WindowSizeLimitTest, NoRequestMakesTheWindowLargerThanTheWorkArea) {
    const GrowCase cases[] = {
        {"another client, no window manager to keep the hints",
         [](Scenario& s) {
             const platform::Rect w = s.window().rect();
             // `systemSetRect` changes the window directly, with no manager to keep the hints, so
             // any limit seen after it comes from the clock itself.
             s.window().systemSetRect({w.left, w.top, 16384, 16384});
         }},
        {"the program's own writes",
         [](Scenario&) {
             write(kWindowSelf, kWidth, 16384);
             write(kWindowSelf, kHeight, 16384);
         }},
        {"a resize drag of the bottom-right corner far past the screen",
         [](Scenario& s) {
             const platform::Rect w = s.window().rect();
             // 2 px inside the bottom-right corner, where a press starts a resize drag.
             s.platform.moveCursor({w.left + w.width - 2, w.top + w.height - 2});
             s.platform.pressLeft();
             s.platform.moveCursor({w.left + 16384, w.top + 16384});
             s.platform.releaseLeft();
         }},
    };
    for (const auto& c : cases) {
        Scenario run;
        run.platform.setMonitors(kMonitors);
        run.run([&] {
            c.ask(run);
            // The redraws after the request must not bring the oversized size back.
            run.platform.advance(100);  // redraw ticks included
            const platform::Rect w = run.window().rect();
            EXPECT_LE(w.width, kPrimaryWorkArea.width) << c.who;
            EXPECT_LE(w.height, kPrimaryWorkArea.height) << c.who;
            // The program, the frame and the window agree on the held size.
            EXPECT_EQ(read(kWindowSelf, kWidth), w.width) << c.who;
            EXPECT_EQ(read(kWindowSelf, kHeight), w.height) << c.who;
            EXPECT_EQ(run.window().frameWidth(), w.width) << c.who;
            EXPECT_EQ(run.window().frameHeight(), w.height) << c.who;
        });
    }
}

TEST_F(WindowSizeLimitTest, NoRequestMakesTheWindowSmallerThanTheMinimum) {
    const GrowCase cases[] = {
        {"another client, no window manager to keep the hints",
         [](Scenario& s) {
             const platform::Rect w = s.window().rect();
             s.window().systemSetRect({w.left, w.top, 100, 50});
         }},
        {"another client, after the window was held at the maximum",
         [](Scenario& s) {
             const platform::Rect w = s.window().rect();
             s.window().systemSetRect({w.left, w.top, 16384, 16384});
             s.platform.advance(100);
             s.window().systemSetRect({w.left, w.top, 100, 50});
         }},
        {"only one side too small",
         [](Scenario& s) {
             const platform::Rect w = s.window().rect();
             s.window().systemSetRect({w.left, w.top, 100, 150});
         }},
        {"the program's own writes",
         [](Scenario&) {
             write(kWindowSelf, kWidth, 100);
             write(kWindowSelf, kHeight, 50);
         }},
    };
    for (const auto& c : cases) {
        Scenario run;
        run.platform.setMonitors(kMonitors);
        run.run([&] {
            // The origin is taken before the request, because the clamped window must keep its
            // top-left corner.
            const platform::Point origin{run.window().rect().left, run.window().rect().top};
            c.ask(run);
            run.platform.advance(100);  // redraw ticks included
            EXPECT_EQ(run.window().rect(), (platform::Rect{origin.x, origin.y, 410, 150})) << c.who;
            EXPECT_EQ(read(kWindowSelf, kWidth), 410) << c.who;
            EXPECT_EQ(read(kWindowSelf, kHeight), 150) << c.who;
            EXPECT_EQ(run.window().frameWidth(), 410) << c.who;
            EXPECT_EQ(run.window().frameHeight(), 150) << c.who;
            // The digit block laid out for 410 x 150, as when the clock first shows.
            EXPECT_EQ(rectOf(slotRef(1)), (platform::Rect{205 - 170, 75 - 45, 60, 90})) << c.who;
        });
    }
}

TEST_F(WindowSizeLimitTest, TheHeldSizeIsTheWorkAreaAndTheLayoutFollowsIt) {
    scenario.run([&] {
        const platform::Rect w = scenario.window().rect();
        scenario.window().systemSetRect({w.left, w.top, 16384, 16384});
        // The rectangle is clamped right away, but the frame reaches the new size only after the
        // redraw.
        EXPECT_EQ(windowSize(), kPrimaryWorkArea);
        scenario.platform.advance(100);
        EXPECT_EQ(frameSize(), kPrimaryWorkArea);
        // The digit block centred in 1920 x 1040.
        EXPECT_EQ(rectOf(slotRef(1)), (platform::Rect{1920 / 2 - 170, 1040 / 2 - 45, 60, 90}));
    });
}

TEST_F(WindowSizeLimitTest, OnTheOtherMonitorItsWorkAreaIsTheLimit) {
    scenario.run([&] {
        // x = 2000 lies on the second monitor, which spans x 1920 to 4480, so that monitor's 2560
        // x 1416 work area applies.
        scenario.window().systemSetRect({2000, 100, 16384, 16384});
        EXPECT_EQ(windowSize(), (platform::Size{2560, 1416}));
        EXPECT_EQ(scenario.window().maximumSize(), (platform::Size{2560, 1416}));
    });
}

TEST_F(WindowSizeLimitTest, ASizeWithinTheWorkAreaIsKeptAsAsked) {
    scenario.run([&] {
        const platform::Rect w = scenario.window().rect();
        scenario.window().systemSetRect({w.left, w.top, 1920, 1040});
        EXPECT_EQ(windowSize(), kPrimaryWorkArea);
        // A shrink from the maximum to 700 x 300 is kept exactly, since it lies within both
        // limits.
        scenario.window().systemSetRect({w.left, w.top, 700, 300});
        EXPECT_EQ(windowSize(), (platform::Size{700, 300}));
    });
}

}  // namespace
