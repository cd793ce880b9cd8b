#!/usr/bin/env bash
# The clock keeps its own size limits where nobody else does: another client's resize requests
# (xdotool windowsize) end within 410 x 150 and the work area, and dragging the left or top edge
# inwards at the smallest size leaves the opposite edge where it was.
#
#   test_clock_size_limits.sh CLOCK SEND_CLOSE_REQUEST
# Runs once more under openbox (E2E_WINDOW_MANAGER=openbox), which keeps the size hints.
# Runs once more under fluxbox (E2E_WINDOW_MANAGER=fluxbox), which lets other clients pass them.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_size_limits.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_size_limits.sh CLOCK SEND_CLOSE_REQUEST}

e2e_begin clock_size_limits
e2e_start_xvfb
e2e_start_desktop
AWAY_X=5 AWAY_Y=5
xdotool mousemove "$AWAY_X" "$AWAY_Y"

e2e_start_clock "$CLOCK"
e2e_wait_geometry "$WIN" "760 402 410 150" || e2e_die "the clock is not where it first appears"

# The largest size is the work area: what a window manager's panels leave of the screen.
MAX_SIZE="1920 1080"
if workarea=$(xprop -root _NET_WORKAREA 2>/dev/null | grep -oE '= [0-9]+, [0-9]+, [0-9]+, [0-9]+'); then
    MAX_SIZE=$(awk -F'[ ,]+' '{print $4, $5}' <<<"$workarea")
fi
e2e_log "work area $MAX_SIZE"

size_is() { [ "$(e2e_geometry "$WIN" | cut -d' ' -f3-)" = "$1" ]; }
# request W H EXPECTED [SECONDS]: another client asks for W x H; the window ends at EXPECTED.
# A huge window takes the server a while (the compositor's copy of it included).
request() {
    xdotool windowsize "$WIN" "$1" "$2"
    e2e_wait_until "${4:-5}" size_is "$3" && return 0
    e2e_log "after $1 x $2 the window is '$(e2e_geometry "$WIN")', expected $3"
    return 1
}

# GtkWindow drops a request equal to its last one: 410 x 150 is the size it first asked for,
# and the maximum is what it asked for when the first huge request was taken back.
check "100 x 50 on a fresh clock ends at 410 x 150" request 100 50 "410 150"
check "16384 x 16384 ends at the work area" request 16384 16384 "$MAX_SIZE" 30
check "5000 x 5000 after that ends at the work area too" request 5000 5000 "$MAX_SIZE" 30
check "100 x 50 after that ends at 410 x 150 again" request 100 50 "410 150"
check "and the clock runs on" e2e_alive "$PID"

# --- Edge drags at the smallest size, away from the screen's edges.
xdotool windowsize "$WIN" 410 150
xdotool windowmove "$WIN" 760 402
e2e_wait_geometry "$WIN" "760 402 410 150" || e2e_die "the clock did not come back to 760, 402"

# edge_drag FROM_X FROM_Y TO_X TO_Y EXPECTED DESCRIPTION: presses in the edge band, drags, checks
# the window while the button is held (fluxbox only draws an outline then) and after the release.
edge_drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    e2e_drag_to "$3" "$4"
    if [ "${E2E_WINDOW_MANAGER:-}" != fluxbox ]; then
        check "$6" e2e_wait_geometry "$WIN" "$5"
    fi
    xdotool mouseup 1
    check "$6, after the release" e2e_wait_geometry "$WIN" "$5"
    xdotool mousemove "$AWAY_X" "$AWAY_Y"
}
edge_drag 761 477 1061 477 "760 402 410 150" "the left edge dragged 300 px inwards keeps the right edge at 1170"
edge_drag 965 403 965 703 "760 402 410 150" "the top edge dragged 300 px inwards keeps the bottom edge at 552"
edge_drag 761 477 661 477 "660 402 510 150" "the left edge dragged outwards grows the window to the left"
edge_drag 915 403 915 353 "660 352 510 200" "the top edge dragged outwards grows the window upwards"
edge_drag 661 452 961 452 "760 352 410 200" "the left edge dragged back inwards stops at the smallest width"

e2e_close "$WIN" "$PID" "$SEND_CLOSE"
check "the clock ends with status 0" [ "$E2E_EXIT_STATUS" = 0 ]
check "without warnings" [ ! -s "$E2E_DIR/clock.err" ]

e2e_finish
