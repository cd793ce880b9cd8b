#!/usr/bin/env bash
# A drag whose first motion already lies outside the window still moves it: while the left button
# is held the pointer stays the window's, so the press must not be forgotten at the leave. A
# press and release without travel is still a click, which leaves the window where it is.
#
#   test_clock_fast_drag.sh CLOCK SEND_CLOSE_REQUEST
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which reparents the clock.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_fast_drag.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_fast_drag.sh CLOCK SEND_CLOSE_REQUEST}

e2e_begin clock_fast_drag
e2e_start_xvfb
e2e_start_desktop
xdotool mousemove 5 5
e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "760 402 410 150" || e2e_die "the clock is not where it first appears"
LEFT=760 TOP=402

# On the skin 8 px above its bottom edge, clear of the resize band and of the digits.
START_X=$((LEFT + 200)) START_Y=$((TOP + 150 - 8))
xdotool mousemove "$START_X" "$START_Y" click 1
check "a click without travel leaves the window in place" e2e_geometry_is "$WIN" "$LEFT $TOP 410 150"

# One jump of 120 px down: the first motion the window hears is already outside it.
xdotool mousemove "$START_X" "$START_Y" mousedown 1
xdotool mousemove "$START_X" $((START_Y + 120))
xdotool mousemove $((START_X + 40)) $((START_Y + 160))
check "a fast drag moves the window" e2e_wait_geometry "$WIN" "$((LEFT + 40)) $((TOP + 160)) 410 150"
xdotool mouseup 1
xdotool mousemove 5 5
check "after the release the pointer moves alone" e2e_geometry_is "$WIN" "$((LEFT + 40)) $((TOP + 160)) 410 150"

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock still ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
