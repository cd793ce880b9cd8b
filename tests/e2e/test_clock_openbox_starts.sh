#!/usr/bin/env bash
# Under a reparenting window manager that runs before the clock, the clock knows where its
# window is in every start: ten starts in a row on one openbox, each walking the pointer from
# outside onto the skin, onto the icon, back onto the skin and away, with the controls coming
# and going as they should. A place taken wrongly (the window believed at the screen's corner)
# shows as the icon vanishing when pointed at and the controls staying when the pointer leaves.
#
#   test_clock_openbox_starts.sh CLOCK SEND_CLOSE_REQUEST
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_openbox_starts.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_openbox_starts.sh CLOCK SEND_CLOSE_REQUEST}
GRAB_SCREEN=${GRAB_SCREEN:-$(dirname "$SEND_CLOSE")/grab_screen}
[ -x "$GRAB_SCREEN" ] || { echo "grab_screen not found at $GRAB_SCREEN" >&2; exit 1; }
STARTS=${STARTS:-10}

e2e_begin clock_openbox_starts
e2e_start_xvfb
e2e_start_compositor
e2e_start_openbox
LEFT=760 TOP=402
source "$(dirname "$0")/looks.sh"
OUTSIDE_X=$((LEFT - 100)) OUTSIDE_Y=$((TOP - 100))
AWAY_X=5 AWAY_Y=5
at() { xdotool mousemove $((LEFT + $1)) $((TOP + $2)); }

# On the stroke of the hours' "1" (12:34 all along): the clock has drawn.
drawn() { shoot && e2e_has_ink "$SHOT" 1 1 67 75; }
REF_START=$E2E_DIR/start.ppm

for start in $(seq 1 "$STARTS"); do
    xdotool mousemove "$OUTSIDE_X" "$OUTSIDE_Y"
    E2E_CLOCK_AT="2026-12-14 12:34:00" e2e_start_clock "$CLOCK"
    e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150" || e2e_die "start $start: the clock is not where it first appears"
    e2e_wait_until 5 drawn || e2e_die "start $start: the clock did not draw its digits"
    # Every start shows the same picture until the pointer comes.
    [ "$start" -gt 1 ] || cp "$SHOT" "$REF_START"
    check "start $start: no controls before the pointer comes" \
        wait_looks "$REF_START" icon=hidden close=hidden slider=hidden
    at 200 10
    check "start $start: on the skin the icon and the close button show" \
        wait_looks "$REF_START" icon=shown close=shown slider=hidden
    at 20 130
    check "start $start: on the icon the slider shows, the icon and the close button stay" \
        wait_looks "$REF_START" icon=shown close=shown slider=shown
    at 200 10
    check "start $start: back on the skin the slider goes" \
        wait_looks "$REF_START" icon=shown close=shown slider=hidden
    xdotool mousemove "$AWAY_X" "$AWAY_Y"
    check "start $start: away from the window the icon and the close button go" \
        wait_looks "$REF_START" icon=hidden close=hidden slider=hidden
    e2e_close "$WIN" "$PID" "$SEND_CLOSE"
    check "start $start: the clock ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
    check "start $start: without warnings" [ ! -s "$E2E_DIR/clock.err" ]
done

e2e_finish
