#!/usr/bin/env bash
# What the running clock costs beside the least a GTK 3 program of its kind costs (bench/
# gtk_floor, drawing once a second, and floor2, the same drawing twice a second as the clock
# does) and beside xclock (when installed): each run in a fresh Xvfb with a compositor,
# the programs taking turns round after round. Prints, per program, CPU seconds per minute,
# resident and proportional memory, wakeups per second and the time from start to the map of
# its window, then the clock's ratios to the floor. A benchmark, not a test.
#   bench/compare_processes.sh [BUILD_DIR] [SECONDS] [ROUNDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
rounds=${3:-2}
warmup=3
bin=$build/bin
for tool in "$bin/clock" "$bin/gtk_floor" "$bin/start_to_map"; do
  [ -x "$tool" ] || { echo "missing $tool (build the project first)" >&2; exit 1; }
done

programs=(clock floor floor2)
command -v xclock >/dev/null && programs+=(xclock)
command_of() {
  case $1 in
    clock) echo "$bin/clock" ;;
    floor) echo "$bin/gtk_floor" ;;
    floor2) echo "$bin/gtk_floor 500" ;;
    xclock) echo "xclock -digital -update 1" ;;
  esac
}

pids=()
cleanup() { for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done; }
trap cleanup EXIT

free_display() {
  local n
  for n in $(seq 150 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then echo ":$n"; return 0; fi
  done
  return 1
}

cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {print s}'; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
pss_kib() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"; }
# Wakeups: the times a thread slept and was woken (voluntary switches); being preempted on a
# busy machine is not one.
switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {s += $2} END {print s}'; }

results=$(mktemp)
# measure NAME: one run in a fresh server; appends "NAME cpu_per_min rss pss wakeups map_ms".
measure() {
  local name=$1 display xvfb comp pid map_ms line
  display=$(free_display) || { echo "no free display number" >&2; exit 1; }
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!; pids+=("$xvfb")
  for _ in $(seq 1 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
  DISPLAY="$display" xcompmgr >/dev/null 2>&1 &
  comp=$!; pids+=("$comp")
  for _ in $(seq 1 100); do DISPLAY="$display" xwininfo -root -tree 2>/dev/null | grep -q '"xcompmgr"' && break; sleep 0.05; done
  # shellcheck disable=SC2046
  line=$(DISPLAY="$display" "$bin/start_to_map" $(command_of "$name") 2>/dev/null </dev/null)
  read -r pid map_ms <<<"$line"
  pids+=("$pid")
  sleep "$warmup"
  local c0 s0 c1 s1 rss pss
  c0=$(cpu_ns "$pid"); s0=$(switches "$pid")
  sleep "$seconds"
  c1=$(cpu_ns "$pid"); s1=$(switches "$pid")
  rss=$(rss_kib "$pid"); pss=$(pss_kib "$pid")
  kill "$pid" "$comp" 2>/dev/null || true
  sleep 0.2
  kill "$xvfb" 2>/dev/null || true
  while kill -0 "$xvfb" 2>/dev/null; do sleep 0.05; done
  pids=()
  awk -v n="$name" -v c0="$c0" -v c1="$c1" -v s0="$s0" -v s1="$s1" -v s="$seconds" -v r="$rss" -v p="$pss" -v m="$map_ms" \
    'BEGIN {printf "%s %.4f %.1f %.1f %.2f %.1f\n", n, (c1 - c0) / 1e9 * 60 / s, r / 1024, p / 1024, (s1 - s0) / s, m}' |
    tee -a "$results"
}

echo "program cpu_s_per_min rss_mb pss_mb wakeups_per_s start_to_map_ms   ($seconds s each, $rounds rounds)"
for ((round = 1; round <= rounds; round++)); do
  for name in "${programs[@]}"; do measure "$name"; done
done

echo
echo "mean over the rounds:"
awk '{n[$1]++; for (i = 2; i <= 6; i++) sum[$1, i] += $i}
  END {
    for (p in n) { for (i = 2; i <= 6; i++) mean[p, i] = sum[p, i] / n[p]; printf "%-7s %.4f %.1f %.1f %.2f %.1f\n", p, mean[p,2], mean[p,3], mean[p,4], mean[p,5], mean[p,6] }
    if (("floor", 2) in mean) {
      printf "\nclock / floor: cpu %.2fx  rss %.2fx  pss %.2fx  wakeups %.2fx  start->map %.2fx\n",
        mean["clock",2] / mean["floor",2], mean["clock",3] / mean["floor",3], mean["clock",4] / mean["floor",4],
        mean["clock",5] / mean["floor",5], mean["clock",6] / mean["floor",6]
    }
    if (("floor2", 2) in mean) {
      printf "clock / floor2: cpu %.2fx  rss %.2fx  pss %.2fx  wakeups %.2fx  start->map %.2fx\n",
        mean["clock",2] / mean["floor2",2], mean["clock",3] / mean["floor2",3], mean["clock",4] / mean["floor2",4],
        mean["clock",5] / mean["floor2",5], mean["clock",6] / mean["floor2",6]
    }
  }' "$results"
rm -f "$results"
