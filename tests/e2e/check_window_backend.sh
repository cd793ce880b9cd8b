#!/usr/bin/env bash
# The GTK backend on a real X server with a compositor and no window manager: placement,
# taskbar hints, per-pixel alpha, click-through, input events, system move and resize with a
# minimum size, close requests and the error box.
#
#   check_window_backend.sh WINDOW_CHECK SEND_CLOSE_REQUEST [UNIT_TESTS]
source "$(dirname "$0")/lib.sh"

WINDOW_CHECK=${1:?usage: check_window_backend.sh WINDOW_CHECK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: check_window_backend.sh WINDOW_CHECK SEND_CLOSE_REQUEST}

e2e_begin window_backend
e2e_start_xvfb
e2e_start_compositor
xdotool mousemove 123 456

# Centred on 1920 x 1080: (1920 - 410) / 2, (1080 - 150) / 2. The hole is 40 x 40 in the middle.
LEFT=755 TOP=465
HOLE_X=960 HOLE_Y=540   # centre of the hole
BODY_X=800 BODY_Y=500   # translucent grey
OUT_X=100 OUT_Y=100     # bare root window

# An opaque target under where the front window's hole will be; started first, so it lies below.
e2e_start behind "$WINDOW_CHECK" --solid --at "$LEFT" "$TOP"
BEHIND_PID=$E2E_LAST_PID
BEHIND_OUT=$E2E_DIR/behind.out
BEHIND_WIN=$(e2e_window_of "$BEHIND_PID") && [ -n "$BEHIND_WIN" ] || e2e_die "the solid window did not appear"

e2e_start front "$WINDOW_CHECK"
FRONT_PID=$E2E_LAST_PID
OUT=$E2E_DIR/front.out
WIN=$(e2e_window_of "$FRONT_PID") && [ -n "$WIN" ] || e2e_die "the window did not appear"

# --- Placement and window properties
check "appears centred at 410 x 150" e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150"
check "reports the primary screen size" e2e_wait_line "$OUT" "^screen 1920 1080$"
check "reports the pointer position" e2e_wait_line "$OUT" "^cursor 123 456$"
check "reads back the rectangle it was given" e2e_wait_line "$OUT" "^shown $LEFT $TOP 410 150$"
check "has no taskbar button" e2e_has_line <(xprop -id "$WIN" _NET_WM_STATE) "_NET_WM_STATE_SKIP_TASKBAR"
check "has no pager entry" e2e_has_line <(xprop -id "$WIN" _NET_WM_STATE) "_NET_WM_STATE_SKIP_PAGER"
check "is not kept above others" eval "! xprop -id $WIN _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE"
check "has an alpha channel (32-bit visual)" e2e_has_line <(xwininfo -id "$WIN") "Depth: 32"
check "has no window decorations" e2e_has_line <(xprop -id "$WIN" _MOTIF_WM_HINTS) "= 0x2, 0x0"

# --- Per-pixel alpha: the hole shows the blue window behind, the body blends with it.
check "the hole shows the window behind" e2e_wait_pixel "$HOLE_X" "$HOLE_Y" "0 0 255"
# Premultiplied grey 0x50 at alpha 0x80 over opaque blue gives about (80, 80, 207).
check "the body is translucent over the window behind" e2e_wait_pixel "$BODY_X" "$BODY_Y" "80 80 207" 6

# --- Click-through: a click in the hole reaches the window behind, not ours.
xdotool mousemove "$HOLE_X" "$HOLE_Y" click 1
check "a click in the hole reaches the window behind" \
    e2e_wait_line "$BEHIND_OUT" "^mouse release client 205 75 screen $HOLE_X $HOLE_Y button left"
check "a click in the hole does not reach our window" \
    eval "! grep -q 'screen $HOLE_X $HOLE_Y' '$OUT'"

# --- Input events on the body
xdotool mousemove "$BODY_X" "$BODY_Y" click --repeat 2 --delay 80 1
check "a double-click arrives" e2e_wait_line "$OUT" "^mouse double-click client 45 35 screen $BODY_X $BODY_Y button left left 1"
double_click_sequence() {
    grep -E "^mouse (press|release|double-click) " "$OUT" | tail -n 5 | awk '{print $2}' | paste -sd' ' |
        grep -qx "press release press double-click release"
}
check "a double-click is press, release, press, double-click, release" \
    e2e_wait_until 5 double_click_sequence
check "a press reports the left button held" e2e_has_line "$OUT" "^mouse press client 45 35 .* button left left 1 "
check "a release reports the left button free" e2e_has_line "$OUT" "^mouse release client 45 35 .* button left left 0 "
xdotool click 4
check "the wheel away from the user is +1" e2e_wait_line "$OUT" "^mouse wheel client 45 35 .* wheel 1$"
xdotool click 5
check "the wheel towards the user is -1" e2e_wait_line "$OUT" "^mouse wheel client 45 35 .* wheel -1$"
xdotool click 3
check "a right press arrives" e2e_wait_line "$OUT" "^mouse press client 45 35 .* button right left 0 "
leaves_before=$(e2e_count_lines "$OUT" "^mouse leave ")
xdotool mousemove "$OUT_X" "$OUT_Y"
check "leaving the window is reported" e2e_wait_line "$OUT" "^mouse leave .* screen $OUT_X $OUT_Y "
check "leaving is reported once" eval "[ \$(e2e_count_lines '$OUT' '^mouse leave ') -eq $((leaves_before + 1)) ]"

