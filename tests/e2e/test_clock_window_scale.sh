#!/usr/bin/env bash
# The clock on a desktop scaled to 200 % (GDK_SCALE=2, a 3840 x 2160 screen): one clock, twice
# the size of the clock at 100 % and drawn at the screen's resolution, its digits ticking in
# place, its controls coming out under the pointer, and its rounded corners letting the pointer
# through to the device pixel. Then the desktop's scale changes while the clock runs, as a
# settings daemon tells it: the clock is drawn anew at each scale.
#
#   test_clock_window_scale.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]
# WINDOW_CHECK, grab_screen and desktop_scale are the ones built next to SEND_CLOSE_REQUEST
# unless given.
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which reparents the clock.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_window_scale.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
SEND_CLOSE=${2:?usage: test_clock_window_scale.sh CLOCK SEND_CLOSE_REQUEST [WINDOW_CHECK]}
WINDOW_CHECK=${3:-$(dirname "$SEND_CLOSE")/window_check}
GRAB_SCREEN=${GRAB_SCREEN:-$(dirname "$SEND_CLOSE")/grab_screen}
DESKTOP_SCALE=${DESKTOP_SCALE:-$(dirname "$SEND_CLOSE")/desktop_scale}
[ -x "$WINDOW_CHECK" ] || { echo "window_check not found at $WINDOW_CHECK" >&2; exit 1; }
[ -x "$GRAB_SCREEN" ] || { echo "grab_screen not found at $GRAB_SCREEN" >&2; exit 1; }
[ -x "$DESKTOP_SCALE" ] || { echo "desktop_scale not found at $DESKTOP_SCALE" >&2; exit 1; }

e2e_begin clock_window_scale
e2e_start_xvfb 3840x2160
e2e_start_desktop
AWAY_X=5 AWAY_Y=5
xdotool mousemove "$AWAY_X" "$AWAY_Y"
export E2E_CLOCK_AT="2026-12-14 12:34:00"

# --- The clock at 100 % on the same screen, for reference: its hours and minutes.
e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "1720 942 410 150" || e2e_die "the clock at 100 % is not where it first appears"
SMALL=$E2E_DIR/small.ppm
small_drawn() { "$GRAB_SCREEN" 1720 942 410 150 "$SMALL" && e2e_has_ink "$SMALL" 1 1 67 75; }
e2e_wait_until 5 small_drawn || e2e_die "the clock at 100 % did not draw its digits"
e2e_close "$WIN" "$PID" "$SEND_CLOSE"

# --- At 200 %: the window's logical 760, 402, 410 x 150 is twice that on the screen.
LEFT=1520 TOP=804
GDK_SCALE=2 e2e_start_clock "$CLOCK"
check "the window is twice the size at twice the place" e2e_wait_geometry "$WIN" "$LEFT $TOP 820 300"
LOOK_SCALE=2
source "$(dirname "$0")/looks.sh"
large_drawn() { shoot && e2e_has_ink "$SHOT" 1 1 134 150; }
e2e_wait_until 5 large_drawn || e2e_die "the clock at 200 % did not draw its digits"

# The hours and minutes (12:34 all along; the blinking colon after them left out) against
# those at 100 %: their ink spans twice the box, and it is nearly the same ink made twice as
# large; glyph edges differ a little, being drawn from the pictures at 200 %, not enlarged.
# A second clock, or a frame at the wrong size, shows other ink there.
SMALL_HOURS="250 90 35 30" LARGE_HOURS="500 180 70 60"  # W H X Y
within() { [ "$1" -ge $(($2 - 2)) ] && [ "$1" -le $(($2 + 2)) ]; }
twice_the_ink_box() {
    local l t r b L T R B
    read -r l t r b < <(e2e_ink_box "$SMALL" $SMALL_HOURS)
    shoot || return 1
    read -r L T R B < <(e2e_ink_box "$SHOT" $LARGE_HOURS)
    e2e_log "hours and minutes at 100 %: $l $t to $r $b; at 200 %: $L $T to $R $B"
    within "$L" $((2 * l)) && within "$T" $((2 * t)) && within "$R" $((2 * r + 1)) && within "$B" $((2 * b + 1))
}
check "the hours and minutes span twice their box at 100 %" twice_the_ink_box
SMALL_X2=$E2E_DIR/small_x2.ppm
convert "$SMALL" -resize 200% "$SMALL_X2"
hours_like_small() {
    local ink diff
    shoot || return 1
    ink=$(e2e_ink_count "$SMALL_X2" $LARGE_HOURS)
    diff=$(e2e_ink_diff "$SHOT" 70 60 "$SMALL_X2" 70 60 500 180)
    e2e_log "hours and minutes: $ink ink pixels at 100 % made twice as large, $diff differ at 200 %"
    [ "$ink" -gt 2000 ] && [ "$diff" -lt $((ink / 20)) ]
}
check "and they are the same ink, twice as large" hours_like_small

