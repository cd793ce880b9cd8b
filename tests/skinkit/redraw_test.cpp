// The redraw: a change asks for one call soon, which composes and presents once the events
// and timers due with the change are handled (in the same wakeup), so an unchanged window
// keeps nothing armed at all. The shape the window system keeps follows the frame's alpha.
#include <gtest/gtest.h>

#include "platform/rect_ops.h"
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

public:
    // For the table of changes below.
    using KitFixture::kit;
    using KitFixture::kWindow;
    using KitFixture::window;
    using KitFixture::write;
};

TEST_F(RedrawTest, TheFirstFrameIsPresentedWhenTheWindowShows) {
    EXPECT_EQ(window().presentCount(), 1);
    EXPECT_EQ(window().frameWidth(), 410);
    EXPECT_EQ(pixel(80, 75), premultiplied(kWhite));
    EXPECT_EQ(timers(), 0u);
}

TEST_F(RedrawTest, ChangesAskForOneRedrawThatRunsWhenTheThreadIsIdle) {
    write(kSkin, skin::kOpacity, 128);
    EXPECT_EQ(timers(), 1u);
    write(kPicture, picture_box::kOpacity, 100);
    kit->unitMoved(kWindow, kPicture, {60, 30, 60, 90});
    write(kPicture, picture_box::kVisible, 0);
    EXPECT_EQ(timers(), 1u);
    EXPECT_EQ(window().presentCount(), 1);
    headless.settle();
    EXPECT_EQ(window().presentCount(), 2);
    EXPECT_EQ(headless.nowMs(), 0);
    EXPECT_EQ(timers(), 0u);
    headless.advance(1000);
    EXPECT_EQ(window().presentCount(), 2);
}

// Several writes in one timer handler, `visible` among them written twice: one redraw in the
// same instant shows them all, with the last `visible`.
TEST_F(RedrawTest, AHandlersWritesAreDrawnTogetherInTheSameWakeup) {
    int presentsInHandler = -1;
    headless.startTimer(500, [&] {
        write(kPicture, picture_box::kVisible, 0);
        kit->unitMoved(kWindow, kPicture, {200, 30, 60, 90});
        write(kPicture, picture_box::kOpacity, 255);
        write(kPicture, picture_box::kVisible, 1);
        write(kSkin, skin::kOpacity, 128);
        presentsInHandler = window().presentCount();
    });
    headless.advance(500);
    EXPECT_EQ(presentsInHandler, 1);
    EXPECT_EQ(window().presentCount(), 2);
    EXPECT_EQ(pixel(230, 75), premultiplied(kWhite));
    EXPECT_NE(pixel(80, 75), premultiplied(kWhite));
    EXPECT_EQ(timers(), 1u);  // the test's own timer
}

// Input that comes in one burst is handled before the redraw: a unit hidden by a handler is
// still found by the events of the burst, and only from the redraw on it is not.
TEST_F(RedrawTest, AVisibleWrittenInAHandlerCountsForFindingFromTheRedraw) {
    on(kPicture, picture_box::kEventMouseMoved, [&] {
        write(kPicture, picture_box::kVisible, 1);
        write(kPicture, picture_box::kVisible, 0);
    });
    pointTo(80, 75);
    pointTo(81, 75);  // same burst: the picture is still there
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{{kPicture, picture_box::kEventMouseEntered},
                                                        {kPicture, picture_box::kEventMouseMoved},
                                                        {kPicture, picture_box::kEventMouseMoved}}));
    headless.settle();
    pointTo(82, 75);
    EXPECT_EQ(takeUnitEvents(), (std::vector<UnitEvent>{{kPicture, picture_box::kEventMouseLeft},
                                                        {kSkin, skin::kEventMouseEntered},
                                                        {kSkin, skin::kEventMouseMoved}}));
    EXPECT_NE(pixel(80, 75), premultiplied(kWhite));
}

// A thread kept busy past the longest delay redraws then, before a timer due later.
TEST_F(RedrawTest, ABusyThreadRedrawsAtTheLongestDelay) {
    int presentsWhenTimerRan = -1;
    headless.startTimer(50, [&] { presentsWhenTimerRan = window().presentCount(); });
    write(kSkin, skin::kOpacity, 128);
    headless.advanceBusy(60);
    EXPECT_EQ(presentsWhenTimerRan, 2);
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

// Changes that can and cannot change which pixels are fully transparent. The fixture's skin
// is translucent everywhere inside its rounded outline; its corners are transparent.
struct ShapeCase {
    const char* name;
    std::function<void(RedrawTest&)> change;
    bool shapeLooked;  // the frame says its shape may have changed
};

void PrintTo(const ShapeCase& shapeCase, std::ostream* out) { *out << shapeCase.name; }

class ShapeAfterChange : public RedrawTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeAfterChange, FollowsTheAlphaAndIsLookedAtOnlyWhereItCanChange) {
    ASSERT_TRUE(window().shapeFollowsAlpha());
    ASSERT_EQ(window().alphaAt(0, 0), 0);
    GetParam().change(*this);
    headless.settle();
    ASSERT_EQ(window().presentCount(), 2);
    EXPECT_TRUE(window().shapeFollowsAlpha());
    EXPECT_EQ(!platform::isEmpty(window().lastShapeDamage()), GetParam().shapeLooked);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShapeAfterChange,
    ::testing::Values(
        ShapeCase{"picture_hidden_over_the_skin",
                  [](RedrawTest& fixture) { fixture.write(kPicture, picture_box::kVisible, 0); }, false},
        ShapeCase{"picture_changed_over_the_skin",
                  [](RedrawTest& fixture) { fixture.write(kPicture, picture_box::kPicture, solidPng(2, 2, {9, 9, 9, 0})); },
                  false},
        ShapeCase{"picture_moved_onto_a_corner",
                  [](RedrawTest& fixture) { fixture.kit->unitMoved(RedrawTest::kWindow, kPicture, {0, 0, 60, 90}); }, true},
        ShapeCase{"skin_opacity_0", [](RedrawTest& fixture) { fixture.write(kSkin, skin::kOpacity, 0); }, true},
        ShapeCase{"skin_hidden", [](RedrawTest& fixture) { fixture.write(kSkin, skin::kVisible, 0); }, true},
        ShapeCase{"window_opacity_1", [](RedrawTest& fixture) { fixture.write(kSkin, skin::kWindowOpacity, 1); }, true},
        ShapeCase{"skin_square", [](RedrawTest& fixture) { fixture.write(kSkin, skin::kFrameStyle, 1); }, true},
        ShapeCase{"resized",
                  [](RedrawTest& fixture) { fixture.window().systemSetRect({100, 100, 300, 120}); }, true}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

TEST_F(RedrawTest, APictureOverATransparentCornerTakesThePointerThereAndGivesItBack) {
    kit->unitMoved(kWindow, kPicture, {0, 0, 60, 90});
    redraw();
    EXPECT_TRUE(window().takesPointerAt({0, 0}));
    write(kPicture, picture_box::kVisible, 0);
    redraw();
    EXPECT_FALSE(window().takesPointerAt({0, 0}));
    EXPECT_TRUE(window().shapeFollowsAlpha());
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
