#!/usr/bin/env bash
# After the pointer has moved or resized the clock, leaving the window still puts the hover
# controls away: hover the skin, drag the window by it (or resize it by its corner and back),
# release, move away, and the icon and the close button go. Run where no window manager takes
# the drag: GTK runs it itself, with a grab that hides the pointer's crossings from the window.
#
#   test_clock_drag_leave.sh CLOCK SEND_CLOSE_REQUEST
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), where it worked all along.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_drag_leave.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_drag_leave.sh CLOCK SEND_CLOSE_REQUEST}
GRAB_SCREEN=${GRAB_SCREEN:-$(dirname "$SEND_CLOSE")/grab_screen}
[ -x "$GRAB_SCREEN" ] || { echo "grab_screen not found at $GRAB_SCREEN" >&2; exit 1; }

e2e_begin clock_drag_leave
e2e_start_xvfb
e2e_start_desktop
AWAY_X=5 AWAY_Y=5
xdotool mousemove "$AWAY_X" "$AWAY_Y"
LEFT=760 TOP=402
source "$(dirname "$0")/looks.sh"
at() { xdotool mousemove $((LEFT + $1)) $((TOP + $2)); }
away() { xdotool mousemove "$AWAY_X" "$AWAY_Y"; }

E2E_CLOCK_AT="2026-12-14 12:34:00" e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150" || e2e_die "the clock is not where it first appears"
# On the stroke of the hours' "1" (12:34 all along): the clock has drawn.
drawn() { shoot && e2e_has_ink "$SHOT" 1 1 67 75; }
e2e_wait_until 5 drawn || e2e_die "the clock did not draw its digits"
REF_START=$E2E_DIR/start.ppm
cp "$SHOT" "$REF_START"
wait_looks "$REF_START" icon=hidden close=hidden || e2e_die "the controls show before the pointer comes"

# --- A move by the skin.
at 200 10
check "hovering the skin shows the icon and the close button" wait_looks "$REF_START" icon=shown close=shown
xdotool mousedown 1
e2e_drag_to $((LEFT + 200 + 150)) $((TOP + 10 + 100))
check "the window follows the pointer" e2e_wait_geometry "$WIN" "$((LEFT + 150)) $((TOP + 100)) 410 150"
xdotool mouseup 1
LEFT=$((LEFT + 150)) TOP=$((TOP + 100))
check "released on the skin the controls stay" stays_looking "$REF_START" icon=shown close=shown
away
check "leaving after the move hides the icon and the close button" \
    wait_looks "$REF_START" icon=hidden close=hidden slider=hidden

# --- A resize by the bottom-right corner, out and back to the smallest size.
at 200 10
check "hovering the skin again shows them" wait_looks "$REF_START" icon=shown close=shown
CORNER_X=$((LEFT + 410 - 2)) CORNER_Y=$((TOP + 150 - 2))
xdotool mousemove "$CORNER_X" "$CORNER_Y" mousedown 1
e2e_drag_to $((CORNER_X + 100)) $((CORNER_Y + 60))
check "the corner grows the window" e2e_wait_geometry "$WIN" "$LEFT $TOP 510 210"
e2e_drag_to "$CORNER_X" "$CORNER_Y"
check "and brings it back" e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150"
xdotool mouseup 1
away
check "leaving after the resize hides the icon and the close button" \
    wait_looks "$REF_START" icon=hidden close=hidden slider=hidden

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]
e2e_finish
