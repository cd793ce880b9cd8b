# The clock's controls in screenshots: whether the settings icon, the close button, the slider
# and the skin show, told by comparing a fresh shot of the clock's 410 x 150 rectangle with a
# reference shot taken without them. Source after lib.sh; GRAB_SCREEN is grab_screen's path,
# LEFT and TOP where the clock's top-left corner is on the screen, LOOK_SCALE the desktop's
# scale (1 unless set): shots and boxes are in device pixels, the boxes below in logical ones.
#
#   shoot_to FILE; shoot                          a shot of the clock's rectangle (into SHOT)
#   looks REF NAME=shown|hidden...                the window looks so now
#   wait_looks REF NAME=STATE...                  polls until it does
#   stays_looking REF NAME=STATE...               for what must not happen

# Where things lie, in client coordinates: boxes are "W H X Y" of a window screenshot; the
# slider's box stops above the icon, which lies inside it.
declare -A BOX=(
    [icon]="20 20 10 120"
    [close]="39 20 365 2"
    [slider]="32 88 5 30"
    [skin]="100 12 150 4"
)

LOOK_SCALE=${LOOK_SCALE:-1}
SHOT=$E2E_DIR/window.ppm
shoot_to() { "$GRAB_SCREEN" "$LEFT" "$TOP" $((410 * LOOK_SCALE)) $((150 * LOOK_SCALE)) "$1"; }
shoot() { shoot_to "$SHOT"; }

# A control is shown when many pixels of its box differ from the reference taken without it,
# hidden when none do. One run of convert counts the differing pixels of every box.
LOOK=""
looks() {
    local ref=$1 want name state w h x y n ok=0 crops=() counts=()
    shift
    shoot || return 1
    for want in "$@"; do
        read -r w h x y <<<"${BOX[${want%=*}]}"
        crops+=(\( -clone 0 -crop "$((w * LOOK_SCALE))x$((h * LOOK_SCALE))+$((x * LOOK_SCALE))+$((y * LOOK_SCALE))" +repage \))
    done
    mapfile -t counts < <(convert "$SHOT" "$ref" -compose difference -composite -separate \
        -evaluate-sequence max -threshold 4% "${crops[@]}" -delete 0 -format "%[fx:int(mean*w*h+0.5)]\n" info:)
    LOOK=""
    for want in "$@"; do
        name=${want%=*} state=${want#*=} n=${counts[0]:--1}
        counts=("${counts[@]:1}")
        LOOK+="$name:$n "
        case $state in
            shown) [ "$n" -gt $((20 * LOOK_SCALE)) ] || ok=1 ;;
            hidden) [ "$n" -ge 0 ] && [ "$n" -le $((2 * LOOK_SCALE)) ] || ok=1 ;;
        esac
    done
    return $ok
}

wait_looks() {
    e2e_wait_until 5 looks "$@" && return 0
    e2e_log "changed pixels against $(basename "$1"): $LOOK"
    return 1
}

# A tenth of a second is five redraws.
stays_looking() {
    sleep 0.1
    looks "$@" && return 0
    e2e_log "changed pixels against $(basename "$1"): $LOOK"
    return 1
}
