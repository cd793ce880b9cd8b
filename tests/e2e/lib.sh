# Helpers for the end-to-end scripts: a private X server with a compositor, programs started
# in the background and stopped by process id, waits that poll with a timeout.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_begin my_test            # scratch dir, cleanup trap
#   e2e_start_xvfb; e2e_start_desktop   # compositor, and the window manager E2E_WINDOW_MANAGER names
#   e2e_start app ./program      # pid in E2E_LAST_PID, output in $E2E_DIR/app.out / app.err
#   check "it works" some_command args...
#   e2e_finish                   # exit status: 0 when every check passed
#
# Then: e2e_window_of PID, e2e_geometry / e2e_wait_geometry WINDOW, e2e_wait_line FILE REGEX,
# e2e_wait_pixel X Y "R G B", e2e_screenshot PNG, e2e_drag_to X Y, e2e_wait_exit PID SECONDS.
# For the clock: e2e_start_at (a chosen wall-clock time), e2e_window_shot, and the white ink
# of its digits in a box of a screenshot: e2e_has_ink, e2e_ink_box, e2e_ink_diff.
# Only processes this script started are ever stopped, each by its own pid. The scratch dir
# (logs, screenshots) is kept when a check failed, or always with E2E_KEEP=1.

set -euo pipefail

E2E_PIDS=()
E2E_DIR=""
E2E_FAILURES=0
E2E_LAST_PID=""
E2E_POLL=0.05

e2e_log() { echo "[$(date +%H:%M:%S)] $*" >&2; }

e2e_begin() {
    E2E_DIR=$(mktemp -d "/tmp/e2e-$1.XXXXXX")
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    e2e_log "scratch dir $E2E_DIR"
}

# check DESCRIPTION COMMAND...: runs the command, counts a failure without stopping the script.
check() {
    local what=$1
    shift
    if "$@"; then
        e2e_log "ok: $what"
    else
        e2e_log "FAIL: $what"
        E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
}

# Stops the script at once: what follows depends on this.
e2e_die() {
    e2e_log "FAIL (fatal): $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
    exit 1
}

e2e_finish() {
    if [ "$E2E_FAILURES" -ne 0 ]; then
        e2e_log "$E2E_FAILURES check(s) failed"
        exit 1
    fi
    e2e_log "all checks passed"
    exit 0
}

# e2e_wait_until SECONDS COMMAND...: polls until the command succeeds; 1 on timeout.
e2e_wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    while true; do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep "$E2E_POLL"
    done
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

e2e_forget_pid() {
    local pid=$1 kept=() p
    for p in "${E2E_PIDS[@]}"; do
        [ "$p" = "$pid" ] || kept+=("$p")
    done
    E2E_PIDS=("${kept[@]}")
}

# e2e_stop PID: TERM, then KILL if it will not go; reaps it.
e2e_stop() {
    local pid=$1
    if e2e_alive "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        if ! e2e_wait_until 5 eval "! e2e_alive $pid"; then
            kill -KILL "$pid" 2>/dev/null || true
        fi
    fi
    wait "$pid" 2>/dev/null || true
    e2e_forget_pid "$pid"
}

e2e_cleanup() {
    local status=$?
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_stop "${E2E_PIDS[i]}"
    done
    if [ -n "$E2E_DIR" ]; then
        if [ "$status" -ne 0 ] || [ "${E2E_KEEP:-0}" = 1 ]; then
            e2e_log "logs and screenshots kept in $E2E_DIR"
        else
            rm -rf "$E2E_DIR"
        fi
    fi
    exit "$status"
}

# e2e_start NAME PROGRAM ARGS...: runs in the background, output to $E2E_DIR/NAME.out|err.
e2e_start() {
    local name=$1
    shift
    "$@" >"$E2E_DIR/$name.out" 2>"$E2E_DIR/$name.err" &
    E2E_LAST_PID=$!
    E2E_PIDS+=("$E2E_LAST_PID")
}

