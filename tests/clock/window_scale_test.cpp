// The clock on a scaled desktop (200 %, 300 %): the same window, layout and behaviour as at
// scale 1, in logical pixels, with every frame composed, presented and shaped at the device
// resolution, so it looks like the scale-1 clock only larger and sharper.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "platform/rect_ops.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;
using platform::Point;
using platform::Rect;

// One present seen after a step of the pointer, in the frame's device pixels.
struct Present {
    int count = 0;
    Rect damage;
    Rect shapeDamage;
    bool operator==(const Present&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << ")";
}
std::ostream& operator<<(std::ostream& out, const Present& p) {
    return out << "present " << p.count << " damage " << p.damage << " shape damage " << p.shapeDamage;
}

Rect scaled(const Rect& r, int scale) { return {r.left * scale, r.top * scale, r.width * scale, r.height * scale}; }

// What a run of the clock shows: its window and layout, the first frame, and the hover path.
struct ClockRun {
    Rect window;
    Rect hours;  // display slot 1, as the program reads it back
    int frameWidth = 0;
    int frameHeight = 0;
    int frameScale = 0;
    std::vector<std::uint32_t> pixels;  // the first frame, device pixels
    std::vector<bool> shape;            // which device pixels take the pointer
    std::vector<Present> hoverPath;     // after skin, icon, skin, away
    std::vector<int> iconOpacity;       // after each of those steps
    bool shapeFollowedAlpha = true;     // after each step
    std::uint32_t pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y * frameWidth + x)]; }
};

ClockRun runAt(int scale) {
    ClockRun run;
    Scenario scenario;
    scenario.platform.setScale(scale);
    scenario.run([&] {
        auto& window = scenario.window();
        run.window = window.rect();
        run.hours = rectOf(slotRef(1));
        run.frameWidth = window.frameWidth();
        run.frameHeight = window.frameHeight();
        run.frameScale = window.frameScale();
        for (int y = 0; y < window.frameHeight(); ++y) {
            for (int x = 0; x < window.frameWidth(); ++x) {
                run.pixels.push_back(window.pixel(x, y));
                run.shape.push_back(window.shapeHolds(x, y));
            }
        }
        const Point steps[] = {{200, 135}, {20, 130}, {200, 135}, {-40, -40}};
        for (const Point at : steps) {
            scenario.platform.moveCursor({run.window.left + at.x, run.window.top + at.y});
            scenario.platform.advance(20);
            run.hoverPath.push_back({window.presentCount(), window.lastDamage(), window.lastShapeDamage()});
            run.iconOpacity.push_back(read(kSettingsIcon, kPictureVisible) ? read(kSettingsIcon, kPictureOpacity) : 0);
            run.shapeFollowedAlpha = run.shapeFollowedAlpha && window.shapeFollowsAlpha();
        }
    });
    return run;
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); }

// How far the scaled frame, each block of scale x scale device pixels averaged, lies from the
// scale-1 frame: the largest difference of any channel, per logical pixel.
std::vector<int> blockDifferences(const ClockRun& base, const ClockRun& run, int scale) {
    std::vector<int> out;
    for (int y = 0; y < base.frameHeight; ++y) {
        for (int x = 0; x < base.frameWidth; ++x) {
            int worst = 0;
            for (int shift : {0, 8, 16, 24}) {
                int sum = 0;
                for (int dy = 0; dy < scale; ++dy) {
                    for (int dx = 0; dx < scale; ++dx) sum += channel(run.pixel(x * scale + dx, y * scale + dy), shift);
                }
                const int mean = (sum + scale * scale / 2) / (scale * scale);
                worst = std::max(worst, std::abs(mean - channel(base.pixel(x, y), shift)));
            }
            out.push_back(worst);
        }
    }
    return out;
}

// The last presented frame's pixels, for comparing frames whole.
std::vector<std::uint32_t> framePixels(const platform::headless::HeadlessWindow& window) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < window.frameHeight(); ++y) {
        for (int x = 0; x < window.frameWidth(); ++x) pixels.push_back(window.pixel(x, y));
    }
    return pixels;
}

// Each scale is run once; every case compares with the run at scale 1.
const ClockRun& runOf(int scale) {
    static std::map<int, ClockRun> runs;
    const auto it = runs.find(scale);
    return it != runs.end() ? it->second : runs.emplace(scale, runAt(scale)).first->second;
}
const ClockRun& base() { return runOf(1); }

class WindowScaleTest : public ::testing::TestWithParam<int> {};

TEST_P(WindowScaleTest, TheWindowAndItsLayoutStayInLogicalPixels) {
    const ClockRun& run = runOf(GetParam());
    EXPECT_EQ(run.window, base().window);
    EXPECT_EQ(run.hours, base().hours);
}

TEST_P(WindowScaleTest, TheFrameCoversTheWindowInDevicePixels) {
    const int scale = GetParam();
    const ClockRun& run = runOf(scale);
    EXPECT_EQ(run.frameWidth, 410 * scale);
    EXPECT_EQ(run.frameHeight, 150 * scale);
    EXPECT_EQ(run.frameScale, scale);
}

