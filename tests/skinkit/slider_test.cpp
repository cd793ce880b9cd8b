// SliderbarEx: the user's drags, track presses and wheel turns move the position and raise
// `position changed`; the program's writes move it silently; the second band fills the
// track from its top end at the scale of the whole track.
#include <gtest/gtest.h>

#include "tests/skinkit/kit_fixture.h"

namespace skinkit::testing {
namespace {

constexpr std::int32_t kSkin = 10;
constexpr std::int32_t kPicture = 20;
constexpr std::int32_t kSlider = 30;
// The slider as the clock lays it out: 32 x 117 at (5, 30), range 0 .. 320, position 127.
constexpr platform::Rect kBox{5, 30, 32, 117};
constexpr int kMiddleX = 21;  // the middle of the track across
constexpr int kThumbY = 78;   // on the thumb at position 127
constexpr UnitEvent kChanged{kSlider, slider::kEventPositionChanged};
constexpr UnitEvent kMoved{kSlider, slider::kEventMouseMoved};
constexpr Rgba kSecondBandColour{66, 165, 245, 255};

class SliderTest : public KitFixture {
protected:
    void SetUp() override {
        openWindow();
        addSkin(kSkin);
        addPicture(kPicture, {300, 30, 60, 90});
        addSlider(kSlider, kBox);
        showWindow();
    }

    std::int32_t position() { return read(kSlider, slider::kPosition); }

    // Presses on the thumb and forgets the events that led there.
    void grabThumb() {
        pointTo(kMiddleX, kThumbY);
        headless.pressLeft();
        takeEvents();
    }
};

TEST_F(SliderTest, DragToTheTopGivesPositionZero) {
    grabThumb();
    pointTo(kMiddleX, 0);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged, kMoved}));
    headless.releaseLeft();
    for (const auto& e : takeUnitEvents()) EXPECT_NE(e, kChanged);
}

TEST_F(SliderTest, DragToTheBottomHoldsThePositionAtTheMaximum) {
    grabThumb();
    pointTo(kMiddleX, 400);
    EXPECT_EQ(position(), 320);
}

TEST_F(SliderTest, EachDragMoveThatChangesThePositionRaisesOnce) {
    grabThumb();
    pointTo(kMiddleX + 9, kThumbY);  // across the track only
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kMoved}));
    EXPECT_EQ(position(), 127);
    pointTo(kMiddleX + 9, kThumbY - 10);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged, kMoved}));
    const std::int32_t afterFirst = position();
    EXPECT_LT(afterFirst, 127);
    pointTo(kMiddleX, kThumbY - 20);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged, kMoved}));
    EXPECT_LT(position(), afterFirst);
}

TEST_F(SliderTest, AHandlerThatPullsThePositionBackIsSeenByTheNextMove) {
    // As the clock does above 255: every move past the mark raises again.
    on(kSlider, slider::kEventPositionChanged, [this] {
        if (position() > 255) write(kSlider, slider::kPosition, 255);
    });
    grabThumb();
    pointTo(kMiddleX, 140);
    EXPECT_EQ(position(), 255);
    pointTo(kMiddleX, 141);
    EXPECT_EQ(position(), 255);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged, kMoved, kChanged, kMoved}));
}

TEST_F(SliderTest, APressOnTheTrackMovesTheThumbThereAndDrags) {
    pointTo(kMiddleX, 120);
    takeEvents();
    headless.pressLeft();
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged}));
    EXPECT_EQ(position(), 256);  // the thumb's centre under the press
    EXPECT_EQ(lastPressOutcome, rt::PressOutcome::Captured);
    pointTo(kMiddleX, 125);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged, kMoved}));
    EXPECT_GT(position(), 256);
}

TEST_F(SliderTest, WithoutRaiseWhileDraggingTheDragIsReportedOnceAtTheRelease) {
    write(kSlider, slider::kRaiseWhileDragging, 0);
    grabThumb();
    pointTo(kMiddleX, 60);
    pointTo(kMiddleX, 50);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kMoved, kMoved}));
    headless.releaseLeft();
    const auto atRelease = takeUnitEvents();
    ASSERT_FALSE(atRelease.empty());
    EXPECT_EQ(atRelease.front(), kChanged);
}