# e2e_wait_exit PID SECONDS: waits for the program to end and puts its exit status in
# E2E_EXIT_STATUS; 1 on timeout. (Not for $(...): a subshell cannot reap our children.)
E2E_EXIT_STATUS=""
e2e_wait_exit() {
    local pid=$1 seconds=$2
    E2E_EXIT_STATUS=""
    if ! e2e_wait_until "$seconds" eval "! e2e_alive $pid"; then
        e2e_log "process $pid still runs after ${seconds}s"
        return 1
    fi
    E2E_EXIT_STATUS=0
    wait "$pid" || E2E_EXIT_STATUS=$?
    e2e_forget_pid "$pid"
}

# The server answers, or it has given up (the display was taken meanwhile).
e2e_xvfb_settled() { xdpyinfo -display ":$1" >/dev/null 2>&1 || ! e2e_alive "$2"; }

# e2e_start_xvfb [WIDTHxHEIGHT]: Xvfb on the first free display from :90 to :140, one screen
# of that size (1920x1080 unless told); exports DISPLAY. -noreset keeps what xrandr sets
# when its client disconnects.
e2e_start_xvfb() {
    local size=${1:-1920x1080} n
    for n in $(seq 90 140); do
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
            continue
        fi
        e2e_start "xvfb$n" Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset
        local pid=$E2E_LAST_PID
        e2e_wait_until 10 e2e_xvfb_settled "$n" "$pid" || true
        if e2e_alive "$pid" && xdpyinfo -display ":$n" >/dev/null 2>&1; then
            export DISPLAY=":$n"
            e2e_log "Xvfb on $DISPLAY (pid $pid)"
            return 0
        fi
        # Lost a race for this number, or the server failed: try the next one.
        e2e_stop "$pid"
    done
    e2e_die "no free X display between :90 and :140"
}

e2e_compositor_ready() { xwininfo -root -tree | grep -q '"xcompmgr"'; }

# xcompmgr announces itself with a window of its own name once it composites.
e2e_start_compositor() {
    e2e_start xcompmgr xcompmgr
    e2e_wait_until 10 e2e_compositor_ready || e2e_die "xcompmgr did not start"
}

# A window manager owns the screen once the root names its check window.
e2e_window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# openbox, the reparenting window manager most like a user's desktop; after the compositor.
e2e_start_openbox() {
    e2e_start openbox openbox --sm-disable
    e2e_wait_until 10 e2e_window_manager_ready || e2e_die "openbox did not start"
    e2e_log "openbox manages $DISPLAY"
}

# fluxbox, a window manager that lets other clients resize a window past its size hints.
# Its settings go to the scratch dir, not to the user's home.
e2e_start_fluxbox() {
    e2e_start fluxbox env HOME="$E2E_DIR" fluxbox
    e2e_wait_until 10 e2e_window_manager_ready || e2e_die "fluxbox did not start"
    e2e_log "fluxbox manages $DISPLAY"
}

# The compositor, then the window manager that E2E_WINDOW_MANAGER names (none when unset).
e2e_start_desktop() {
    e2e_start_compositor
    case "${E2E_WINDOW_MANAGER:-}" in
        "") ;;
        openbox) e2e_start_openbox ;;
        fluxbox) e2e_start_fluxbox ;;
        *) e2e_die "unknown window manager '$E2E_WINDOW_MANAGER'" ;;
    esac
}

# e2e_split_monitors: on a 3840x1080 screen, two 1920x1080 monitors side by side with the
# primary one on the right, away from the origin. GDK lists only monitors that hold an output
# and Xvfb has one, so the primary monitor takes it: GTK programs see that monitor alone.
e2e_split_monitors() {
    xrandr --setmonitor LEFT 1920/508x1080/286+0+0 none >/dev/null &&
        xrandr --setmonitor '*RIGHT' 1920/508x1080/286+1920+0 screen >/dev/null ||
        e2e_die "xrandr could not set the monitors"
}

# e2e_window_of PID [SECONDS]: the id of the program's visible window.
e2e_window_of() {
    local pid=$1 seconds=${2:-10}
    timeout "$seconds" xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1
}

