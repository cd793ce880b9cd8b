// The opacity slider: the position kept at 255 at most, the band, and the skin's opacity.
#include <gtest/gtest.h>

#include "clock/opacity_slider.h"
#include "tests/support/clock_view.h"

namespace {

using namespace testing_support;
using namespace clock_app;

TEST(OpacitySliderTest, PositionBandAndOpacity) {
    struct Case {
        std::int32_t position;
        std::int32_t positionAfter, bandAfter, opacityAfter;
    };
    // The cases run in order. Opacity is 255 minus the position, so position 127 gives 128. Any
    // position above 255 is held at 255 with opacity 0.
    const Case cases[] = {
        {0, 0, 0, 255},
        {127, 127, 127, 128},
        {255, 255, 255, 0},
        {256, 255, 255, 0},  // pulled back: the band follows the thumb to the mark
        {300, 255, 255, 0},
        {320, 255, 255, 0},
        {400, 255, 255, 0},  // held within the maximum first
    };
    Scenario scenario;
    scenario.run([&] {
        for (const auto& c : cases) {
            // Setting the band to 42 first means a band equal to the position shows that it was
            // rewritten.
            write(kOpacitySlider, kSecondBandLength, 42);
            write(kOpacitySlider, kSliderPosition, c.position);
            applySliderValue();
            EXPECT_EQ(read(kOpacitySlider, kSliderPosition), c.positionAfter) << c.position;
            EXPECT_EQ(read(kOpacitySlider, kSecondBandLength), c.bandAfter) << c.position;
            EXPECT_EQ(read(kSkinLayer, kSkinOpacity), c.opacityAfter) << c.position;
        }
    });
}

TEST(OpacitySliderTest, ExactlyTheMarkIsNotWrittenBack) {
    Scenario scenario;
    scenario.run([&] {
        write(kOpacitySlider, kSliderPosition, 255);
        const auto from = scenario.kit->writes.size();
        applySliderValue();
        // Only writes logged since from are checked, so the position write made before applying
        // the value is not counted.
        for (std::size_t i = from; i < scenario.kit->writes.size(); ++i) {
            const auto& w = scenario.kit->writes[i];
            EXPECT_FALSE(w.unit == kOpacitySlider.unit && w.property == kSliderPosition);
        }
    });
}

}  // namespace
