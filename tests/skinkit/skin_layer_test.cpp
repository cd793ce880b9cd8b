// The skin layer's own drawing: background, two frame lines along a rounded outline, all of
// it blended with the layer's opacity; and the presses that resize or move the window.
#include <gtest/gtest.h>

#include <optional>

#include "tests/skinkit/kit_fixture.h"

namespace skinkit::testing {
namespace {

constexpr std::int32_t kSkin = 10;
// A translucent outer line, so its drawn alpha reflects both its own alpha and the layer opacity.
constexpr Rgba kOuter{255, 0, 0, 200};
constexpr Rgba kInner{0, 0, 255, 255};

// A colour as drawn with an extra alpha.
std::uint32_t withAlpha(Rgba c, int alpha) {
    // The colour's alpha is scaled by the layer opacity with rounding. For example, kOuter at
    // opacity 128 gives (200·128+127)/255 = 100, and kInner gives (255·128+127)/255 = 128. The
    // result is then premultiplied like any other pixel.
    return premultiplied(Rgba{c.red, c.green, c.blue, static_cast<std::uint8_t>((c.alpha * alpha + 127) / 255)});
}

class SkinLayerTest : public KitFixture {
protected:
    // The opacity is written when the skin is created, before showWindow, so the very first
    // presented frame already uses it.
    void openSkin(std::int32_t opacity) {
        openWindow();
        addSkin(kSkin, {{skin::kOuterFrameColour, packedArgb(kOuter)},
                        {skin::kInnerFrameColour, packedArgb(kInner)},
                        {skin::kOpacity, opacity}});
        showWindow();
    }
};

struct OpacityCase {
    std::int32_t opacity;  // written
    // The opacity the frame is drawn with: the written value, held at 255 when it is larger.
    int drawnAlpha;
};

class SkinOpacity : public SkinLayerTest, public ::testing::WithParamInterface<OpacityCase> {};

// The window is 410 × 150. The outer line lies on columns 0 and 409 and rows 0 and 149, and the
// inner line lies on columns 1 and 408 and rows 1 and 148. (2, 23) is below the rounded corner, so
// it is background.
TEST_P(SkinOpacity, FrameLinesBackgroundAndCorners) {
    openSkin(GetParam().opacity);
    const int alpha = GetParam().drawnAlpha;
    // The outer line on the window's outermost pixels, along all four edges.
    for (const auto& [x, y] : {std::pair{205, 0}, {0, 75}, {409, 75}, {205, 149}}) {
        EXPECT_TRUE(pixelNear(pixel(x, y), withAlpha(kOuter, alpha))) << x << "," << y;
    }
    // The inner line one pixel further in.
    for (const auto& [x, y] : {std::pair{205, 1}, {1, 75}, {408, 75}, {205, 148}}) {
        EXPECT_TRUE(pixelNear(pixel(x, y), withAlpha(kInner, alpha))) << x << "," << y;
    }
    // The background inside the frame.
    for (const auto& [x, y] : {std::pair{205, 75}, {2, 23}, {400, 140}}) {
        EXPECT_TRUE(pixelNear(pixel(x, y), withAlpha(kBackground, alpha))) << x << "," << y;
    }
    // Outside the rounded outline nothing is drawn.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {409, 0}, {0, 149}, {409, 149}}) {
        EXPECT_EQ(window().alphaAt(x, y), 0) << x << "," << y;
    }
    // The stored value is read back as written (300 stays 300), even though it is drawn as 255.
    EXPECT_EQ(read(kSkin, skin::kOpacity), GetParam().opacity);
}

INSTANTIATE_TEST_SUITE_P(Opacities, SkinOpacity,
                         ::testing::Values(OpacityCase{255, 255},  // opaque
                                           OpacityCase{128, 128},  // the clock's start
                                           OpacityCase{300, 255},  // above 255 draws as 255
                                           OpacityCase{1, 1}));    // barely there

// Even with the control buttons shown, every pixel of the 410 × 150 frame stays zero. ASSERT stops
// at the first pixel that is not zero.
TEST_F(SkinLayerTest, NothingIsDrawnAtOpacityZero) {
    openSkin(0);
    write(kSkin, skin::kShowControlButtons, 1);
    redraw();
    ASSERT_EQ(window().frameWidth(), 410);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 410; ++x) ASSERT_EQ(pixel(x, y), 0u) << x << "," << y;
    }
}

