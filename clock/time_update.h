/*
 * Timer handlers: digits renewed each second, the second colon toggled.
 */
#pragma once

namespace clock_app {

void onSecondTick();
void updateDigits();
void blinkColon();

}  // namespace clock_app
