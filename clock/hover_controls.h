// The handlers that bring the settings icon, the slider and the control-button strip out
// under the mouse.
#pragma once

#include <cstdint>

namespace clock_app {

void showHoverControls(std::int32_t x, std::int32_t y);
void hideHoverControlsIfOutside(std::int32_t x, std::int32_t y);
void highlightOpacityIcon(std::int32_t x, std::int32_t y);
void dimOpacityIcon(std::int32_t x, std::int32_t y);
void onSliderMouseEntered(std::int32_t x, std::int32_t y);
void hideSlider(std::int32_t x, std::int32_t y);
void revealControlsFromDigits(std::int32_t x, std::int32_t y);

}  // namespace clock_app
