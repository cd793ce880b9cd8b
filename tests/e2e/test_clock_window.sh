#!/usr/bin/env bash
# The clock's window on a real X server: where it first appears, that it has no taskbar button,
# an alpha channel, an empty title but a class that names it, and that closing it ends the
# program with status 0 and no warnings.
#
#   test_clock_window.sh CLOCK SEND_CLOSE_REQUEST
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which reparents the clock.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_window.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_window.sh CLOCK SEND_CLOSE_REQUEST}

e2e_begin clock_window
e2e_start_xvfb
e2e_start_desktop
xdotool mousemove 10 10

e2e_start_clock "$CLOCK"

# On 1920 x 1080: left (1920 - 400) / 2, top (1080 - 275) / 2 truncated.
check "first appears at 760, 402 with 410 x 150" e2e_wait_geometry "$WIN" "760 402 410 150"
check "has no taskbar button" e2e_has_line <(xprop -id "$WIN" _NET_WM_STATE) "_NET_WM_STATE_SKIP_TASKBAR"
check "has an alpha channel (32-bit visual)" e2e_has_line <(xwininfo -id "$WIN") "Depth: 32"
check "has an empty title" e2e_has_line <(xprop -id "$WIN" WM_NAME) '^WM_NAME\([A-Z0-9_]+\) = ("")?$'
check "has an empty title for EWMH readers too" \
    e2e_has_line <(xprop -id "$WIN" _NET_WM_NAME) '^_NET_WM_NAME\(UTF8_STRING\) = ("")?$'
check "is named by its class" e2e_has_line <(xprop -id "$WIN" WM_CLASS) '^WM_CLASS\(STRING\) = "clock", "Clock"$'
# The bare root is one flat colour; digits and the skin over it give many.
window_colours() { e2e_screenshot "$E2E_DIR/clock.png" && convert "$E2E_DIR/clock.png" -crop 410x150+760+402 -format %k info:; }
window_is_drawn() { [ "$(window_colours)" -gt 10 ]; }
check "draws its face" e2e_wait_until 5 window_is_drawn

"$SEND_CLOSE" "$WIN"
check "closing the window ends the clock" e2e_wait_exit "$PID" 10
check "with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
