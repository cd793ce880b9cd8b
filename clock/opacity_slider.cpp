#include "clock/opacity_slider.h"

#include "clock/form_ids.h"

namespace clock_app {

void applySliderValue() {
    constexpr std::int32_t kHighestKept = 255;
    if (read(kOpacitySlider, kSliderPosition) > kHighestKept) {
        write(kOpacitySlider, kSliderPosition, kHighestKept);
        // The band follows the thumb back to the mark, so it never lags behind the position.
        write(kOpacitySlider, kSecondBandLength, kHighestKept);
    } else {
        write(kOpacitySlider, kSecondBandLength, read(kOpacitySlider, kSliderPosition));
    }
    const double opacity = 255.0 - read(kOpacitySlider, kSliderPosition);
    write(kSkinLayer, kSkinOpacity, static_cast<std::int32_t>(opacity));
}

}  // namespace clock_app