# Ticking: between two shots a second apart only the seconds and the blinking colon change,
# in their places in the large window (logical 285, 30 to 375, 120).
changed_box() {  # A B: "W H X Y" of the pixels that differ
    convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max -threshold 4% \
        -bordercolor black -border 1 -format "%@" info: 2>/dev/null
}
BEFORE=$E2E_DIR/before.ppm
shoot_to "$BEFORE"
ticked() { shoot && e2e_ink_changed "$BEFORE" "$SHOT" 120 100 630 120; }
check "the seconds advance" e2e_wait_until 5 ticked
ticks_in_place() {
    local box w h x y
    box=$(changed_box "$BEFORE" "$SHOT")
    IFS='x+' read -r w h x y <<<"$box"
    e2e_log "what changed: $w x $h at $((x - 1)), $((y - 1))"
    [ "$((x - 1))" -ge 570 ] && [ "$((y - 1))" -ge 60 ] && [ "$((x - 1 + w))" -le 750 ] && [ "$((y - 1 + h))" -le 240 ]
}
check "and nothing else changes: there is one clock" ticks_in_place

# --- The controls under the pointer, at the logical places doubled.
REF_START=$E2E_DIR/start.ppm
shoot_to "$REF_START"
# Logical client points, on the screen at twice their coordinates.
at() { xdotool mousemove $((LEFT + 2 * $1)) $((TOP + 2 * $2)); }
check "at the start no control shows" wait_looks "$REF_START" icon=hidden close=hidden slider=hidden
at 200 10
check "on the skin the icon and the close button come out in place" \
    wait_looks "$REF_START" icon=shown close=shown slider=hidden
at 20 130
check "on the icon (logical 20, 130) the slider comes out" wait_looks "$REF_START" icon=shown close=shown slider=shown
xdotool mousemove "$AWAY_X" "$AWAY_Y"
check "leaving from the icon hides the slider" wait_looks "$REF_START" slider=hidden icon=shown close=shown

# --- The corners let the pointer through, to the device pixel: the top row's first seven
# pixels lie outside the rounded outline at 200 %, where at 100 % only two did. An opaque window
# lies below the clock's top-left corner, the corner well clear of its own resize band.
e2e_start behind "$WINDOW_CHECK" --solid --at $((LEFT - 200)) $((TOP - 75))
BEHIND_WIN=$(e2e_window_of "$E2E_LAST_PID") && [ -n "$BEHIND_WIN" ] || e2e_die "the window behind did not appear"
e2e_wait_geometry "$BEHIND_WIN" "$((LEFT - 200)) $((TOP - 75)) 410 150" ||
    e2e_die "the window behind is not where it was put"
BEHIND_OUT=$E2E_DIR/behind.out
clock_on_top() {
    xdotool windowraise "$WIN"
    e2e_wait_until 5 eval "! e2e_screen_pixel_near $((LEFT + 200)) $((TOP + 20)) '0 0 255' 10" ||
        e2e_die "the clock cannot be raised above the window behind"
}
clock_on_top
xdotool mousemove "$LEFT" "$TOP" click 1
check "a click on the corner pixel reaches the window behind" \
    e2e_wait_line "$BEHIND_OUT" "^mouse release client 200 75 screen $LEFT $TOP button left"
