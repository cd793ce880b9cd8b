#!/usr/bin/env bash
# Another client destroys the clock's window (xdotool windowclose): that is the road "the
# window closed", so the clock ends with status 0 and writes nothing on stderr.
#
#   test_clock_outside_close.sh CLOCK SEND_CLOSE_REQUEST
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which reparents the clock.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_outside_close.sh CLOCK SEND_CLOSE_REQUEST}

e2e_begin clock_outside_close
e2e_start_xvfb
e2e_start_desktop
xdotool mousemove 10 10

e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "760 402 410 150" || e2e_die "the clock is not where it first appears"
# Drawn: its timers and redraws are running when the window goes.
window_colours() { e2e_screenshot "$E2E_DIR/clock.png" && convert "$E2E_DIR/clock.png" -crop 410x150+760+402 -format %k info:; }
e2e_wait_until 5 eval '[ "$(window_colours)" -gt 10 ]' || e2e_die "the clock draws nothing"

xdotool windowclose "$WIN"
check "destroying the window ends the clock" e2e_wait_exit "$PID" 10
check "with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without anything on stderr" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
