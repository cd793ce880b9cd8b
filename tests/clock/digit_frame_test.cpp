// The built-in pictures as they reach the composed frame.
#include <gtest/gtest.h>

#include "clock/built_in_data.h"
#include "clock/digit_images.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

// The rows and columns of a box where a picture drew (far more opaque than the skin below).
struct Drawn {
    int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
    int maxAlpha = 0;
    bool any() const { return bottom >= 0; }
};

Drawn drawnIn(const platform::headless::HeadlessWindow& window, const platform::Rect& box) {
    Drawn d;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            const int alpha = window.alphaAt(x, y);
            d.maxAlpha = std::max(d.maxAlpha, alpha);
            if (alpha < 200) continue;
            d.top = std::min(d.top, y - box.top);
            d.bottom = std::max(d.bottom, y - box.top);
            d.left = std::min(d.left, x - box.left);
            d.right = std::max(d.right, x - box.left);
        }
    }
    return d;
}

class DigitFrameTest : public ::testing::Test {
protected:
    void writeSlot5(std::span<const std::uint8_t> bytes) {
        const rt::ControlRef slot = slotRef(5);
        rt::writeProperty(slot.window, slot.unit, kPicture, kWholeProperty, bytes);
        scenario.platform.advance(20);
    }
    Drawn slot5() { return drawnIn(scenario.window(), rectOf(slotRef(5))); }
    Scenario scenario;
};

TEST_F(DigitFrameTest, ALargeDigitIsSqueezedWholeIntoItsBox) {
    scenario.run([&] {
        setDigitImage(8, 5, 0);
        scenario.platform.advance(20);
        const Drawn d = slot5();
        ASSERT_TRUE(d.any());
        // Rows 10 to 83 of 100, at 90 %: nothing cut off at either end.
        EXPECT_NEAR(d.top, 9, 1);
        EXPECT_NEAR(d.bottom, 74, 1);
        EXPECT_LT(d.right, 55);  // the last five columns stay clear for the next box
    });
}

TEST_F(DigitFrameTest, OpacityScalesTheDigitsAlpha) {
    scenario.run([&] {
        const int opaque = slot5().maxAlpha;
        write(slotRef(5), kPictureOpacity, 100);
        scenario.platform.advance(20);
        const int dimmed = slot5().maxAlpha;
        EXPECT_EQ(opaque, 255);
        // 100 of 255 over the skin's own alpha.
        EXPECT_GT(dimmed, 100);
        EXPECT_LT(dimmed, 160);
    });
}

TEST_F(DigitFrameTest, EmptyOrUndecodablePicturesShowNothing) {
    const auto png = clock_app::builtInData("large_3");
    const std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<std::uint8_t> corrupt(png.begin(), png.end());
    corrupt[corrupt.size() / 2] ^= 0xFF;
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    const std::vector<std::vector<std::uint8_t>> cases = {{}, truncated, corrupt, text};
    scenario.run([&] {
        for (const auto& bytes : cases) {
            writeSlot5(png);
            ASSERT_TRUE(slot5().any());
            writeSlot5(bytes);  // the picture before it does not stay
            EXPECT_FALSE(slot5().any()) << bytes.size() << " bytes";
        }
    });
}

TEST_F(DigitFrameTest, BetweenChangesOnlyTheClocksTwoTimersRun) {
    scenario.run([&] {
        scenario.platform.advance(520);  // a blink, and its redraw
        EXPECT_EQ(scenario.platform.activeTimerCount(), 2u);
    });
}

}  // namespace
