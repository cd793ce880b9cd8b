#!/usr/bin/env bash
# Where the clock is fully transparent (its corners outside the rounded outline) the pointer
# passes through to the window behind it; a click on the skin stays with the clock.
#
#   test_clock_passthrough.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]
# WINDOW_CHECK defaults to the window_check built next to SEND_CLOSE_REQUEST.
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which reparents the clock.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_passthrough.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
SEND_CLOSE=${2:?usage: test_clock_passthrough.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
WINDOW_CHECK=${3:-$(dirname "$SEND_CLOSE")/window_check}
[ -x "$WINDOW_CHECK" ] || { echo "window_check not found at $WINDOW_CHECK" >&2; exit 1; }

e2e_begin clock_passthrough
e2e_start_xvfb
e2e_start_desktop
xdotool mousemove 5 5

# The clock takes 760, 402, 410 x 150. Two opaque blue windows lie below it, one under its
# top-left and one under its bottom-right corner, each with that corner well clear of its own
# resize band so that a click there is a plain click.
LEFT=760 TOP=402 RIGHT=$((760 + 409)) BOTTOM=$((402 + 149))
start_behind() {  # NAME LEFT TOP: the window's id in BEHIND_WIN
    e2e_start "$1" "$WINDOW_CHECK" --solid --at "$2" "$3"
    BEHIND_WIN=$(e2e_window_of "$E2E_LAST_PID") && [ -n "$BEHIND_WIN" ] || e2e_die "the window $1 did not appear"
    e2e_wait_geometry "$BEHIND_WIN" "$2 $3 410 150" || e2e_die "the window $1 is not where it was put"
}
start_behind top_left $((LEFT - 200)) $((TOP - 75))
BEHIND_WIN_TL=$BEHIND_WIN
start_behind bottom_right $((RIGHT - 200)) $((BOTTOM - 75))
TL_OUT=$E2E_DIR/top_left.out BR_OUT=$E2E_DIR/bottom_right.out

e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150" || e2e_die "the clock is not where it first appears"

# --- Which pixels are transparent: once the skin is drawn (faint, about 28, 28, 236 over the
# blue, but not nothing), the corners still show the blue behind unchanged.
BLUE="0 0 255"
SKIN_X=$((LEFT + 100)) SKIN_Y=$((TOP + 10))       # over top_left, clear of digits and bands
SKIN2_X=$((LEFT + 300)) SKIN2_Y=$((TOP + 140))    # over bottom_right, below the digits
SHOT=$E2E_DIR/screen.png
skin_drawn() {
    e2e_screenshot "$SHOT" && ! e2e_pixel_near "$SHOT" "$SKIN_X" "$SKIN_Y" "$BLUE" 10 &&
        ! e2e_pixel_near "$SHOT" "$SKIN2_X" "$SKIN2_Y" "$BLUE" 10
}
check "the skin covers the windows behind" e2e_wait_until 5 skin_drawn
check "the top-left corner pixel shows the window behind unchanged" e2e_pixel_near "$SHOT" "$LEFT" "$TOP" "$BLUE"
check "so does the bottom-right corner pixel" e2e_pixel_near "$SHOT" "$RIGHT" "$BOTTOM" "$BLUE"

# A window manager raises a window that is clicked, so a click through a corner lifts the window
# behind above the clock. Each step below starts with the clock on top again.
clock_on_top() {
    xdotool windowraise "$WIN"
    e2e_wait_until 5 skin_drawn || e2e_die "the clock cannot be raised above the windows behind"
}

# --- Clicks on the transparent corners go to the windows behind.
presses() { e2e_count_lines "$1" "^mouse press "; }
clock_on_top
xdotool mousemove "$LEFT" "$TOP" click 1
check "a click on the top-left corner reaches the window behind" \
    e2e_wait_line "$TL_OUT" "^mouse release client 200 75 screen $LEFT $TOP button left"
clock_on_top
xdotool mousemove "$RIGHT" "$BOTTOM" click 1
check "a click on the bottom-right corner reaches the window behind" \
    e2e_wait_line "$BR_OUT" "^mouse release client 200 75 screen $RIGHT $BOTTOM button left"

# --- Clicks on the skin do not.
# skin_click_stays SKIN_X SKIN_Y CORNER_X CORNER_Y BEHIND_OUT: a click on the skin, then one
# through the corner over the same window behind; once the second has arrived there, the
# first would have too.
skin_click_stays() {
    local before
    clock_on_top
    before=$(presses "$5")
    xdotool mousemove "$1" "$2" click 1
    xdotool mousemove "$3" "$4" click 1
    e2e_wait_until 5 eval "[ \$(presses '$5') -gt $before ]" || e2e_log "the click through the corner was lost"
    [ "$(presses "$5")" -eq $((before + 1)) ] && ! grep -qE "^mouse (press|release) .* screen $1 $2 " "$5"
}
check "a click on the skin does not reach the window behind" \
    skin_click_stays "$SKIN_X" "$SKIN_Y" "$LEFT" "$TOP" "$TL_OUT"
check "nor does one lower down over the other window" \
    skin_click_stays "$SKIN2_X" "$SKIN2_Y" "$RIGHT" "$BOTTOM" "$BR_OUT"
check "clicks without a drag leave the clock where it is" e2e_geometry_is "$WIN" "$LEFT $TOP 410 150"
check "and leave the windows behind where they are" \
    eval "! grep -q '^begin \\(move\\|resize\\)' '$TL_OUT' '$BR_OUT'"

# --- A drag from a transparent corner drags the window behind, not the clock.
clock_on_top
xdotool mousemove "$LEFT" "$TOP" mousedown 1
e2e_drag_to $((LEFT - 100)) $((TOP - 50))
check "a drag from the corner moves the window behind" \
    e2e_wait_geometry "$BEHIND_WIN_TL" "$((LEFT - 300)) $((TOP - 125)) 410 150"
xdotool mouseup 1
check "and not the clock" e2e_geometry_is "$WIN" "$LEFT $TOP 410 150"

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
