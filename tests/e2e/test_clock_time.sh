#!/usr/bin/env bash
# What the clock shows, with its wall clock started at chosen times: a blank tens of the hour
# at 09:05:07, all slots filled at 12:34:56, seconds that advance and carry into the minutes,
# and a second colon that blinks.
#
#   test_clock_time.sh CLOCK SEND_CLOSE_REQUEST
# grab_screen is the one built next to SEND_CLOSE_REQUEST unless GRAB_SCREEN names another.
source "$(dirname "$0")/lib.sh"

CLOCK=${1:?usage: test_clock_time.sh CLOCK SEND_CLOSE_REQUEST}
SEND_CLOSE=${2:?usage: test_clock_time.sh CLOCK SEND_CLOSE_REQUEST}
GRAB_SCREEN=${GRAB_SCREEN:-$(dirname "$SEND_CLOSE")/grab_screen}
[ -x "$GRAB_SCREEN" ] || { echo "grab_screen not found at $GRAB_SCREEN" >&2; exit 1; }

e2e_begin clock_time
e2e_start_xvfb
e2e_start_compositor
# Outside the window, so that nothing but the digits draws white.
xdotool mousemove 5 5

# The slots in a 410 x 150 window: "W H X Y" of the part of each box that is its own (a large
# digit's box overlaps the next by 5 columns, which its picture leaves empty).
SLOT=(
    ""
    "55 90 35 30"   # 1 tens of the hour
    "55 90 90 30"   # 2 units of the hour
    "30 90 145 30"  # 3 colon
    "55 90 175 30"  # 4 tens of the minute
    "55 90 230 30"  # 5 units of the minute
    "30 90 285 30"  # 6 blinking colon
    "30 50 315 60"  # 7 tens of the second
    "30 50 345 60"  # 8 units of the second
)
# slot_ink PNG SLOT...: the ink count of each slot, one a line.
slot_ink() {
    local png=$1 slot boxes=()
    shift
    for slot in "$@"; do boxes+=("${SLOT[$slot]}"); done
    e2e_ink_counts "$png" "${boxes[@]}"
}
slots_have_ink() { ! slot_ink "$@" | grep -qx 0; }
slot_is_empty() { [ "$(slot_ink "$1" "$2")" -eq 0 ]; }
# same_glyph PNG_A SLOT_A PNG_B SLOT_B: the two slots show the same picture, pixel for pixel.
same_glyph() {
    local wa ha xa ya wb hb xb yb
    read -r wa ha xa ya <<<"${SLOT[$2]}"
    read -r wb hb xb yb <<<"${SLOT[$4]}"
    [ "$wa $ha" = "$wb $hb" ] && [ "$(e2e_ink_diff "$1" "$xa" "$ya" "$3" "$xb" "$yb" "$wa" "$ha")" -eq 0 ]
}

# start_clock NAME "HH:MM:SS": the clock started at that time of a fixed day, and shown.
start_clock() {
    e2e_start_at "$1" "2026-12-14 $2" "$CLOCK"
    PID=$E2E_LAST_PID
    WIN=$(e2e_window_of "$PID") && [ -n "$WIN" ] || e2e_die "the clock started at $2 did not appear"
    e2e_wait_geometry "$WIN" "760 402 410 150" || e2e_die "the clock started at $2 is not at 410 x 150"
}
ENDINGS=""
stop_clock() {
    e2e_close "$WIN" "$PID" "$SEND_CLOSE"
    ENDINGS+="$E2E_EXIT_STATUS "
}
shot() { e2e_window_shot "$WIN" "$E2E_DIR/$1.png"; }
# shot_until SECONDS NAME CONDITION...: screenshots until the condition holds for one.
shot_until() {
    local seconds=$1 name=$2
    shift 2
    e2e_wait_until "$seconds" eval "shot $name && $*"
}

# --- 09:05:07: the tens of the hour stand blank, the zeros elsewhere are drawn.
start_clock at_090507 "09:05:07"
B=$E2E_DIR/at_090507.png
check "at 09:05:07 the other slots show ink" shot_until 5 at_090507 slots_have_ink "$B" 2 3 4 5 7 8
check "the tens of the hour show nothing" slot_is_empty "$B" 1
stop_clock

