// The layout on every size change.
#include <gtest/gtest.h>

#include "clock/layout.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

// Passing nullopt for left and top keeps the window's position, so only its size changes. The
// layout then runs on that size change.
void resizeTo(int width, int height) {
    rt::moveControl(kWindowSelf, rt::UnitType::Window, std::nullopt, std::nullopt, width, height);
}

TEST(LayoutTest, WorkedExampleAt410x150AndASecondRunMovesNothing) {
    Scenario scenario;
    scenario.run([&] {
        // At 410 x 150 the large digits are 60 wide and placed 55 apart. The colons are 30 wide.
        // Slots 7 and 8 are 30 x 50, with their top at 60 rather than 30.
        const std::array<platform::Rect, 8> slots = {{{35, 30, 60, 90},
                                                      {90, 30, 60, 90},
                                                      {145, 30, 30, 90},
                                                      {175, 30, 60, 90},
                                                      {230, 30, 60, 90},
                                                      {285, 30, 30, 90},
                                                      {315, 60, 30, 50},
                                                      {345, 60, 30, 50}}};
        // k counts slots from 1, and the array index is k - 1.
        for (std::int32_t k = 1; k <= 8; ++k) EXPECT_EQ(rectOf(slotRef(k)), slots[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(rectOf(kSettingsIcon), (platform::Rect{10, 120, 20, 20}));
        EXPECT_EQ(rectOf(kOpacitySlider), (platform::Rect{5, 30, 32, 117}));
        // A second layout at an unchanged size must add no entry to the kit's move log.
        const auto moves = scenario.kit->moves.size();
        layoutClock();
        EXPECT_EQ(scenario.kit->moves.size(), moves);
    });
}

TEST(LayoutTest, HalvesAreTruncatedAndTheIconKeepsToTheBottom) {
    Scenario scenario;
    scenario.run([&] {
        // One extra pixel in each direction gives a half of 0.5, which is truncated, so slot 1
        // stays at (35, 30). At 600 x 250, slot 1 moves by (600 - 410) / 2 = 95 and (250 - 150) /
        // 2 = 50. The icon's top moves to 250 - 30 = 220.
        resizeTo(411, 151);
        EXPECT_EQ(rectOf(slotRef(1)), (platform::Rect{35, 30, 60, 90}));
        resizeTo(600, 250);
        EXPECT_EQ(rectOf(slotRef(1)), (platform::Rect{130, 80, 60, 90}));
        EXPECT_EQ(rectOf(slotRef(8)), (platform::Rect{440, 110, 30, 50}));
        EXPECT_EQ(rectOf(kSettingsIcon), (platform::Rect{10, 220, 20, 20}));
        // The template stays hidden where the form put it.
        EXPECT_EQ(rectOf(kDigitTemplate), (platform::Rect{16, 24, 60, 90}));
    });
}

// The rows run in turn in one Scenario. The slider's bottom is always 3 above the window's bottom.
// Its height stays capped at 160 from a window height of 191 on, and its top returns to 30 when
// the window shrinks back to 150.
TEST(LayoutTest, SliderFollowsTheLeftEdgeAtEveryHeight) {
    struct Row {
        int height;
        int top;
        int sliderHeight;
    };
    // Each row runs after the one before it.
    const Row rows[] = {
        {150, 30, 117},
        {190, 30, 157},
        {191, 28, 160},  // the bottom 3 above the window's, also right after a short window
        {192, 29, 160},
        {150, 30, 117},
        {250, 87, 160},
        {251, 88, 160},
    };
    Scenario scenario;
    scenario.run([&] {
        for (const auto& row : rows) {
            resizeTo(410, row.height);
            const platform::Rect slider = rectOf(kOpacitySlider);
            EXPECT_EQ(slider, (platform::Rect{5, row.top, 32, row.sliderHeight})) << "height " << row.height;
            EXPECT_EQ(slider.top + slider.height, row.height - 3) << "height " << row.height;
        }
    });
}

TEST(LayoutTest, AUserResizeLaysTheClockOutAgain) {
    Scenario scenario;
    scenario.run([&] {
        const platform::Rect w = scenario.window().rect();
        // systemSetRect resizes the window the way a user would. At 700 x 300, slot 1 sits at 35 +
        // 145 and 30 + 75, and the slider's top is 300 - 3 - 160 = 137.
        scenario.window().systemSetRect({w.left, w.top, 700, 300});
        EXPECT_EQ(rectOf(slotRef(1)), (platform::Rect{180, 105, 60, 90}));
        EXPECT_EQ(rectOf(kOpacitySlider), (platform::Rect{5, 137, 32, 160}));
    });
}

}  // namespace