clock_on_top
xdotool mousemove $((LEFT + 5)) "$TOP" click 1
check "so does one five device pixels along the top row" \
    e2e_wait_line "$BEHIND_OUT" "^mouse release client 205 75 screen $((LEFT + 5)) $TOP button left"
clock_on_top
presses_before=$(e2e_count_lines "$BEHIND_OUT" "^mouse press ")
xdotool mousemove $((LEFT + 200)) $((TOP + 20)) click 1 mousemove "$LEFT" "$TOP" click 1
e2e_wait_until 5 eval "[ \$(e2e_count_lines '$BEHIND_OUT' '^mouse press ') -gt $presses_before ]" || true
check "a click on the skin stays with the clock" \
    eval "! grep -q '^mouse release client 400 95 ' '$BEHIND_OUT'"
check "and clicks leave the clock where it is" e2e_geometry_is "$WIN" "$LEFT $TOP 820 300"

# --- Drags in logical pixels: the window follows the pointer, and its size limits hold.
clock_on_top
xdotool mousemove $((LEFT + 400)) $((TOP + 20)) mousedown 1
e2e_drag_to $((LEFT + 500)) $((TOP + 70))
xdotool mouseup 1
check "a drag by the skin moves the window as far as the pointer went" \
    e2e_wait_geometry "$WIN" "$((LEFT + 100)) $((TOP + 50)) 820 300"
LEFT=$((LEFT + 100)) TOP=$((TOP + 50))
xdotool mousemove $((LEFT + 810)) $((TOP + 290)) mousedown 1
e2e_drag_to $((LEFT + 910)) $((TOP + 350))
xdotool mouseup 1
check "a drag of the bottom-right corner resizes it by as much" e2e_wait_geometry "$WIN" "$LEFT $TOP 920 360"
xdotool mousemove $((LEFT + 910)) $((TOP + 350)) mousedown 1
e2e_drag_to $((LEFT + 300)) $((TOP + 100))
xdotool mouseup 1
check "and it is held at its smallest size, logical 410 x 150" e2e_wait_geometry "$WIN" "$LEFT $TOP 820 300"

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

# --- The desktop at 100 %, then 200 % and back while the clock runs. The window keeps its
# top-left device pixel; its logical place changes with the scale, its logical size does not.
set_desktop_scale() {
    e2e_start "scale$1" "$DESKTOP_SCALE" "$1"
    e2e_wait_line "$E2E_DIR/scale$1.out" "^owner$" || e2e_die "could not set the desktop's scale to $1"
}
set_desktop_scale 1
xdotool mousemove "$AWAY_X" "$AWAY_Y"
e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "1720 942 410 150" || e2e_die "the clock at 100 % is not where it first appears"
e2e_wait_until 5 small_drawn || e2e_die "the clock at 100 % did not draw its digits"
set_desktop_scale 2
check "at 200 % the window doubles" e2e_wait_geometry "$WIN" "1720 942 820 300"
LEFT=1720 TOP=942
check "and is drawn anew at 200 %" e2e_wait_until 5 twice_the_ink_box
cp "$SHOT" "$REF_START"
at 200 10
check "its controls come out under the pointer" wait_looks "$REF_START" icon=shown close=shown
set_desktop_scale 1
check "back at 100 % the window is its old size" e2e_wait_geometry "$WIN" "1720 942 410 150"
same_as_small() {
    local l t r b L T R B
    read -r l t r b < <(e2e_ink_box "$SMALL" $SMALL_HOURS)
    "$GRAB_SCREEN" 1720 942 410 150 "$SHOT" || return 1
    read -r L T R B < <(e2e_ink_box "$SHOT" $SMALL_HOURS)
    [ "$l $t $r $b" = "$L $T $R $B" ]
}
check "and drawn at 100 % again" e2e_wait_until 5 same_as_small
e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "that clock ends with status 0 too" [ "$E2E_EXIT_STATUS" = 0 ]

e2e_finish
