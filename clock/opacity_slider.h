#pragma once

namespace clock_app {

// Keeps the slider at 255 at most, its second band as long as its position, and the skin
// layer's opacity at 255 minus the position.
void applySliderValue();

}  // namespace clock_app
