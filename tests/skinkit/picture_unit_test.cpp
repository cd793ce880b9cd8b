// PictureEx: the picture stretched into the box with the unit's constant alpha; what empty
// and undecodable bytes do; how opacity is stored.
#include <gtest/gtest.h>

#include "tests/skinkit/kit_fixture.h"

namespace skinkit::testing {
namespace {

constexpr std::int32_t kPicture = 20;
constexpr platform::Rect kBox{50, 30, 60, 90};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

class PictureUnitTest : public KitFixture {
protected:
    // A window with the picture box alone, so that every drawn pixel is the picture's.
    void openWithPicture(rt::StoredSettings settings) {
        openWindow();
        addPicture(kPicture, kBox, std::move(settings));
        showWindow();
    }
};

// The box covers x 50 to 109 and y 30 to 119, and its middle is at y 75; y 60 maps to source row
// (60 - 30) * 10 / 90 = 3, which is red, and y 90 maps to row 6, which is blue.
TEST_F(PictureUnitTest, StretchedToFillItsBox) {
    // 10 x 10, red above blue: shown 60 x 90.
    openWithPicture({{picture_box::kPicture, splitPng(10, 10, kRed, kBlue)}});
    struct Sample {
        int x, y;
        std::uint32_t expected;
    };
    const Sample samples[] = {
        {50, 30, premultiplied(kRed)},     // top-left corner of the box
        {109, 30, premultiplied(kRed)},    // top-right
        {80, 60, premultiplied(kRed)},     // above the middle
        {80, 90, premultiplied(kBlue)},    // below the middle
        {50, 119, premultiplied(kBlue)},   // bottom-left
        {109, 119, premultiplied(kBlue)},  // bottom-right
        {49, 60, 0},                       // left of the box
        {110, 60, 0},                      // right of it
        {80, 29, 0},                       // above it
        {80, 120, 0},                      // below it
    };
    // Streaming the coordinates names the failing sample.
    for (const Sample& s : samples) EXPECT_TRUE(pixelNear(pixel(s.x, s.y), s.expected)) << s.x << "," << s.y;
}

// At its own size the 10 x 10 picture covers x 50 to 59 and y 30 to 39, so (59, 39) is its last
// pixel and (60, 40) is left empty.
TEST_F(PictureUnitTest, DrawingModeZeroShowsThePictureAtItsOwnSize) {
    openWithPicture({{picture_box::kDrawingMode, 0}, {picture_box::kPicture, solidPng(10, 10, kWhite)}});
    EXPECT_EQ(pixel(59, 39), premultiplied(kWhite));
    EXPECT_EQ(pixel(60, 40), 0u);
}

struct OpacityCase {
    std::int32_t written;
    std::int32_t stored;
    int drawnAlpha;
};

class PictureOpacity : public PictureUnitTest, public ::testing::WithParamInterface<OpacityCase> {};

// Writes the opacity, redraws, then checks both the stored value and the alpha of the pixel at the
// box's middle.
TEST_P(PictureOpacity, StoredAndDrawn) {
    openWithPicture({{picture_box::kPicture, solidPng(4, 4, kWhite)}});
    write(kPicture, picture_box::kOpacity, GetParam().written);
    redraw();
    EXPECT_EQ(read(kPicture, picture_box::kOpacity), GetParam().stored);
    // Only the low 8 bits of the expected alpha are kept, which is how -1 becomes 255.
    const auto a = static_cast<std::uint8_t>(GetParam().drawnAlpha);
    EXPECT_TRUE(pixelNear(pixel(80, 75), premultiplied({255, 255, 255, a})));
}

// In these cases 0 to 255 and -1 are stored unchanged, and 300 and -2 are stored as 255.
INSTANTIATE_TEST_SUITE_P(Values, PictureOpacity,
                         ::testing::Values(OpacityCase{300, 255, 255},  // above 255: stored as 255
                                           OpacityCase{-1, -1, 255},    // -1 kept; its low 8 bits are 255
                                           OpacityCase{-2, 255, 255},   // below -1: stored as 255
                                           OpacityCase{100, 100, 100},  // the icon's dim state
                                           OpacityCase{0, 0, 0},        // invisible
                                           OpacityCase{255, 255, 255})); // opaque

struct ReplacementCase {
    const char* name;
    rt::Bytes bytes;
    bool drawn;
};

class PictureReplacement : public PictureUnitTest, public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(PictureReplacement, ShowsOnlyWhatDecodes) {
    openWithPicture({{picture_box::kPicture, solidPng(4, 4, kWhite)}});
    // ASSERT stops the case if the starting picture is not drawn, since the check below would then
    // mean nothing.
    ASSERT_EQ(pixel(80, 75), premultiplied(kWhite));
    write(kPicture, picture_box::kPicture, GetParam().bytes);
    redraw();
    // A failed decode does not keep the old picture: the pixel goes transparent.
    EXPECT_EQ(pixel(80, 75), GetParam().drawn ? premultiplied(kRed) : 0u);
}

rt::Bytes truncated(rt::Bytes bytes) {
    // Keeps the first half of the bytes, for example 50 of 100.
    bytes.resize(bytes.size() / 2);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PictureReplacement,
    ::testing::Values(ReplacementCase{"another_picture", solidPng(4, 4, kRed), true},
                      ReplacementCase{"empty_bytes_clear", {}, false},
                      ReplacementCase{"garbage_shows_nothing", {1, 2, 3, 4, 5, 6, 7, 8}, false},
                      ReplacementCase{"truncated_png_shows_nothing", truncated(solidPng(4, 4, kRed)), false}),
    [](const ::testing::TestParamInfo<ReplacementCase>& param) { return std::string(param.param.name); });

TEST_F(PictureUnitTest, KeepsItsOwnCopyOfTheBytes) {
    openWithPicture({});
    {
        rt::PropertyValue value = solidPng(4, 4, kRed);
        write(kPicture, picture_box::kPicture, value);
        // Zeroes the caller's bytes after the write while keeping their length; red is still drawn
        // after the redraw, so the kit kept its own copy.
        std::get<rt::Bytes>(value).assign(std::get<rt::Bytes>(value).size(), 0);
    }
    redraw();
    EXPECT_EQ(pixel(80, 75), premultiplied(kRed));
}

TEST_F(PictureUnitTest, AMovedBoxIsDrawnAtItsNewPlace) {
    openWithPicture({{picture_box::kPicture, solidPng(4, 4, kRed)}});
    kit->unitMoved(kWindow, kPicture, {200, 20, 30, 50});
    redraw();
    // The old place at (80, 75) is cleared.
    EXPECT_EQ(pixel(80, 75), 0u);
    EXPECT_EQ(pixel(200, 20), premultiplied(kRed));
    // The moved box covers x 200 to 229 and y 20 to 69, so (229, 69) is its last pixel and x 230
    // is outside it.
    EXPECT_EQ(pixel(229, 69), premultiplied(kRed));
    EXPECT_EQ(pixel(230, 69), 0u);
}

TEST_F(PictureUnitTest, AClonesTakesTheSourcesPictureAndSettings) {
    openWithPicture({{picture_box::kPicture, solidPng(4, 4, kWhite)}, {picture_box::kOpacity, 100}});
    ASSERT_TRUE(kit->cloneUnit(kWindow, kPicture, 40, {200, 20, 30, 50}));
    redraw();
    EXPECT_EQ(read(40, picture_box::kOpacity), 100);
    // The clone starts with the source's white picture and its opacity of 100.
    EXPECT_TRUE(pixelNear(pixel(210, 30), premultiplied({255, 255, 255, 100})));
    // The clone is a unit of its own: changing it leaves the source alone.
    write(40, picture_box::kPicture, rt::Bytes{});
    redraw();
    EXPECT_EQ(pixel(210, 30), 0u);
    EXPECT_TRUE(pixelNear(pixel(80, 75), premultiplied({255, 255, 255, 100})));
}

TEST_F(PictureUnitTest, ABoxFarLargerThanTheWindowIsDrawnWhereItShows) {
    openWithPicture({{picture_box::kPicture, solidPng(4, 4, kRed)}});
    // The box runs from -32000 to 627 on both axes (-32000 + 32627), so it covers the whole 410 x
    // 150 window.
    kit->unitMoved(kWindow, kPicture, {-32000, -32000, 32627, 32627});
    redraw();
    EXPECT_EQ(pixel(0, 0), premultiplied(kRed));
    EXPECT_EQ(pixel(409, 149), premultiplied(kRed));
}

TEST_F(PictureUnitTest, CloningAnUnknownUnitOrTheSkinLayerFails) {
    openWithPicture({});
    // A skin layer with the identifier 10, used as the clone source and as the clone identifier
    // below.
    addSkin(10);
    // The source 999 was never created.
    EXPECT_FALSE(kit->cloneUnit(kWindow, 999, 41, {0, 0, 10, 10}));
    EXPECT_FALSE(kit->cloneUnit(kWindow, 10, 42, {0, 0, 10, 10}));
    EXPECT_FALSE(kit->cloneUnit(kWindow, kPicture, 10, {0, 0, 10, 10}));  // the identifier is taken
}

}  // namespace
}  // namespace skinkit::testing
