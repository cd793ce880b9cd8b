#!/usr/bin/env bash
# Moving and resizing the clock with a real pointer: a drag on the skin moves the window by the
# drag distance, a drag of the bottom-right corner grows it with the digits kept in the middle,
# and a drag of that corner inwards stops at 410 x 150.
#
#   test_clock_drag.sh CLOCK SEND_CLOSE_REQUEST
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which reparents the clock.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_drag.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_drag.sh CLOCK SEND_CLOSE_REQUEST}

e2e_begin clock_drag
e2e_start_xvfb
e2e_start_desktop
AWAY_X=5 AWAY_Y=5
xdotool mousemove "$AWAY_X" "$AWAY_Y"

# 12:34 stays on the display for the whole run, so every glyph but the seconds' is fixed and
# the ink's left, top and bottom edges can be compared between sizes.
E2E_CLOCK_AT="2026-12-14 12:34:00" e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "760 402 410 150" || e2e_die "the clock is not where it first appears"
LEFT=760 TOP=402

# The ink of the digits in client coordinates, read from a fresh screenshot.
INK=""
read_ink() {
    e2e_window_shot "$WIN" "$E2E_DIR/window.png" && INK=$(e2e_ink_box "$E2E_DIR/window.png" "$@")
}
# The slots' layout puts the 340 x 90 block's top-left at (W / 2 - 170, H / 2 - 45).
block_left() { echo $(($1 / 2 - 170)); }
block_top() { echo $(($1 / 2 - 45)); }

near() { [ $(($1 > $2 ? $1 - $2 : $2 - $1)) -le "$3" ]; }

# ink_centred W H: all ink inside the digit block, its edges where they were at 410 x 150
# shifted with the block (the right edge belongs to the ever-changing seconds, so only its
# containment is checked), and its middle within a few pixels of the window's.
ink_centred() {
    local w=$1 h=$2 bl bt l t r b
    bl=$(block_left "$w") bt=$(block_top "$h")
    read_ink "$w" "$h" 0 0 || return 1
    read -r l t r b <<<"$INK"
    [ "$l" -ge "$bl" ] && [ "$r" -lt $((bl + 340)) ] && [ "$t" -ge "$bt" ] && [ "$b" -lt $((bt + 90)) ] &&
        near "$((l - bl))" "$REF_LEFT" 1 && near "$((t - bt))" "$REF_TOP" 1 && near "$((b - bt))" "$REF_BOTTOM" 1 &&
        near $(((l + r) / 2)) $((w / 2)) 5 && near $(((t + b) / 2)) $((h / 2)) 5
}
wait_centred() {
    e2e_wait_until 5 ink_centred "$1" "$2" && return 0
    e2e_log "ink of the digits at '$INK' (left top right bottom) in the $1 x $2 window"
    return 1
}

# --- The layout the window is first shown with: the reference for the later sizes.
e2e_wait_until 5 read_ink 410 150 0 0 || e2e_die "no digits on the clock"
read -r l t r b <<<"$INK"
REF_LEFT=$((l - 35)) REF_TOP=$((t - 30)) REF_BOTTOM=$((b - 30))
check "the digits lie in the block at 35, 30, 340 x 90" \
    eval "[ $l -ge 35 ] && [ $r -lt 375 ] && [ $t -ge 30 ] && [ $b -lt 120 ]"
check "the digits are centred in the window" eval "near $(((l + r) / 2)) 205 5 && near $(((t + b) / 2)) 75 5"

# --- A drag on the skin between the top edge band and the digits moves the window.
START_X=$((LEFT + 200)) START_Y=$((TOP + 10))
xdotool mousemove "$START_X" "$START_Y" mousedown 1
e2e_drag_to $((START_X + 150)) $((START_Y + 100))
check "the window follows the pointer by the drag distance" \
    e2e_wait_geometry "$WIN" "$((LEFT + 150)) $((TOP + 100)) 410 150"
xdotool mouseup 1
LEFT=$((LEFT + 150)) TOP=$((TOP + 100))
xdotool mousemove "$AWAY_X" "$AWAY_Y"
check "after the release the pointer moves alone" e2e_geometry_is "$WIN" "$LEFT $TOP 410 150"
check "the digits moved with the window" wait_centred 410 150

# --- The bottom-right corner, outwards: the window grows, the digits stay in its middle.
CORNER_X=$((LEFT + 410 - 2)) CORNER_Y=$((TOP + 150 - 2))
xdotool mousemove "$CORNER_X" "$CORNER_Y" mousedown 1
e2e_drag_to $((CORNER_X + 100)) $((CORNER_Y + 60))
check "dragging the corner outwards grows the window" e2e_wait_geometry "$WIN" "$LEFT $TOP 510 210"
xdotool mouseup 1
xdotool mousemove "$AWAY_X" "$AWAY_Y"
check "the digit block is centred in the grown window" wait_centred 510 210

# --- The same corner, inwards past the smallest size: the window stops at 410 x 150.
CORNER_X=$((LEFT + 510 - 2)) CORNER_Y=$((TOP + 210 - 2))
xdotool mousemove "$CORNER_X" "$CORNER_Y" mousedown 1
e2e_drag_to $((CORNER_X - 300)) $((CORNER_Y - 200))
check "dragging the corner inwards stops at 410 x 150" e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150"
xdotool mouseup 1
check "and stays there after the release" e2e_geometry_is "$WIN" "$LEFT $TOP 410 150"
xdotool mousemove "$AWAY_X" "$AWAY_Y"
check "the digits are back where they first were" wait_centred 410 150
e2e_screenshot "$E2E_DIR/screen.png"

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock still ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
