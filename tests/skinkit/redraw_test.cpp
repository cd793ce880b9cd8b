// The redraw tick: a change arms one 20 ms timer, the tick composes and presents and the
// timer stops again, so an unchanged window keeps no timer at all.
#include <gtest/gtest.h>

#include "tests/skinkit/kit_fixture.h"

namespace skinkit::testing {
namespace {

constexpr std::int32_t kSkin = 10;
constexpr std::int32_t kPicture = 20;
constexpr Rgba kWhite{255, 255, 255, 255};

class RedrawTest : public KitFixture {
protected:
    void SetUp() override {
        openWindow();
        addSkin(kSkin, {{skin::kControlButtonMaterial, std::vector<rt::Bytes>{}}});
        addPicture(kPicture, {50, 30, 60, 90}, {{picture_box::kPicture, solidPng(6, 9, kWhite)}});
        showWindow();
    }
    std::size_t timers() const { return headless.activeTimerCount(); }
};

TEST_F(RedrawTest, TheFirstFrameIsPresentedWhenTheWindowShows) {
    EXPECT_EQ(window().presentCount(), 1);
    EXPECT_EQ(window().frameWidth(), 410);
    EXPECT_EQ(pixel(80, 75), premultiplied(kWhite));
    EXPECT_EQ(timers(), 0u);
}

TEST_F(RedrawTest, AChangeArmsOneTimerAndTheTickDisarmsIt) {
    write(kSkin, skin::kOpacity, 128);
    EXPECT_EQ(timers(), 1u);
    write(kPicture, picture_box::kOpacity, 100);
    kit->unitMoved(kWindow, kPicture, {60, 30, 60, 90});
    write(kPicture, picture_box::kVisible, 0);
    EXPECT_EQ(timers(), 1u);
    headless.advance(19);
    EXPECT_EQ(window().presentCount(), 1);
    headless.advance(1);
    EXPECT_EQ(window().presentCount(), 2);
    EXPECT_EQ(timers(), 0u);
    headless.advance(1000);
    EXPECT_EQ(window().presentCount(), 2);
}

struct NoChangeCase {
    const char* name;
    std::int32_t unit;
    std::int32_t property;
    std::int32_t value;  // what the unit already holds
};

class WriteWithoutChange : public RedrawTest, public ::testing::WithParamInterface<NoChangeCase> {};

TEST_P(WriteWithoutChange, ArmsNoTimer) {
    write(GetParam().unit, GetParam().property, GetParam().value);
    EXPECT_EQ(timers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WriteWithoutChange,
    ::testing::Values(NoChangeCase{"skin_opacity", kSkin, skin::kOpacity, 255},
                      NoChangeCase{"strip_off", kSkin, skin::kShowControlButtons, 0},
                      NoChangeCase{"picture_visible", kPicture, picture_box::kVisible, 1},
                      NoChangeCase{"picture_opacity_stored_as_255", kPicture, picture_box::kOpacity, 300},
                      NoChangeCase{"drag_mode", kSkin, skin::kDragMode, 0}),  // no look of its own
    [](const ::testing::TestParamInfo<NoChangeCase>& param) { return std::string(param.param.name); });

TEST_F(RedrawTest, PointerMovesWakeTheTickOnlyForTheCloseButton) {
    pointTo(200, 75);
    pointTo(80, 75);
    pointTo(200, 80);
    EXPECT_EQ(timers(), 0u);
    write(kSkin, skin::kShowControlButtons, 1);
    redraw();
    EXPECT_EQ(timers(), 0u);
    pointTo(384, 12);  // onto the close button: its look changes
    EXPECT_EQ(timers(), 1u);
}

TEST_F(RedrawTest, AWrittenVisibleIsDrawnFromTheNextTick) {
    write(kPicture, picture_box::kVisible, 0);
    EXPECT_EQ(pixel(80, 75), premultiplied(kWhite));
    redraw();
    EXPECT_NE(pixel(80, 75), premultiplied(kWhite));
    // Shown and hidden again before the tick: the last write counts.
    write(kPicture, picture_box::kVisible, 1);
    write(kPicture, picture_box::kVisible, 0);
    redraw();
    EXPECT_NE(pixel(80, 75), premultiplied(kWhite));
    EXPECT_EQ(read(kPicture, picture_box::kVisible), 0);
}

TEST_F(RedrawTest, TheEndOfTheProgramStopsTheTimer) {
    write(kSkin, skin::kOpacity, 10);
    ASSERT_EQ(timers(), 1u);
    kit->programEnds();
    EXPECT_EQ(timers(), 0u);
    headless.advance(100);
    EXPECT_EQ(window().presentCount(), 1);
}

TEST_F(RedrawTest, ADestroyedWindowKeepsNoTimerAndIgnoresLaterCalls) {
    write(kSkin, skin::kOpacity, 10);
    kit->windowDestroyed(kWindow);
    EXPECT_EQ(timers(), 0u);
    write(kSkin, skin::kOpacity, 20);
    EXPECT_EQ(read(kSkin, skin::kOpacity), 0);
    EXPECT_EQ(timers(), 0u);
}

TEST_F(RedrawTest, UnknownWindowsAndUnitsAreIgnored) {
    kit->writeProperty(99, kSkin, skin::kOpacity, 3);
    kit->writeProperty(kWindow, 99, skin::kOpacity, 3);
    kit->createUnit(99, 1, rt::UnitType::PictureEx, {0, 0, 1, 1}, {});
    kit->createUnit(kWindow, 2, rt::UnitType::Timer, {0, 0, 1, 1}, {});
    EXPECT_EQ(kit->readProperty(99, kSkin, skin::kOpacity), 0);
    EXPECT_EQ(read(99, picture_box::kOpacity), 0);
    EXPECT_EQ(timers(), 0u);
}

TEST_F(RedrawTest, AValueOfTheWrongKindIsIgnored) {
    write(kPicture, picture_box::kOpacity, rt::Bytes{1, 2});
    write(kPicture, picture_box::kPicture, 5);
    EXPECT_EQ(read(kPicture, picture_box::kOpacity), 255);
    redraw();
    EXPECT_EQ(pixel(80, 75), premultiplied(kWhite));
}

}  // namespace
}  // namespace skinkit::testing
