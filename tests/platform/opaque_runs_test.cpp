#include "platform/opaque_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

// Builds a frame from rows of '#' (alpha 255), '+' (alpha 1), '.' (alpha 0, colour bytes set,
// which premultiplied data never has but a broken frame might) and ' ' (all zero).
struct TestFrame {
    std::vector<std::uint8_t> bytes;
    FrameView view;
};

TestFrame frameFrom(const std::vector<std::string>& rows, int padBytes = 0) {
    TestFrame frame;
    const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    const int stride = width * 4 + padBytes;
    frame.bytes.assign(static_cast<std::size_t>(stride) * rows.size(), 0xff);  // padding is garbage
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            switch (rows[y][static_cast<std::size_t>(x)]) {
                case '#': pixel = 0xff808080u; break;
                case '+': pixel = 0x01010101u; break;
                case '.': pixel = 0x00ffffffu; break;
                default: pixel = 0; break;
            }
            std::memcpy(frame.bytes.data() + y * static_cast<std::size_t>(stride) + static_cast<std::size_t>(x) * 4,
                        &pixel, sizeof pixel);
        }
    }
    frame.view = {width, static_cast<int>(rows.size()), stride, frame.bytes.data(),
                  {0, 0, width, static_cast<int>(rows.size())}, {0, 0, width, static_cast<int>(rows.size())}};
    return frame;
}

struct RunsCase {
    const char* name;
    std::vector<std::string> rows;
    int padBytes;
    std::vector<PixelRun> expected;
};

const RunsCase kRunsCases[] = {
    // Nothing visible: the whole window lets the pointer through.
    {"transparent", {"    ", "    "}, 0, {}},
    // Colour without alpha is still transparent.
    {"colour without alpha", {"....", "...."}, 0, {}},
    // Every row is one run from edge to edge.
    {"opaque", {"###", "###"}, 0, {{0, 0, 3}, {1, 0, 3}}},
    // The faintest alpha still takes the pointer.
    {"alpha one", {" + "}, 0, {{0, 1, 1}}},
    // A hole splits a row; a run may touch the right edge.
    {"hole", {"#####", "#   #", "#####"}, 0, {{0, 0, 5}, {1, 0, 1}, {1, 4, 1}, {2, 0, 5}}},
    // Bytes past the row's last pixel belong to no pixel.
    {"stride padding", {"#  ", "  #"}, 8, {{0, 0, 1}, {1, 2, 1}}},
};

void PrintTo(const RunsCase& row, std::ostream* out) { *out << row.name; }

class OpaqueRunsTest : public testing::TestWithParam<RunsCase> {};

TEST_P(OpaqueRunsTest, FindsRunsOfNonZeroAlpha) {
    const TestFrame frame = frameFrom(GetParam().rows, GetParam().padBytes);
    std::vector<PixelRun> runs{{9, 9, 9}};  // stale content must go
    collectOpaqueRuns(frame.view, runs);
    EXPECT_EQ(runs, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, OpaqueRunsTest, testing::ValuesIn(kRunsCases),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param.name;
                             for (char& c : name) {
                                 if (c == ' ') c = '_';
                             }
                             return name;
                         });

TEST(OpaqueRunsBadFrame, GivesNoRunsForFramesThatAreNotFrames) {
    std::uint32_t pixel = 0xffffffffu;
    const auto* data = reinterpret_cast<const std::uint8_t*>(&pixel);
    const FrameView bad[] = {
        {1, 1, 4, nullptr, {}, {}},   // no pixels
        {1, 1, 2, data, {}, {}},      // a row shorter than its pixels
        {-1, 1, 4, data, {}, {}},     // negative width
        {1, 0, 4, data, {}, {}},      // no rows
        {1 << 30, 1, 4, data, {}, {}},  // a row size that overflows int
    };
    for (const FrameView& frame : bad) {
        std::vector<PixelRun> runs{{0, 0, 1}};
        collectOpaqueRuns(frame, runs);
        EXPECT_TRUE(runs.empty()) << frame.width << "x" << frame.height << " stride " << frame.stride;
    }
}

TEST(AlphaMask, DiffersOnlyWhereTransparencyComesOrGoesInsideTheArea) {
    const TestFrame before = frameFrom({"##  ", "##  "});
    struct Case {
        const char* name;
        std::vector<std::string> after;
        Rect area;
        bool differs;
    };
    const Case cases[] = {
        {"same mask, other colours", {"++  ", "#+  "}, {0, 0, 4, 2}, false},
        {"colour bytes under alpha 0 do not count", {"##..", "##  "}, {0, 0, 4, 2}, false},
        {"a hole opens", {"# # ", "##  "}, {0, 0, 4, 2}, true},
        {"a pixel fills", {"##  ", "## #"}, {0, 0, 4, 2}, true},
        {"a change outside the area is not looked at", {"##  ", "## #"}, {0, 0, 2, 2}, false},
    };
    for (const auto& c : cases) {
        const TestFrame after = frameFrom(c.after);
        EXPECT_EQ(alphaMaskDiffers(after.view, before.bytes.data(), before.view.stride, c.area), c.differs) << c.name;
    }
}

}  // namespace
}  // namespace platform
