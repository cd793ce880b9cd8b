#include "clock/hover_controls.h"

namespace clock_app {

void showHoverControls(std::int32_t, std::int32_t) {}
void hideHoverControlsIfOutside(std::int32_t, std::int32_t) {}
void highlightOpacityIcon(std::int32_t, std::int32_t) {}
void dimOpacityIcon(std::int32_t, std::int32_t) {}
void onSliderMouseEntered(std::int32_t, std::int32_t) {}
void hideSlider(std::int32_t, std::int32_t) {}
void revealControlsFromDigits(std::int32_t, std::int32_t) {}

}  // namespace clock_app
