// Redraws compose only what changed; the frame built from those parts equals one composed
// whole.
#include <gtest/gtest.h>

#include "platform/rect_ops.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

std::vector<std::uint32_t> framePixels(const platform::headless::HeadlessWindow& window) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < window.frameHeight(); ++y) {
        for (int x = 0; x < window.frameWidth(); ++x) pixels.push_back(window.pixel(x, y));
    }
    return pixels;
}

TEST(PartialRedrawTest, ABlinkRedrawsTheColonAndASecondItsDigit) {
    Scenario scenario;
    scenario.run([&] {
        scenario.platform.advance(520);  // the first blink and its redraw
        EXPECT_EQ(scenario.window().lastDamage(), rectOf(slotRef(6)));
        scenario.platform.advance(500);  // the colon back and the units of the second, one tick
        EXPECT_EQ(scenario.window().lastDamage(), platform::bounding(rectOf(slotRef(6)), rectOf(slotRef(8))));
    });
}

TEST(PartialRedrawTest, PiecedTogetherFramesEqualAFrameComposedWhole) {
    // Run through a change of the window's size and of the minute; then compare with a clock
    // created at the end state, whose frame was composed whole but for the colon.
    Scenario pieced;
    std::vector<std::uint32_t> piecedPixels;
    pieced.platform.setLocalTime({2026, 12, 14, 12, 39, 57});
    pieced.run([&] {
        rt::moveControl(kWindowSelf, rt::UnitType::Window, std::nullopt, std::nullopt, 500, 200);
        pieced.platform.advance(20);
        rt::moveControl(kWindowSelf, rt::UnitType::Window, std::nullopt, std::nullopt, 410, 150);
        pieced.platform.advance(3520);  // 12:40:00; the seventh blink hid the colon, and its redraw
        piecedPixels = framePixels(pieced.window());
    });
    Scenario whole;
    whole.platform.setLocalTime({2026, 12, 14, 12, 40, 0});
    whole.run([&] {
        whole.platform.advance(520);  // the colon hidden; the redraw after the blink
        EXPECT_EQ(framePixels(whole.window()), piecedPixels);
    });
}

}  // namespace
