#!/usr/bin/env bash
# Without a compositor nothing blends the clock's alpha: its shape alone keeps the transparent
# corners from showing as black, so there the window behind shows unchanged.
#
#   test_clock_no_compositor.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_no_compositor.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
SEND_CLOSE=${2:?usage: test_clock_no_compositor.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
WINDOW_CHECK=${3:-$(dirname "$SEND_CLOSE")/window_check}
[ -x "$WINDOW_CHECK" ] || { echo "window_check not found at $WINDOW_CHECK" >&2; exit 1; }

e2e_begin clock_no_compositor
e2e_start_xvfb
xdotool mousemove 5 5

# The clock takes 760, 402, 410 x 150; an opaque blue window lies under all of it.
LEFT=760 TOP=402
e2e_start behind "$WINDOW_CHECK" --solid --at $((LEFT - 100)) $((TOP - 50))
BEHIND=$(e2e_window_of "$E2E_LAST_PID") && [ -n "$BEHIND" ] || e2e_die "the window behind did not appear"
e2e_wait_geometry "$BEHIND" "$((LEFT - 100)) $((TOP - 50)) 410 150" || e2e_die "the window behind is misplaced"

e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150" || e2e_die "the clock is not where it first appears"

BLUE="0 0 255"
SHOT=$E2E_DIR/screen.png
skin_drawn() { e2e_screenshot "$SHOT" && ! e2e_pixel_near "$SHOT" $((LEFT + 100)) $((TOP + 10)) "$BLUE" 10; }
check "the skin covers the window behind" e2e_wait_until 5 skin_drawn
check "the top-left corner pixel shows the window behind" e2e_pixel_near "$SHOT" "$LEFT" "$TOP" "$BLUE"
check "so does the pixel beside it" e2e_pixel_near "$SHOT" $((LEFT + 1)) "$TOP" "$BLUE"

xdotool mousemove "$LEFT" "$TOP" click 1
check "a click on the corner reaches the window behind" \
    e2e_wait_line "$E2E_DIR/behind.out" "^mouse release client 100 50 screen $LEFT $TOP button left"

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
