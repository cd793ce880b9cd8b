// The skin layer's close button: drawn and pressable only with the strip on and the layer
// not fully transparent; its press is reported at once, the rest of its sequence at the
// release, and only if the program still runs.
#include <gtest/gtest.h>

#include "tests/skinkit/kit_fixture.h"

namespace skinkit::testing {
namespace {

constexpr std::int32_t kSkin = 10;
// Three distinct opaque colours, so a single pixel shows whether the rest, hover or pressed
// picture is drawn.
constexpr Rgba kRest{0, 255, 0, 255};
constexpr Rgba kHover{0, 0, 255, 255};
constexpr Rgba kPressed{255, 0, 255, 255};
constexpr platform::Point kButton{384, 12};  // the middle of the close button
// A point off the button, used to move the pointer away from it.
constexpr platform::Point kAway{200, 75};

class ControlButtonTest : public KitFixture {
protected:
    // The show-buttons and opacity values override the fixture's skin defaults, because in the
    // merge the given settings win; the material holds the rest, hover and pressed pictures in
    // that order.
    void openSkin(std::int32_t showButtons, std::int32_t opacity) {
        openWindow();
        addSkin(kSkin, {{skin::kControlButtonMaterial, std::vector<rt::Bytes>{solidPng(39, 20, kRest),
                                                                                solidPng(39, 20, kHover),
                                                                                solidPng(39, 20, kPressed)}},
                        {skin::kShowControlButtons, showButtons},
                        {skin::kOpacity, opacity}});
        showWindow();
    }

    // A press delivered straight to the kit: the window system would not deliver one where
    // the frame is fully transparent.
    rt::PressOutcome pressAt(platform::Point at) {
        platform::MouseEvent press;
        press.kind = platform::MouseEvent::Kind::Press;
        press.client = at;
        press.button = platform::MouseButton::Left;
        press.leftHeld = true;
        // Returns the kit's outcome directly, where onMouse would only store it in
        // lastPressOutcome.
        return kit->mouse(kWindow, press);
    }

