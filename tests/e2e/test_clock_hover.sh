#!/usr/bin/env bash
# The controls that the mouse brings out, on the real window: the settings icon and the close
# button come with the pointer on the skin, the slider with the pointer on the icon; the slider
# sets the skin's opacity without moving the window, and at the end that makes the skin
# invisible the pointer passes through wherever no digit is drawn, until a double-click on a
# digit brings the icon back. The close button ends the clock.
#
#   test_clock_hover.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]
# WINDOW_CHECK, and grab_screen, are the ones built next to SEND_CLOSE_REQUEST unless given.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_hover.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
SEND_CLOSE=${2:?usage: test_clock_hover.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
WINDOW_CHECK=${3:-$(dirname "$SEND_CLOSE")/window_check}
GRAB_SCREEN=${GRAB_SCREEN:-$(dirname "$SEND_CLOSE")/grab_screen}
[ -x "$WINDOW_CHECK" ] || { echo "window_check not found at $WINDOW_CHECK" >&2; exit 1; }
[ -x "$GRAB_SCREEN" ] || { echo "grab_screen not found at $GRAB_SCREEN" >&2; exit 1; }

e2e_begin clock_hover
e2e_start_xvfb
e2e_start_compositor
AWAY_X=5 AWAY_Y=5
xdotool mousemove "$AWAY_X" "$AWAY_Y"

# The clock takes 760, 402, 410 x 150. An opaque blue window lies exactly below it: what shows
# and what is clicked wherever the clock lets the desktop through.
LEFT=760 TOP=402
e2e_start behind "$WINDOW_CHECK" --solid --at "$LEFT" "$TOP"
BEHIND_WIN=$(e2e_window_of "$E2E_LAST_PID") && [ -n "$BEHIND_WIN" ] || e2e_die "the window behind did not appear"
e2e_wait_geometry "$BEHIND_WIN" "$LEFT $TOP 410 150" || e2e_die "the window behind is not where it was put"
BEHIND_OUT=$E2E_DIR/behind.out
# Screenshots of the clock's rectangle, which never moves here.
source "$(dirname "$0")/looks.sh"
REF_BEHIND=$E2E_DIR/behind.ppm
shoot_to "$REF_BEHIND"

SKIN_X=200 SKIN_Y=10      # the skin alone: nothing else is drawn there
DIGIT_X=67 DIGIT_Y=75     # on the stroke of the hours' "1" (12:34 all along)
ICON_X=20 ICON_Y=130
THUMB_X=21 THUMB_Y=78     # the slider's thumb at position 127
CLOSE_X=384 CLOSE_Y=12
at() { xdotool mousemove $((LEFT + $1)) $((TOP + $2)); }
away() { xdotool mousemove "$AWAY_X" "$AWAY_Y"; }

start_clock() {
    E2E_CLOCK_AT="2026-12-14 12:34:00" e2e_start_clock "$CLOCK"
    e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150" || e2e_die "the clock is not where it first appears"
}
start_clock
drawn() { looks "$REF_BEHIND" skin=shown && e2e_has_ink "$SHOT" 1 1 "$DIGIT_X" "$DIGIT_Y"; }
e2e_wait_until 5 drawn || e2e_die "the clock did not draw its skin and digits ($LOOK)"
REF_START=$E2E_DIR/start.ppm
cp "$SHOT" "$REF_START"
check "at the start neither the icon nor the close button nor the slider shows" \
    wait_looks "$REF_START" icon=hidden close=hidden slider=hidden

# --- Opacity above 0: the usual cycle.
at "$DIGIT_X" "$DIGIT_Y"
check "coming in straight onto a digit does not enter the skin" \
    stays_looking "$REF_START" icon=hidden close=hidden
at "$SKIN_X" "$SKIN_Y"
check "hovering the skin shows the icon and the close button" \
    wait_looks "$REF_START" icon=shown close=shown slider=hidden
at "$DIGIT_X" "$DIGIT_Y"
away
check "leaving the window from a digit keeps them shown" stays_looking "$REF_START" icon=shown close=shown
at "$ICON_X" "$ICON_Y"
check "pointing at the icon shows the slider" wait_looks "$REF_START" slider=shown icon=shown close=shown
away
check "leaving the window from the icon hides the slider only" \
    wait_looks "$REF_START" slider=hidden icon=shown close=shown
at "$ICON_X" "$ICON_Y"
wait_looks "$REF_START" slider=shown || e2e_die "the slider did not come back"
at "$THUMB_X" "$THUMB_Y"
away
check "leaving the window from the slider hides the slider only" \
    wait_looks "$REF_START" slider=hidden icon=shown close=shown

# --- The slider to the end that makes the skin invisible. The drag runs on below the window
# and back: the slider keeps the pointer all the while.
at "$ICON_X" "$ICON_Y"
wait_looks "$REF_START" slider=shown || e2e_die "the slider did not show for the drag"
at "$THUMB_X" "$THUMB_Y"
xdotool mousedown 1
e2e_drag_to "$((LEFT + THUMB_X))" "$((TOP + 210))"
check "the skin turns invisible" wait_looks "$REF_BEHIND" skin=hidden close=hidden
check "dragged off the window the slider stays" looks "$REF_BEHIND" slider=shown
e2e_drag_to "$((LEFT + THUMB_X))" "$((TOP + 144))" 4
xdotool mouseup 1
check "a drag of the slider does not move the window" e2e_geometry_is "$WIN" "$LEFT $TOP 410 150"
check "released on the slider it stays" stays_looking "$REF_BEHIND" slider=shown skin=hidden
at "$SKIN_X" "$SKIN_Y"
check "off the slider where nothing is drawn the slider and the icon go" \
    wait_looks "$REF_BEHIND" slider=hidden icon=hidden skin=hidden close=hidden

xdotool click 1
check "a click where no digit is drawn reaches the window behind" \
    e2e_wait_line "$BEHIND_OUT" "^mouse release client $SKIN_X $SKIN_Y .* button left"
check "and the skin was not entered there" looks "$REF_BEHIND" icon=hidden close=hidden

at "$DIGIT_X" "$DIGIT_Y"
xdotool click --repeat 2 --delay 80 1
check "a double-click on a digit brings the icon back" wait_looks "$REF_BEHIND" icon=shown slider=hidden
check "the close button stays invisible" looks "$REF_BEHIND" close=hidden skin=hidden
at "$CLOSE_X" "$CLOSE_Y"
xdotool click 1
check "an invisible close button cannot be pressed: the click reaches the window behind" \
    e2e_wait_line "$BEHIND_OUT" "^mouse release client $CLOSE_X $CLOSE_Y .* button left"
check "and the clock runs on" e2e_alive "$PID"
at "$ICON_X" "$ICON_Y"
check "pointing at the icon brings the slider" wait_looks "$REF_BEHIND" slider=shown icon=shown

# --- The thumb, now at 255 (its upper half clear of the icon), back to the top: opaque skin.
at "$THUMB_X" 116
xdotool mousedown 1
e2e_drag_to "$((LEFT + THUMB_X))" "$((TOP + 8))"
xdotool mouseup 1
check "dragged to the top the skin and the close button show again" \
    wait_looks "$REF_BEHIND" skin=shown close=shown
check "and the window has not moved" e2e_geometry_is "$WIN" "$LEFT $TOP 410 150"
check "no press went to the window behind meanwhile" \
    eval "[ \$(e2e_count_lines '$BEHIND_OUT' '^mouse press ') -eq 2 ]"

at "$CLOSE_X" "$CLOSE_Y"
xdotool click 1
check "pressing the close button ends the clock" e2e_wait_exit "$PID" 10
check "with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

# --- The window appearing under a resting pointer: it has come onto the skin.
at "$SKIN_X" "$SKIN_Y"
start_clock
check "a clock appearing under the pointer shows the icon and the close button" \
    wait_looks "$REF_START" icon=shown close=shown slider=hidden
e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "that clock ends with status 0 too" [ "$E2E_EXIT_STATUS" = 0 ]

e2e_finish