// A write alone does not repaint: the background keeps its full alpha until redraw presents the
// new frame.
TEST_F(SkinLayerTest, OpacityChangesReachTheScreenAtTheNextRedraw) {
    openSkin(255);
    write(kSkin, skin::kOpacity, 128);
    EXPECT_TRUE(pixelNear(pixel(205, 75), withAlpha(kBackground, 255)));
    redraw();
    EXPECT_TRUE(pixelNear(pixel(205, 75), withAlpha(kBackground, 128)));
}

TEST_F(SkinLayerTest, TheLayerFollowsTheWindowsSize) {
    openSkin(255);
    // The left and top are kept and only the size changes, so the frame line moves to column 499
    // and row 199.
    window().systemSetRect({native->rect().left, native->rect().top, 500, 200});
    redraw();
    EXPECT_EQ(window().frameWidth(), 500);
    EXPECT_TRUE(pixelNear(pixel(499, 100), withAlpha(kOuter, 255)));
    EXPECT_TRUE(pixelNear(pixel(250, 199), withAlpha(kOuter, 255)));
    EXPECT_EQ(window().alphaAt(499, 199), 0);
}

TEST_F(SkinLayerTest, MinimumSizeGoesToTheWindowSystem) {
    openWindow();
    // The minimum reaches the window system as soon as the skin is added, before the window is
    // shown.
    addSkin(kSkin, {{skin::kMinimumWidth, 410}, {skin::kMinimumHeight, 150}});
    EXPECT_EQ(window().minimumSize(), (platform::Size{410, 150}));
}

struct SizeLimitCase {
    const char* name;
    platform::Size storedMaximum;
    platform::Size workArea;
    platform::Size maximum;
};

TEST_F(SkinLayerTest, TheMaximumIsTheLayersOwnElseTheWorkArea) {
    // A side of -1 takes the work area's side, and each side is settled on its own. A stored
    // maximum may exceed the work area, but both are raised to the 410 × 150 minimum when smaller.
    const SizeLimitCase cases[] = {
        {"none of its own (-1): the work area", {-1, -1}, {1920, 1040}, {1920, 1040}},
        {"its own, even past the work area", {2400, 400}, {1920, 1040}, {2400, 400}},
        {"one side of its own", {600, -1}, {1920, 1040}, {600, 1040}},
        {"below the minimum: the minimum wins", {300, 100}, {1920, 1040}, {410, 150}},
        {"a work area below the minimum: the minimum wins", {-1, -1}, {320, 100}, {410, 150}},
    };
    for (const auto& c : cases) {
        // A single 2560 × 1440 monitor whose work area changes per case, so only the work area
        // limits the maximum.
        headless.setMonitors({{{0, 0, 2560, 1440}, {0, 0, c.workArea.width, c.workArea.height}, true}});
        openWindow();  // a fresh window and skin for each case
        addSkin(kSkin, {{skin::kMinimumWidth, 410}, {skin::kMinimumHeight, 150},
                            {skin::kMaximumWidth, c.storedMaximum.width}, {skin::kMaximumHeight, c.storedMaximum.height}});
        EXPECT_EQ(window().maximumSize(), c.maximum) << c.name;
        // A request for more, with nothing to keep the hints: held at the maximum.
        window().systemSetRect({0, 0, 16384, 16384});
        EXPECT_EQ(window().rect(), (platform::Rect{0, 0, c.maximum.width, c.maximum.height})) << c.name;
        redraw();
        EXPECT_EQ(window().frameWidth(), c.maximum.width) << c.name;
    }
}

// --- Presses on the window

constexpr std::int32_t kPicture = 20;
constexpr std::int32_t kSlider = 30;

