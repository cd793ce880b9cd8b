#!/usr/bin/env bash
# What the running clock costs: starts the real binary in a private Xvfb (with a compositing
# manager), lets it run, and reports CPU seconds, resident memory at the start and the end, and
# wakeups (context switches of all its threads) per second.
#   bench/measure_process.sh [path/to/clock] [seconds]
set -euo pipefail
binary=${1:-build/bin/clock}
seconds=${2:-60}
warmup=3

display=""
for n in $(seq 150 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 1 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY="$display" xcompmgr >/dev/null 2>&1 &
pids+=("$!")
DISPLAY="$display" "$binary" &
clock=$!
pids+=("$clock")
sleep "$warmup"

ticks=$(getconf CLK_TCK)
# Time on the CPU in nanoseconds, all threads (the scheduler's exact count, not tick samples).
cpu() { cat /proc/"$clock"/task/*/schedstat | awk '{s += $1} END {print s}'; }
usr() { awk '{print $14}' "/proc/$clock/stat"; }
rss() { awk '/^VmRSS/ {print $2}' "/proc/$clock/status"; }
switches() {
  local total=0
  for t in /proc/"$clock"/task/*/status; do
    total=$((total + $(awk '/ctxt_switches/ {s += $2} END {print s}' "$t")))
  done
  echo "$total"
}

cpu0=$(cpu); usr0=$(usr); rss0=$(rss); sw0=$(switches)
sleep "$seconds"
cpu1=$(cpu); usr1=$(usr); rss1=$(rss); sw1=$(switches)

awk -v c0="$cpu0" -v c1="$cpu1" -v u0="$usr0" -v u1="$usr1" -v hz="$ticks" -v s="$seconds" -v r0="$rss0" -v r1="$rss1" \
    -v w0="$sw0" -v w1="$sw1" 'BEGIN {
  printf "run:                %d s (after %d s of start-up)\n", s, '"$warmup"'
  printf "cpu seconds:        %.3f (%.3f per minute; about %.2f of it in user space)\n", (c1 - c0) / 1e9, (c1 - c0) / 1e9 * 60 / s, (u1 - u0) / hz
  printf "resident memory:    %d KiB at the start, %d KiB at the end (%+d KiB)\n", r0, r1, r1 - r0
  printf "wakeups per second: %.2f (context switches of all threads)\n", (w1 - w0) / s
}'
