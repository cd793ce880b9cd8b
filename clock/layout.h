#pragma once

namespace clock_app {

// Centres the digit block, puts the settings icon in the bottom-left corner and the opacity
// slider along the left edge, for the window's current size.
void layoutClock();

}  // namespace clock_app
