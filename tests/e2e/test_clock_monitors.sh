#!/usr/bin/env bash
# Two monitors side by side, the primary one on the right at +1920+0: the clock first appears
# centred on the primary monitor, origin included, and no resize request from another client
# makes it larger than that monitor's work area.
#
#   test_clock_monitors.sh CLOCK SEND_CLOSE_REQUEST
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which reparents the clock.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_monitors.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_monitors.sh CLOCK SEND_CLOSE_REQUEST}

e2e_begin clock_monitors
e2e_start_xvfb 3840x1080
e2e_split_monitors
e2e_start_desktop
xdotool mousemove 10 10

e2e_start_clock "$CLOCK"

# 1920 + (1920 - 400) / 2 and (1080 - 275) / 2 truncated; first shown at 410 x 150.
check "first appears centred on the primary monitor" e2e_wait_geometry "$WIN" "2680 402 410 150"

# No panels here: the work area is the whole 1920 x 1080 monitor.
within_work_area() {
    local left top width height
    read -r left top width height < <(e2e_geometry "$WIN")
    [ "$width" -le 1920 ] && [ "$height" -le 1080 ] && [ "$width" -ge 410 ] && [ "$height" -ge 150 ]
}
xdotool windowsize "$WIN" 16384 16384
check "a request for 16384 x 16384 leaves it no larger than the work area" \
    e2e_wait_until 5 eval '[ "$(e2e_geometry "$WIN" | cut -d" " -f3-)" = "1920 1080" ]'
check "and it stays within it" within_work_area
check "and the clock runs on" e2e_alive "$PID"

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
