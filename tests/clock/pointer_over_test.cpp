// The pointer-over test: the cursor against a unit's window rectangle on the screen.
#include <gtest/gtest.h>

#include "clock/pointer_over.h"
#include "runtime/runtime_core.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

TEST(PointerOverTest, TheSliderRectangleWithItsRightAndBottomEdgesIncluded) {
    Scenario scenario;
    scenario.run([&] {
        scenario.window().systemSetRect({100, 200, 410, 150});
        // The slider stands hidden at (5, 30), 32 x 117: its rectangle still counts.
        ASSERT_EQ(rectOf(kOpacitySlider), (platform::Rect{5, 30, 32, 117}));
        ASSERT_EQ(read(kOpacitySlider, kSliderVisible), 0);
        RectRecord* rect = windowRectOf(rt::windowHandle(kOpacitySlider, rt::UnitType::SliderbarEx));
        EXPECT_EQ(rect->left, 105);
        EXPECT_EQ(rect->top, 230);
        EXPECT_EQ(rect->right, 137);
        EXPECT_EQ(rect->bottom, 347);
        rt::freeMemory(rect);

        struct Case {
            platform::Point cursor;
            bool inside;
        };
        const Case cases[] = {
            {{105, 230}, true},   // top-left corner
            {{137, 347}, true},   // right and bottom: one past the slider, still inside
            {{137, 230}, true},
            {{104, 300}, false},  // one left of it
            {{138, 300}, false},  // two right of it
            {{120, 229}, false},  // above
            {{120, 348}, false},  // below the bottom edge
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.cursor.x << ", " << c.cursor.y);
            scenario.platform.moveCursor(c.cursor);
            EXPECT_EQ(isPointerOverUnit(kOpacitySlider, rt::UnitType::SliderbarEx), c.inside);
        }
    });
}

TEST(PointerOverTest, HoveringForLongLeavesNoRectangleBehind) {
    Scenario scenario;
    scenario.run([&] {
        const platform::Rect w = scenario.window().rect();
        const platform::Point skin{w.left + 200, w.top + 135};
        const platform::Point icon{w.left + 20, w.top + 130};
        const platform::Point slot3{w.left + 160, w.top + 75};
        const platform::Point away{w.left - 50, w.top - 50};
        rt::Runtime& runtime = rt::Runtime::current();
        for (int round = 0; round < 500; ++round) {
            for (const auto point : {skin, icon, skin, slot3, skin, away}) {
                scenario.platform.moveCursor(point);
                scenario.platform.advance(20);
            }
        }
        EXPECT_EQ(runtime.liveBlocks(), 4u);  // the globals, nothing else
        EXPECT_EQ(runtime.dllLookups(), 1u);  // bound by the first test, kept since
    });
}

}  // namespace
