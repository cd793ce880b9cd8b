#pragma once

namespace clock_app {

// Turns the loaded form into the running clock: display slots, first time, timers, opacity,
// and the first size.
void onWindowCreated();

}  // namespace clock_app