# --- 11:11:11: the large 1, to compare 12:34:56's tens of the hour with.
start_clock at_111111 "11:11:11"
C=$E2E_DIR/at_111111.png
check "at 11:11:11 the hour and minute slots show ink" shot_until 5 at_111111 slots_have_ink "$C" 1 2 4 5
check "all four show the same digit" eval "same_glyph '$C' 1 '$C' 2 && same_glyph '$C' 1 '$C' 4 && same_glyph '$C' 1 '$C' 5"
stop_clock

# --- 12:34:56: every slot filled.
start_clock at_123456 "12:34:56"
A=$E2E_DIR/at_123456.png
check "at 12:34:56 the hour, minute and second slots and the first colon show ink" \
    shot_until 5 at_123456 slots_have_ink "$A" 1 2 3 4 5 7 8
check "the tens of the hour show the 1 drawn at 11:11:11" same_glyph "$A" 1 "$C" 2
check "the hour's tens and units show different digits" eval "! same_glyph '$A' 1 '$A' 2"
check "the minute's tens and units show different digits" eval "! same_glyph '$A' 4 '$A' 5"

# --- Seconds advance, and at 12:35:00 they carry into the minute.
FIRST=$E2E_DIR/first.png LATER=$E2E_DIR/later.png
cp "$A" "$FIRST"
check "the seconds advance" shot_until 3 later "e2e_ink_changed '$FIRST' '$LATER' ${SLOT[8]}"
cp "$LATER" "$E2E_DIR/second.png"
check "and advance again a second later" shot_until 3 later "e2e_ink_changed '$E2E_DIR/second.png' '$LATER' ${SLOT[8]}"
# Measured against the 5 drawn at 09:05:07, so a slow start past 12:35:00 cannot fail it.
check "past 12:34:59 the units of the minute turn to 5" shot_until 8 later "same_glyph '$LATER' 5 '$B' 5"
check "while the tens of the minute stay" eval "! e2e_ink_changed '$FIRST' '$LATER' ${SLOT[4]}"
check "and the hour stays" eval "! e2e_ink_changed '$FIRST' '$LATER' ${SLOT[1]} && ! e2e_ink_changed '$FIRST' '$LATER' ${SLOT[2]}"

# --- The second colon blinks: over a few half-second periods it is seen both shown and hidden,
# while the first colon stays. Shots about a second apart (what full screenshots and their
# counting take on a busy machine) can all fall in one phase, so the shots come in bursts from
# one process, 0.3 s apart on its own clock: ten of them fall in every tenth of the second.
BLINK_SHOTS=10 BLINK_PERIOD_MS=300
SHOWN=0 HIDDEN=0 FIRST_COLON_GONE=0 BLINK_SEEN=""
blink_burst() {
    local left top width height times i colon1 colon2
    read -r left top width height < <(e2e_geometry "$WIN")
    times=$("$GRAB_SCREEN" "$left" "$top" "$width" "$height" "$E2E_DIR/blink" "$BLINK_SHOTS" "$BLINK_PERIOD_MS") ||
        return 1
    BLINK_SEEN+="at ms ${times//$'\n'/ }: "
    for ((i = 0; i < BLINK_SHOTS; i++)); do
        { read -r colon1 && read -r colon2; } < <(slot_ink "$E2E_DIR/blink$i.ppm" 3 6) || return 1
        if [ "$colon2" -gt 0 ]; then
            SHOWN=$((SHOWN + 1)) BLINK_SEEN+="+"
        else
            HIDDEN=$((HIDDEN + 1)) BLINK_SEEN+="-"
        fi
        [ "$colon1" -gt 0 ] || FIRST_COLON_GONE=$((FIRST_COLON_GONE + 1))
    done
    BLINK_SEEN+="; "
    [ "$SHOWN" -gt 0 ] && [ "$HIDDEN" -gt 0 ]
}
check "the second colon is seen both shown and hidden" e2e_wait_until 10 blink_burst
e2e_log "second colon shown in $SHOWN and hidden in $HIDDEN shots (+ shown, - hidden): $BLINK_SEEN"
check "the first colon stays meanwhile" [ "$FIRST_COLON_GONE" -eq 0 ]
stop_clock

ended_cleanly() {
    [ "$ENDINGS" = "0 0 0 " ] && [ ! -s "$E2E_DIR/at_090507.err" ] && [ ! -s "$E2E_DIR/at_111111.err" ] &&
        [ ! -s "$E2E_DIR/at_123456.err" ]
}
check "each clock ended with status 0 and without warnings" ended_cleanly

e2e_finish