    // The button events of the skin layer (hover events left out).
    std::vector<RaisedEvent> buttonEvents() {
        std::vector<RaisedEvent> out;
        for (const auto& e : takeEvents()) {
            // Keeps only skin-layer events numbered up to kEventButtonClicked; this relies on the
            // press, release and click events being numbered at or below it.
            if (e.unit == kSkin && e.event <= skin::kEventButtonClicked) out.push_back(e);
        }
        return out;
    }
};

// Each picture change is checked after a redraw, because the kit draws only once the thread is
// idle.
TEST_F(ControlButtonTest, ShowsItsThreePictures) {
    openSkin(1, 255);
    EXPECT_EQ(pixel(kButton.x, kButton.y), premultiplied(kRest));
    pointTo(kButton.x, kButton.y);
    redraw();
    EXPECT_EQ(pixel(kButton.x, kButton.y), premultiplied(kHover));
    headless.pressLeft();
    redraw();
    EXPECT_EQ(pixel(kButton.x, kButton.y), premultiplied(kPressed));
}

// The strip is off until the entered handler turns it on; after the redraw the button is already
// drawn in its hover picture, not its rest picture.
TEST_F(ControlButtonTest, AStripTurnedOnByTheEnteredHandlerShowsTheButtonUnderThePointer) {
    openSkin(0, 255);
    on(kSkin, skin::kEventMouseEntered, [this] { write(kSkin, skin::kShowControlButtons, 1); });
    pointTo(kButton.x, kButton.y);
    redraw();
    EXPECT_EQ(pixel(kButton.x, kButton.y), premultiplied(kHover));
}

TEST_F(ControlButtonTest, TakesTheLayersOpacity) {
    openSkin(1, 128);
    // Opacity 128 over an opaque green gives a premultiplied alpha of about 128; pixelNear allows
    // a difference of 2 for rounding.
    EXPECT_TRUE(pixelNear(pixel(kButton.x, kButton.y), premultiplied({0, 255, 0, 128})));
}

TEST_F(ControlButtonTest, MovingOntoItRaisesNoEnteredOrLeft) {
    openSkin(1, 255);
    pointTo(kAway.x, kAway.y);
    takeEvents();
    pointTo(kButton.x, kButton.y);
    pointTo(kAway.x, kAway.y);
    // Moving onto the button and off it again raises only the skin layer's moved events.
    EXPECT_EQ(takeUnitEvents(),
              (std::vector<UnitEvent>{{kSkin, skin::kEventMouseMoved}, {kSkin, skin::kEventMouseMoved}}));
}

struct StripCase {
    std::int32_t showButtons;
    std::int32_t opacity;
    // Whether a press on the button's middle is taken by the button.
    bool pressable;
    std::uint32_t drawn;  // the pixel in the button's middle
};

class Strip : public ControlButtonTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(Strip, DrawnAndPressableOnlyWhenOnAndVisible) {
    openSkin(GetParam().showButtons, GetParam().opacity);
    const bool on = GetParam().pressable;
    EXPECT_TRUE(pixelNear(pixel(kButton.x, kButton.y), GetParam().drawn));
    // A press the button does not take falls through to the skin layer, which moves the window,
    // since the fixture's default drag mode is anywhere.
    EXPECT_EQ(pressAt(kButton), on ? rt::PressOutcome::Captured : rt::PressOutcome::MoveWindow);
    // A taken press raises exactly one button event, the press itself.
    EXPECT_EQ(buttonEvents().size(), on ? 1u : 0u);
}

// In these cases the button is drawn and pressable when show-buttons is non-zero and opacity is
// above zero, even an opacity as faint as 40.
INSTANTIATE_TEST_SUITE_P(States, Strip,
                         ::testing::Values(
                             StripCase{1, 255, true, premultiplied(kRest)},                  // on and opaque
                             StripCase{1, 40, true, premultiplied({0, 255, 0, 40})},         // on and faint
                             StripCase{0, 255, false, premultiplied(kBackground)},  // strip off
                             StripCase{1, 0, false, 0},                                      // nothing to see or press
                             StripCase{2, 255, true, premultiplied(kRest)}));                // any non-zero value is on

TEST_F(ControlButtonTest, PressIsReportedAtOnceAndTheClickClosesTheWindow) {
    openSkin(1, 255);
    pointTo(kButton.x, kButton.y);
    headless.pressLeft();
    // lastPressOutcome is stored by the fixture's onMouse for press events.
    EXPECT_EQ(lastPressOutcome, rt::PressOutcome::Captured);
    EXPECT_EQ(buttonEvents(), (std::vector<RaisedEvent>{{kSkin, skin::kEventButtonPressed, 1, 0}}));
    // The press alone does not close the window.
    EXPECT_TRUE(closedWindows.empty());
    headless.releaseLeft();
    EXPECT_EQ(buttonEvents(), (std::vector<RaisedEvent>{{kSkin, skin::kEventButtonReleased, 1, 0},
                                                         {kSkin, skin::kEventButtonClicked, 1, 0}}));
    // The click reaches the host's closeWindow, which records the window and destroys it in the
    // kit.
    EXPECT_EQ(closedWindows, std::vector<std::int32_t>{kWindow});
}

TEST_F(ControlButtonTest, ReleasedAwayItIsNoClick) {
    openSkin(1, 255);
    pointTo(kButton.x, kButton.y);
    headless.pressLeft();
    pointTo(kAway.x, kAway.y);
    // Drops the events raised by the move, so that only what the release raises is checked.
    takeEvents();
    headless.releaseLeft();
    // Released without the pointer over the button: released is raised, clicked is not.
    EXPECT_EQ(buttonEvents(), (std::vector<RaisedEvent>{{kSkin, skin::kEventButtonReleased, 1, 0}}));
    EXPECT_TRUE(closedWindows.empty());
}

// The press handler throws ProcessExit as the program's end does; the throw passes out through
// pressLeft, and the later release raises no button event.
TEST_F(ControlButtonTest, AProgramThatEndsInThePressHandlerSeesNoRelease) {
    openSkin(1, 255);
    on(kSkin, skin::kEventButtonPressed, [] { throw platform::headless::ProcessExit{0}; });
    pointTo(kButton.x, kButton.y);
    EXPECT_THROW(headless.pressLeft(), platform::headless::ProcessExit);
    // Drops the pressed event that was recorded before the throw.
    takeEvents();
    headless.releaseLeft();
    EXPECT_TRUE(buttonEvents().empty());
    EXPECT_TRUE(closedWindows.empty());
}

// Here the kit is also told that the program ends before the throw; the release that follows must
// raise nothing, and no timer may be left running.
TEST_F(ControlButtonTest, AnEndThatFreesTheKitInsideThePressLeavesNothingBehind) {
    openSkin(1, 255);
    on(kSkin, skin::kEventButtonPressed, [this] {
        kit->programEnds();
        throw platform::headless::ProcessExit{0};
    });
    pointTo(kButton.x, kButton.y);
    EXPECT_THROW(headless.pressLeft(), platform::headless::ProcessExit);
    takeEvents();
    headless.releaseLeft();
    // Checks every event from every unit, not only the button events.
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(headless.activeTimerCount(), 0u);
}

// The release handler throws, so released is recorded but clicked is never raised and the window
// stays open.
TEST_F(ControlButtonTest, AReleaseHandlerThatEndsTheProgramStopsTheSequence) {
    openSkin(1, 255);
    on(kSkin, skin::kEventButtonReleased, [] { throw platform::headless::ProcessExit{0}; });
    pointTo(kButton.x, kButton.y);
    headless.pressLeft();
    EXPECT_THROW(headless.releaseLeft(), platform::headless::ProcessExit);
    EXPECT_EQ(buttonEvents(), (std::vector<RaisedEvent>{{kSkin, skin::kEventButtonPressed, 1, 0},
                                                         {kSkin, skin::kEventButtonReleased, 1, 0}}));
    EXPECT_TRUE(closedWindows.empty());
}

}  // namespace
}  // namespace skinkit::testing