# e2e_start_clock CLOCK: starts the clock and waits for its window; sets PID and WIN. With
# E2E_CLOCK_AT ("YYYY-MM-DD HH:MM:SS") its wall clock starts at that local time.
e2e_start_clock() {
    if [ -n "${E2E_CLOCK_AT:-}" ]; then
        e2e_start_at clock "$E2E_CLOCK_AT" "$1"
    else
        e2e_start clock "$1"
    fi
    PID=$E2E_LAST_PID
    WIN=$(e2e_window_of "$PID") && [ -n "$WIN" ] || e2e_die "the clock window did not appear"
}

# e2e_geometry WINDOW: "LEFT TOP WIDTH HEIGHT" as the X server has it.
e2e_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

e2e_geometry_is() { [ "$(e2e_geometry "$1")" = "$2" ]; }

# e2e_wait_geometry WINDOW "L T W H" [SECONDS]
e2e_wait_geometry() {
    local window=$1 expected=$2 seconds=${3:-5}
    e2e_wait_until "$seconds" e2e_geometry_is "$window" "$expected" && return 0
    e2e_log "window $window is at '$(e2e_geometry "$window")', expected '$expected'"
    return 1
}

e2e_has_line() { grep -qE -- "$2" "$1"; }

# e2e_wait_line FILE REGEX [SECONDS]: waits until a line of the file matches.
e2e_wait_line() {
    local file=$1 pattern=$2 seconds=${3:-5}
    e2e_wait_until "$seconds" e2e_has_line "$file" "$pattern" && return 0
    e2e_log "no line matching '$pattern' in $file"
    return 1
}

e2e_count_lines() { grep -cE -- "$2" "$1" || true; }

e2e_screenshot() { import -display "$DISPLAY" -window root "$1"; }

# e2e_pixel PNG X Y: "R G B" of one pixel.
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# e2e_pixel_near PNG X Y "R G B" [TOLERANCE]: the pixel is within TOLERANCE of that colour.
e2e_pixel_near() {
    local tolerance=${5:-0} r g b er eg eb
    read -r r g b < <(e2e_pixel "$1" "$2" "$3")
    read -r er eg eb <<<"$4"
    [ $((r > er ? r - er : er - r)) -le "$tolerance" ] &&
        [ $((g > eg ? g - eg : eg - g)) -le "$tolerance" ] &&
        [ $((b > eb ? b - eb : eb - b)) -le "$tolerance" ]
}

e2e_screen_pixel_near() {
    e2e_screenshot "$E2E_DIR/poll.png" && e2e_pixel_near "$E2E_DIR/poll.png" "$@"
}

# e2e_wait_pixel X Y "R G B" [TOLERANCE] [SECONDS]: polls screenshots until the screen shows
# that colour there (the compositor paints a little after the program draws).
e2e_wait_pixel() {
    local tolerance=${4:-0} seconds=${5:-5}
    e2e_wait_until "$seconds" e2e_screen_pixel_near "$1" "$2" "$3" "$tolerance" && return 0
    e2e_log "pixel $1,$2 is '$(e2e_pixel "$E2E_DIR/poll.png" "$1" "$2")', expected '$3' +-$tolerance"
    return 1
}

# e2e_drag_to X Y [STEPS]: moves the pointer there in steps (the button state is the caller's).
e2e_drag_to() {
    local x=$1 y=$2 steps=${3:-8}
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    local i
    for ((i = 1; i <= steps; i++)); do
        xdotool mousemove $((X + (x - X) * i / steps)) $((Y + (y - Y) * i / steps))
    done
}

# --- The clock at a chosen time, and the white ink of its digits in screenshots.

# libfaketime's usual places; E2E_FAKETIME_LIB overrides them.
e2e_faketime_lib() {
    local lib
    for lib in "${E2E_FAKETIME_LIB:-}" /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
        /usr/lib/faketime/libfaketime.so.1 /usr/local/lib/faketime/libfaketime.so.1; do
        if [ -n "$lib" ] && [ -e "$lib" ]; then
            echo "$lib"
            return 0
        fi
    done
    return 1
}

