# Helpers for the end-to-end scripts: a private X server with a compositor, programs started
# in the background and stopped by process id, waits that poll with a timeout.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_begin my_test            # scratch dir, cleanup trap
#   e2e_start_xvfb; e2e_start_compositor
#   e2e_start app ./program      # pid in E2E_LAST_PID, output in $E2E_DIR/app.out / app.err
#   check "it works" some_command args...
#   e2e_finish                   # exit status: 0 when every check passed
#
# Then: e2e_window_of PID, e2e_geometry / e2e_wait_geometry WINDOW, e2e_wait_line FILE REGEX,
# e2e_wait_pixel X Y "R G B", e2e_screenshot PNG, e2e_drag_to X Y, e2e_wait_exit PID SECONDS.
# Only processes this script started are ever stopped, each by its own pid. The scratch dir
# (logs, screenshots) is kept when a check failed, or always with E2E_KEEP=1.

set -euo pipefail

# For sanitized builds (harmless otherwise): full stacks, so that leaks inside GTK's own
# start-up can be told apart from ours and suppressed.
E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-fast_unwind_on_malloc=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$E2E_HERE/lsan_suppressions.txt:print_suppressions=0}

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

# Starts Xvfb on the first free display from :90 to :140 and exports DISPLAY.
e2e_start_xvfb() {
    local n
    for n in $(seq 90 140); do
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
            continue
        fi
        e2e_start "xvfb$n" Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp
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

# e2e_window_of PID [SECONDS]: the id of the program's visible window.
e2e_window_of() {
    local pid=$1 seconds=${2:-10}
    timeout "$seconds" xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1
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