struct WriteCase {
    std::int32_t written;
    std::int32_t held;
};

class SliderWrite : public SliderTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(SliderWrite, HoldsWithinTheRangeAndRaisesNothing) {
    takeEvents();
    write(kSlider, slider::kPosition, GetParam().written);
    EXPECT_EQ(position(), GetParam().held);
    EXPECT_TRUE(takeEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Positions, SliderWrite,
                         ::testing::Values(WriteCase{200, 200},   // inside the range
                                           WriteCase{400, 320},   // above the maximum
                                           WriteCase{-5, 0},      // below the minimum
                                           WriteCase{255, 255},   // the clock's upper mark
                                           WriteCase{127, 127})); // unchanged

TEST_F(SliderTest, NarrowingTheRangeHoldsThePosition) {
    write(kSlider, slider::kMaximum, 100);
    EXPECT_EQ(position(), 100);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(SliderTest, TheWheelMovesItOnlyWhileItHasTheFocus) {
    pointTo(kMiddleX, 120);
    headless.wheel(-1);
    EXPECT_EQ(position(), 127);

    grabThumb();
    headless.releaseLeft();
    takeEvents();
    headless.wheel(-1);  // towards the user: down the track
    EXPECT_EQ(position(), 128);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged}));
    headless.wheel(3);  // away, by any amount: one step up
    EXPECT_EQ(position(), 127);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{kChanged}));

    // A press on another unit takes the focus away.
    pointTo(330, 60);
    headless.pressLeft();
    headless.releaseLeft();
    takeEvents();
    headless.wheel(-1);
    EXPECT_EQ(position(), 127);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(SliderTest, AWheelStepAtTheEndOfTheRangeRaisesNothing) {
    write(kSlider, slider::kPosition, 320);
    redraw();
    pointTo(kMiddleX, 140);  // on the thumb at the bottom
    headless.pressLeft();
    headless.releaseLeft();
    takeEvents();
    headless.wheel(-1);
    EXPECT_EQ(position(), 320);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(SliderTest, HidingTheSliderTakesItsFocus) {
    grabThumb();
    headless.releaseLeft();
    write(kSlider, slider::kVisible, 0);
    redraw();
    write(kSlider, slider::kVisible, 1);
    redraw();
    takeEvents();
    headless.wheel(-1);
    EXPECT_EQ(position(), 127);
    EXPECT_TRUE(takeEvents().empty());
}

struct BandCase {
    const char* name;
    std::int32_t position;
    std::int32_t secondBandLength;
    int blueFrom, blueTo;        // rows of the slider (its own coordinates) in the band's colour
    int plainFrom, plainTo;      // rows of the track without it
};

class SecondBand : public SliderTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(SecondBand, FillsTheTrackAtTheScaleOfTheWholeTrack) {
    const BandCase& c = GetParam();
    write(kSlider, slider::kPosition, c.position);
    write(kSlider, slider::kSecondBandLength, c.secondBandLength);
    redraw();
    for (int y = c.blueFrom; y <= c.blueTo; ++y) {
        EXPECT_EQ(pixel(kMiddleX, kBox.top + y), premultiplied(kSecondBandColour)) << "row " << y;
    }
    for (int y = c.plainFrom; y <= c.plainTo; ++y) {
        EXPECT_NE(pixel(kMiddleX, kBox.top + y), premultiplied(kSecondBandColour)) << "row " << y;
    }
}

// The thumb's centre runs from row 6 (position 0) to row 111 (position 320).
INSTANTIATE_TEST_SUITE_P(
    Lengths, SecondBand,
    ::testing::Values(
        BandCase{"as_long_as_the_position", 127, 127, 3, 40, 56, 110},  // from the top down to the thumb
        BandCase{"half_the_range", 0, 160, 13, 57, 60, 110},            // to the middle of the track
        BandCase{"the_whole_range", 0, 320, 13, 113, 0, -1},            // to the bottom end
        BandCase{"empty", 200, 0, 0, -1, 3, 60}),                       // no band at all
    [](const ::testing::TestParamInfo<BandCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace skinkit::testing