# --- A left drag on the body moves the window (the program starts the move after 4 pixels).
xdotool mousemove "$BODY_X" "$BODY_Y" mousedown 1
e2e_drag_to $((BODY_X + 10)) $((BODY_Y + 5)) 2
check "a drag starts a system move" e2e_wait_line "$OUT" "^begin move$"
e2e_drag_to $((BODY_X + 200)) $((BODY_Y + 100))
check "the window follows the pointer" e2e_wait_geometry "$WIN" "$((LEFT + 200)) $((TOP + 100)) 410 150"
xdotool mouseup 1
LEFT=$((LEFT + 200)) TOP=$((TOP + 100))
check "the move is reported as a geometry change" e2e_wait_line "$OUT" "^geometry $LEFT $TOP 410 150$"

# --- Resizing from the edge band; never below 410 x 150.
resize_drag() {  # FROM_X FROM_Y TO_X TO_Y
    local begun
    begun=$(e2e_count_lines "$OUT" "^begin resize$")
    xdotool mousemove "$1" "$2" mousedown 1
    e2e_wait_until 5 eval "[ \$(e2e_count_lines '$OUT' '^begin resize$') -gt $begun ]" ||
        e2e_log "no resize started at $1,$2"
    e2e_drag_to "$3" "$4"
}
corner_x=$((LEFT + 410 - 2)) corner_y=$((TOP + 150 - 2))
resize_drag "$corner_x" "$corner_y" $((corner_x + 100)) $((corner_y + 50))
check "the bottom-right corner grows the window" e2e_wait_geometry "$WIN" "$LEFT $TOP 510 200"
xdotool mouseup 1
check "the resize is reported as a geometry change" e2e_wait_line "$OUT" "^geometry $LEFT $TOP 510 200$"
corner_x=$((LEFT + 510 - 2)) corner_y=$((TOP + 200 - 2))
resize_drag "$corner_x" "$corner_y" $((corner_x - 400)) $((corner_y - 200))
check "shrinking stops at 410 x 150" e2e_wait_geometry "$WIN" "$LEFT $TOP 410 150"
xdotool mouseup 1
check "the smallest size is reported" e2e_wait_line "$OUT" "^geometry $LEFT $TOP 410 150$"
resize_drag $((LEFT + 1)) $((TOP + 1)) $((LEFT - 49)) $((TOP - 29))
check "the top-left corner grows the window up and left" e2e_wait_geometry "$WIN" "$((LEFT - 50)) $((TOP - 30)) 460 180"
xdotool mouseup 1
# xcompmgr paints the bare root grey (128); the body over it gives about 80 + 128 / 2.
check "the bare root is plain grey" e2e_wait_pixel "$OUT_X" "$OUT_Y" "128 128 128"
check "the area the resize added is drawn" e2e_wait_pixel $((LEFT - 50 + 455)) $((TOP - 30 + 175)) "144 144 144" 3
check "the hole moved to the middle of the new size" \
    e2e_wait_pixel $((LEFT - 50 + 230)) $((TOP - 30 + 90)) "128 128 128"
e2e_screenshot "$E2E_DIR/resized.png"

# --- Closing as a window manager would ends the program with status 0, quietly.
"$SEND_CLOSE" "$WIN"
check "a close request reaches the program" e2e_wait_line "$OUT" "^close requested$"
check "the program ends" e2e_wait_exit "$FRONT_PID" 10
check "with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without GTK or GLib warnings" [ ! -s "$E2E_DIR/front.err" ]
"$SEND_CLOSE" "$BEHIND_WIN"
check "the window behind ends too" e2e_wait_exit "$BEHIND_PID" 10
check "without warnings either" [ ! -s "$E2E_DIR/behind.err" ]

# --- The error box: caption, modal run, then exit status -1 (255).
e2e_start errorbox "$WINDOW_CHECK" --error-box
BOX_PID=$E2E_LAST_PID
BOX_WIN=$(e2e_window_of "$BOX_PID") && [ -n "$BOX_WIN" ] || e2e_die "the error box did not appear"
check "the error box has its caption" e2e_has_line <(xprop -id "$BOX_WIN" _NET_WM_NAME) '"错误"'
check "the error box has no owner window" e2e_has_line <(xprop -id "$BOX_WIN" WM_TRANSIENT_FOR) "not found"
check "the program waits while the box is open" eval "! e2e_has_line '$E2E_DIR/errorbox.out' '^error box closed$'"
e2e_screenshot "$E2E_DIR/error_box.png"
xdotool windowfocus --sync "$BOX_WIN" key Return
check "the box closes with OK" e2e_wait_line "$E2E_DIR/errorbox.out" "^error box closed$"
check "the program then ends" e2e_wait_exit "$BOX_PID" 10
check "with status 255 (-1)" [ "$E2E_EXIT_STATUS" = 255 ]
check "without warnings" [ ! -s "$E2E_DIR/errorbox.err" ]

e2e_finish