# e2e_start_at NAME "YYYY-MM-DD HH:MM:SS" PROGRAM ARGS...: e2e_start with the program's wall
# clock starting at that local time and running on. Monotonic time stays real, so GLib's
# timers keep their pace.
e2e_start_at() {
    local name=$1 when=$2 lib
    shift 2
    lib=$(e2e_faketime_lib) || e2e_die "libfaketime is not installed (package faketime)"
    e2e_start "$name" env DONT_FAKE_MONOTONIC=1 FAKETIME="@$when" LD_PRELOAD="$lib" "$@"
}

# e2e_close WINDOW PID SEND_CLOSE_REQUEST: asks as a window manager would, waits for the end.
e2e_close() {
    "$3" "$1" >/dev/null 2>&1 || true
    e2e_wait_exit "$2" 10 || e2e_stop "$2"
}

# Digit ink: all three channels at least this bright. The translucent skin and its frame stay
# far below it, antialiased glyph edges straddle it.
E2E_INK=0.92

# e2e_window_shot WINDOW PNG: a screenshot of the screen cropped to the window's rectangle.
e2e_window_shot() {
    local left top width height
    read -r left top width height < <(e2e_geometry "$1")
    import -display "$DISPLAY" -window root -crop "${width}x${height}+${left}+${top}" +repage "$2"
}

e2e_ink_mask_of() {  # PNG W H X Y -> a black and white image on stdout (PNG)
    convert "$1" -crop "$2x$3+$4+$5" +repage -fx "min(r,min(g,b))>$E2E_INK?1:0" png:-
}

# e2e_ink_counts PNG "W H X Y"...: how many pixels of each box are digit ink, one a line; all
# from one run of convert, so that a tight poll can afford it.
e2e_ink_counts() {
    local png=$1 box w h x y args=()
    shift
    for box in "$@"; do
        read -r w h x y <<<"$box"
        args+=(\( -clone 0 -crop "${w}x${h}+${x}+${y}" +repage -fx "min(r,min(g,b))>$E2E_INK?1:0" \))
    done
    convert "$png" "${args[@]}" -delete 0 -format "%[fx:int(mean*w*h+0.5)]\n" info:
}

# e2e_ink_count PNG W H X Y: how many pixels of that box are digit ink.
e2e_ink_count() { e2e_ink_counts "$1" "$2 $3 $4 $5"; }

e2e_has_ink() { [ "$(e2e_ink_count "$@")" -gt 0 ]; }

# e2e_ink_box PNG W H X Y: "LEFT TOP RIGHT BOTTOM" (inclusive, in the image's coordinates) of
# the ink inside that box; fails when there is none.
e2e_ink_box() {
    local trim w h x y
    # A black border keeps a corner pixel from being taken for the background.
    trim=$(e2e_ink_mask_of "$@" | convert png:- -bordercolor black -border 1 -format %@ info: 2>/dev/null)
    IFS='x+' read -r w h x y <<<"$trim"
    [ "${w:-0}" -gt 0 ] && [ "${h:-0}" -gt 0 ] || return 1
    echo "$(($4 + x - 1)) $(($5 + y - 1)) $(($4 + x + w - 2)) $(($5 + y + h - 2))"
}

# e2e_ink_diff PNG_A X_A Y_A PNG_B X_B Y_B W H: how many pixels differ between the ink of a
# W x H box at X_A, Y_A in one image and at X_B, Y_B in the other.
e2e_ink_diff() {
    local ink="min(r,min(g,b))>$E2E_INK?1:0"
    convert \( "$1" -crop "$7x$8+$2+$3" +repage -fx "$ink" \) \
        \( "$4" -crop "$7x$8+$5+$6" +repage -fx "$ink" \) \
        -compose difference -composite -format "%[fx:int(mean*w*h+0.5)]" info:
}

# e2e_ink_changed PNG_A PNG_B W H X Y: the ink in that box is not the same in both images.
e2e_ink_changed() { [ "$(e2e_ink_diff "$1" "$5" "$6" "$2" "$5" "$6" "$3" "$4")" -gt 0 ]; }
