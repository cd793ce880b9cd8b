// Moving the clock by dragging its skin: a press becomes a system move once the pointer has
// travelled a few pixels with the left button held, wherever that travel ends; a press and
// release in place stays a click.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;

// On the skin 8 px above the bottom edge of the 410 x 150 window at (760, 402): clear of the
// resize band and of the digits.
constexpr platform::Point kOnSkin{760 + 200, 402 + 150 - 8};

struct DragCase {
    const char* what;
    std::function<void(platform::headless::HeadlessPlatform&)> path;
    bool moves;
};

TEST(WindowDragTest, APressBecomesAMoveOnlyOnceItHasTravelled) {
    const DragCase cases[] = {
        {"first motion already 120 px below, outside the window",
         [](auto& p) {
             p.pressLeft();
             p.moveCursor({kOnSkin.x, kOnSkin.y + 120});
         },
         true},
        {"a motion inside past the threshold",
         [](auto& p) {
             p.pressLeft();
             p.moveCursor({kOnSkin.x + 4, kOnSkin.y});
         },
         true},
        {"a motion inside short of the threshold", [](auto& p) {
             p.pressLeft();
             p.moveCursor({kOnSkin.x + 3, kOnSkin.y - 3});
         },
         false},
        {"a click", [](auto& p) {
             p.pressLeft();
             p.releaseLeft();
             p.moveCursor({kOnSkin.x, kOnSkin.y + 120});
         },
         false},
        {"a double-click", [](auto& p) {
             p.doubleClickLeft();
             p.moveCursor({kOnSkin.x, kOnSkin.y + 120});
         },
         false},
        {"out with the button up, then pressed elsewhere",
         [](auto& p) {
             p.moveCursor({kOnSkin.x, kOnSkin.y + 120});
             p.pressLeft();
             p.moveCursor({kOnSkin.x, kOnSkin.y + 200});
         },
         false},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario scenario;
        scenario.run([&] {
            scenario.platform.moveCursor(kOnSkin);
            scenario.platform.settle();
            c.path(scenario.platform);
            EXPECT_EQ(scenario.window().moving(), c.moves);
            scenario.platform.releaseLeft();
        });
    }
}

TEST(WindowDragTest, AFastDragMovesTheWindowByThePointersTravel) {
    Scenario scenario;
    scenario.run([&] {
        scenario.platform.moveCursor(kOnSkin);
        scenario.platform.pressLeft();
        scenario.platform.moveCursor({kOnSkin.x, kOnSkin.y + 120});  // the leave, then this move
        scenario.platform.moveCursor({kOnSkin.x + 40, kOnSkin.y + 160});
        scenario.platform.releaseLeft();
        EXPECT_FALSE(scenario.window().moving());
        const platform::Rect r = scenario.window().rect();
        EXPECT_EQ((platform::Point{r.left, r.top}), (platform::Point{800, 562}));
    });
}

}  // namespace