// Each block of device pixels averages to the scale-1 pixel, but for the edges of pictures,
// which are scaled smoothly; and the blocks are not flat, as a frame upscaled after composing
// would be: paths and edges are drawn at the finer resolution.
TEST_P(WindowScaleTest, TheFrameIsTheScaleOneFrameLargerAndSharper) {
    const int scale = GetParam();
    const ClockRun& run = runOf(scale);
    ASSERT_EQ(run.frameWidth, base().frameWidth * scale);
    ASSERT_EQ(run.frameHeight, base().frameHeight * scale);
    const std::vector<int> differences = blockDifferences(base(), run, scale);
    int worst = 0;
    long total = 0;
    std::size_t close = 0;
    for (const int d : differences) {
        worst = std::max(worst, d);
        total += d;
        if (d <= 4) ++close;
    }
    EXPECT_LE(worst, 96);
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(differences.size()), 2.0);
    EXPECT_GE(static_cast<double>(close), 0.9 * static_cast<double>(differences.size()));
    if (scale == 1) return;
    int detailed = 0;
    for (int y = 0; y < base().frameHeight; ++y) {
        for (int x = 0; x < base().frameWidth; ++x) {
            bool flat = true;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    flat = flat && run.pixel(x * scale + dx, y * scale + dy) == run.pixel(x * scale, y * scale);
                }
            }
            if (!flat) ++detailed;
        }
    }
    EXPECT_GT(detailed, 2000);
}

// The shape follows the frame to the device pixel: off the rounded corners it is the scale-1
// shape made larger, and in them it cuts finer.
TEST_P(WindowScaleTest, TheShapeFollowsTheDevicePixels) {
    const int scale = GetParam();
    const ClockRun& run = runOf(scale);
    EXPECT_TRUE(run.shapeFollowedAlpha);
    const int corner = 8 * scale;  // past the corners' radius of 6
    int inCorners = 0;
    int elsewhere = 0;
    for (int y = 0; y < run.frameHeight; ++y) {
        for (int x = 0; x < run.frameWidth; ++x) {
            const bool held = run.shape[static_cast<std::size_t>(y * run.frameWidth + x)];
            const bool heldAtOne =
                base().shape[static_cast<std::size_t>(y / scale * base().frameWidth + x / scale)];
            if (held == heldAtOne) continue;
            const bool nearCorner =
                (x < corner || x >= run.frameWidth - corner) && (y < corner || y >= run.frameHeight - corner);
            ++(nearCorner ? inCorners : elsewhere);
        }
    }
    EXPECT_EQ(elsewhere, 0);
    EXPECT_LE(inCorners, 4 * 6 * scale * scale);
    EXPECT_FALSE(run.shape[0]);  // the very corner lets the pointer through
    EXPECT_TRUE(run.shape[static_cast<std::size_t>(run.frameHeight / 2 * run.frameWidth + run.frameWidth / 2)]);
}

// Skin, icon, skin, away: the controls come and go as at scale 1, and each redraw presents
// the same part of the window, in device pixels.
TEST_P(WindowScaleTest, TheHoverPathRedrawsTheSameRectangles) {
    const int scale = GetParam();
    const ClockRun& run = runOf(scale);
    EXPECT_EQ(run.iconOpacity, (std::vector<int>{100, 255, 100, 0}));
    EXPECT_EQ(run.iconOpacity, base().iconOpacity);
    ASSERT_EQ(run.hoverPath.size(), base().hoverPath.size());
    for (std::size_t i = 0; i < run.hoverPath.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << i + 1);
        const Present& atOne = base().hoverPath[i];
        EXPECT_EQ(run.hoverPath[i],
                  (Present{atOne.count, scaled(atOne.damage, scale), scaled(atOne.shapeDamage, scale)}));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowScaleTest, ::testing::Values(1, 2, 3));

// The desktop's scale changes while the clock runs: the next redraw composes the window whole
// at the new scale, just as a clock started there draws it.
TEST(WindowScaleChangeTest, AChangeOfScaleRedrawsTheWindowAtTheNewScale) {
    std::vector<std::uint32_t> startedAtTwo;
    {
        Scenario scenario;
        scenario.platform.setScale(2);
        scenario.run([&] { startedAtTwo = framePixels(scenario.window()); });
    }
    const std::vector<std::uint32_t> startedAtOne = base().pixels;
    Scenario scenario;
    scenario.run([&] {
        auto& window = scenario.window();
        const int presents = window.presentCount();
        scenario.platform.setScale(2);
        scenario.platform.settle();
        EXPECT_EQ(window.presentCount(), presents + 1);
        EXPECT_EQ(window.frameWidth(), 820);
        EXPECT_EQ(window.lastDamage(), (Rect{0, 0, 820, 300}));
        EXPECT_TRUE(window.shapeFollowsAlpha());
        EXPECT_TRUE(framePixels(window) == startedAtTwo);
        EXPECT_EQ(window.rect(), base().window);
        scenario.platform.setScale(1);
        scenario.platform.settle();
        EXPECT_EQ(window.frameWidth(), 410);
        EXPECT_TRUE(framePixels(window) == startedAtOne);
    });
}

}  // namespace