// When a press does not start a resize, resize is left empty.
struct PressCase {
    const char* name;
    platform::Point at;
    rt::PressOutcome outcome;
    std::optional<platform::ResizeEdge> resize;
};

class WindowPress : public KitFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(WindowPress, OutcomeAndResize) {
    openWindow();
    addSkin(kSkin);
    addPicture(kPicture, {50, 30, 60, 90});
    // The slider box covers x 200 to 231 and y 20 to 136, so (216, 67) falls inside it.
    addSlider(kSlider, {200, 20, 32, 117});
    showWindow();
    pointTo(GetParam().at.x, GetParam().at.y);
    headless.pressLeft();
    EXPECT_EQ(lastPressOutcome, GetParam().outcome);
    EXPECT_EQ(window().resizing(), GetParam().resize);
    headless.releaseLeft();
}

using platform::ResizeEdge;
using rt::PressOutcome;
// The resize band covers pixels within 4 of an edge. Row 4 and column 407 (two from the right edge
// at 409) are in it, row 5 is not, and (3, 3) lies in two bands at once, so it resizes a corner.
// Outside the band the background moves the window. A picture leaves the press unhandled, and the
// slider captures it for its own drag.
INSTANTIATE_TEST_SUITE_P(
    Points, WindowPress,
    ::testing::Values(
        PressCase{"background", {300, 75}, PressOutcome::MoveWindow, std::nullopt},   // drag mode 4 moves the window
        PressCase{"west", {2, 75}, PressOutcome::Captured, ResizeEdge::West},
        PressCase{"east", {407, 75}, PressOutcome::Captured, ResizeEdge::East},
        PressCase{"north", {300, 4}, PressOutcome::Captured, ResizeEdge::North},
        PressCase{"south", {300, 145}, PressOutcome::Captured, ResizeEdge::South},
        PressCase{"north_west", {3, 3}, PressOutcome::Captured, ResizeEdge::NorthWest},
        PressCase{"south_east", {406, 146}, PressOutcome::Captured, ResizeEdge::SouthEast},
        PressCase{"past_the_band", {300, 5}, PressOutcome::MoveWindow, std::nullopt},  // just past the band
        PressCase{"picture", {60, 40}, PressOutcome::NotHandled, std::nullopt},          // the window may move
        PressCase{"slider", {216, 67}, PressOutcome::Captured, std::nullopt}),           // the thumb's drag
    [](const ::testing::TestParamInfo<PressCase>& param) { return std::string(param.param.name); });

// With resizing turned off, a press in the band acts like a press on the background.
TEST_F(SkinLayerTest, WithoutResizableTheEdgesMoveTheWindow) {
    openWindow();
    addSkin(kSkin, {{skin::kResizable, 0}});
    showWindow();
    pointTo(2, 75);
    headless.pressLeft();
    EXPECT_EQ(lastPressOutcome, PressOutcome::MoveWindow);
    EXPECT_FALSE(window().resizing());
}

// With drag mode 0, a background press is neither moved nor captured; it is reported as
// NotHandled.
TEST_F(SkinLayerTest, OtherDragModesLeaveThePressToTheRuntime) {
    openWindow();
    addSkin(kSkin, {{skin::kDragMode, 0}});
    showWindow();
    pointTo(205, 75);
    headless.pressLeft();
    EXPECT_EQ(lastPressOutcome, PressOutcome::NotHandled);
}

TEST_F(SkinLayerTest, ResizingThroughTheBandRedrawsAtTheNewSize) {
    openWindow();
    addSkin(kSkin, {{skin::kOuterFrameColour, packedArgb(kOuter)}, {skin::kMinimumWidth, 410}});
    showWindow();
    pointTo(407, 75);
    headless.pressLeft();
    // Dragging the east edge 50 pixels to the right widens the window from 410 to 460, so the
    // outer line is drawn at the new last column, 459.
    pointTo(457, 75);
    headless.releaseLeft();
    redraw();
    EXPECT_EQ(window().frameWidth(), 460);
    EXPECT_TRUE(pixelNear(pixel(459, 75), withAlpha(kOuter, 255)));
}

}  // namespace
}  // namespace skinkit::testing
