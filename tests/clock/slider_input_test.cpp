// The opacity slider under the pointer and the wheel, through the kit.
#include <gtest/gtest.h>

#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

class SliderInputTest : public ::testing::Test {
protected:
    // Runs the clock with the slider shown (the hover handlers would show it).
    void run(std::function<void()> body) {
        scenario.run([&] {
            write(kOpacitySlider, kSliderVisible, 1);
            scenario.platform.advance(20);
            body();
        });
    }
    // A point of the slider's centre line, `along` pixels below its top, in screen coordinates.
    platform::Point onSlider(int along) {
        const platform::Rect w = scenario.window().rect();
        const platform::Rect s = rectOf(kOpacitySlider);
        return {w.left + s.left + s.width / 2, w.top + s.top + along};
    }
    // Where the thumb of this position lies: the thumb's centre travels the box less half a
    // thumb at each end.
    platform::Point thumbOf(int position) {
        const platform::Rect s = rectOf(kOpacitySlider);
        const double travel = s.height - 12;
        return onSlider(static_cast<int>(6 + travel * position / 320.0 + 0.5));
    }
    // How often the slider's handler ran: it writes the skin's opacity every time.
    long handlerRuns() const {
        long runs = 0;
        for (const auto& w : scenario.kit->writes) runs += w.unit == kSkinLayer.unit && w.property == kSkinOpacity;
        return runs;
    }
    void expectState(int position, int band, int opacity) {
        EXPECT_EQ(read(kOpacitySlider, kSliderPosition), position);
        EXPECT_EQ(read(kOpacitySlider, kSecondBandLength), band);
        EXPECT_EQ(read(kSkinLayer, kSkinOpacity), opacity);
    }
    Scenario scenario;
};

TEST_F(SliderInputTest, DragToTheTopMakesTheSkinOpaque) {
    run([&] {
        scenario.platform.moveCursor(thumbOf(127));
        scenario.platform.pressLeft();
        scenario.platform.moveCursor(onSlider(20));
        scenario.platform.moveCursor(onSlider(-40));  // beyond the end: held at the minimum
        scenario.platform.releaseLeft();
        expectState(0, 0, 255);
    });
}

TEST_F(SliderInputTest, DragPastTheMarkStopsAt255WithTheBand) {
    run([&] {
        scenario.platform.moveCursor(thumbOf(127));
        scenario.platform.pressLeft();
        scenario.platform.moveCursor(onSlider(200));
        expectState(255, 255, 0);  // pulled back during the drag, before the release
        scenario.platform.releaseLeft();
        expectState(255, 255, 0);
    });
}

TEST_F(SliderInputTest, TrackPressPastTheMarkFromTheMiddle) {
    run([&] {
        const auto before = handlerRuns();
        scenario.platform.moveCursor(onSlider(rectOf(kOpacitySlider).height - 3));
        scenario.platform.pressLeft();
        EXPECT_EQ(handlerRuns(), before + 1);
        expectState(255, 255, 0);
        scenario.platform.releaseLeft();
        EXPECT_EQ(handlerRuns(), before + 1);  // nothing more on release
    });
}

TEST_F(SliderInputTest, WheelNeedsTheFocusAndStepsOnePosition) {
    run([&] {
        scenario.platform.moveCursor(thumbOf(127));
        const auto before = handlerRuns();
        scenario.platform.wheel(-1);  // no focus yet: nothing
        EXPECT_EQ(handlerRuns(), before);
        scenario.platform.pressLeft();  // on the thumb: focus, no change, no event
        scenario.platform.releaseLeft();
        EXPECT_EQ(handlerRuns(), before);
        scenario.platform.wheel(-1);  // towards the user: down the track
        expectState(128, 128, 127);
        scenario.platform.wheel(3);  // away: one step up, whatever the amount
        expectState(127, 127, 128);

        write(kOpacitySlider, kSliderPosition, 255);
        write(kOpacitySlider, kSecondBandLength, 255);
        scenario.platform.wheel(-1);  // 256, pulled back
        expectState(255, 255, 0);
    });
}

TEST_F(SliderInputTest, AMoveThatKeepsThePositionRunsNothing) {
    run([&] {
        scenario.platform.moveCursor(thumbOf(127));
        scenario.platform.pressLeft();
        const auto before = handlerRuns();
        const platform::Point p = thumbOf(127);
        scenario.platform.moveCursor({p.x + 3, p.y});  // across the track only
        EXPECT_EQ(handlerRuns(), before);
        scenario.platform.releaseLeft();
    });
}

TEST_F(SliderInputTest, SecondBandFillsTheTrackDownToTheThumb) {
    run([&] {
        const platform::Rect s = rectOf(kOpacitySlider);
        const int x = s.left + s.width / 2;
        auto& window = scenario.window();
        const int thumbCentre = s.top + 6 + (s.height - 12) * 127 / 320;
        const std::uint32_t aboveThumb = window.pixel(x, s.top + 10);
        const std::uint32_t belowThumb = window.pixel(x, thumbCentre + 20);
        EXPECT_NE(aboveThumb, belowThumb);
        // Moved to the top, the band is gone: the track looks the same above and below where
        // the thumb was (both within the first band, which runs to the 255 mark).
        write(kOpacitySlider, kSliderPosition, 0);
        write(kOpacitySlider, kSecondBandLength, 0);
        scenario.platform.advance(20);
        EXPECT_EQ(window.pixel(x, s.top + 20), window.pixel(x, s.top + 60));
    });
}

}  // namespace
