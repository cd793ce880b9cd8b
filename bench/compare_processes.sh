#!/usr/bin/env bash
# What the running clock costs beside the least a GTK 3 program of its kind costs (bench/
# gtk_floor, drawing once a second, and floor2, the same drawing twice a second as the clock
# does) and beside xclock (when installed): each run in a fresh Xvfb with a compositor, the
# programs taking turns round after round, in the opposite order every other round, so that a
# load that rises or falls over the benchmark does not always land on the same one. Prints each
# run as it ends (CPU seconds per minute, resident and proportional memory, wakeups per second,
# the time from start to the map of its window, and the machine's load average over the last
# minute at its end), then per program and figure the median, minimum and maximum over the
# rounds, and the clock's ratios of medians to the floors'. A benchmark, not a test.
#   bench/compare_processes.sh [BUILD_DIR] [SECONDS] [ROUNDS]
# The X display numbers it may take are FIRST-LAST of BENCH_DISPLAYS (150-199 unless set).
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
rounds=${3:-2}
warmup=3
bin=$build/bin
displays=${BENCH_DISPLAYS:-150-199}
[[ $displays =~ ^([0-9]+)-([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -le "${BASH_REMATCH[2]}" ] ||
  { echo "BENCH_DISPLAYS must be FIRST-LAST, e.g. 150-199 (it is '$displays')" >&2; exit 1; }
first_display=${BASH_REMATCH[1]} last_display=${BASH_REMATCH[2]}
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
  for n in $(seq "$first_display" "$last_display"); do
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
load1() { cut -d ' ' -f 1 /proc/loadavg; }

results=$(mktemp)
# measure NAME: one run in a fresh server; appends "NAME cpu_per_min rss pss wakeups map_ms load".
measure() {
  local name=$1 display xvfb comp pid map_ms line
  display=$(free_display) || { echo "no free display number in $displays" >&2; exit 1; }
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!; pids+=("$xvfb")
  for _ in $(seq 1 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
  kill -0 "$xvfb" 2>/dev/null && xdpyinfo -display "$display" >/dev/null 2>&1 ||
    { echo "Xvfb on $display did not come up" >&2; exit 1; }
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
    -v l="$(load1)" \
    'BEGIN {printf "%s %.4f %.1f %.1f %.2f %.1f %.2f\n", n, (c1 - c0) / 1e9 * 60 / s, r / 1024, p / 1024, (s1 - s0) / s, m, l}' |
    tee -a "$results"
}

echo "load average at the start: $(cut -d ' ' -f 1-3 /proc/loadavg)"
echo "program cpu_s_per_min rss_mb pss_mb wakeups_per_s start_to_map_ms load_1min   ($seconds s each, $rounds rounds)"
for ((round = 1; round <= rounds; round++)); do
  order=("${programs[@]}")
  if ((round % 2 == 0)); then
    for ((i = 0; i < ${#programs[@]}; i++)); do order[i]=${programs[${#programs[@]} - 1 - i]}; done
  fi
  for name in "${order[@]}"; do measure "$name"; done
done
echo "load average at the end: $(cut -d ' ' -f 1-3 /proc/loadavg)"

echo
echo "median (minimum..maximum) over the rounds:"
# One line per program and figure, "PROGRAM COLUMN VALUE", sorted by value within each pair.
awk '{for (i = 2; i <= 7; i++) print $1, i, $i}' "$results" | sort -k1,1 -k2,2n -k3,3g |
  awk -v order="${programs[*]}" '
  {key = $1 SUBSEP $2; v[key, ++n[key]] = $3}
  function median(k, c) { c = n[k]; return c % 2 ? v[k, (c + 1) / 2] : (v[k, c / 2] + v[k, c / 2 + 1]) / 2 }
  function figure(p, i, fmt, k) { k = p SUBSEP i; return sprintf(fmt " (" fmt ".." fmt ")", median(k), v[k, 1], v[k, n[k]]) }
  END {
    split("cpu_s_per_min rss_mb pss_mb wakeups_per_s start_to_map_ms load_1min", names, " ")
    split("%.4f %.1f %.1f %.2f %.1f %.2f", fmts, " ")
    count = split(order, programs, " ")
    for (j = 1; j <= count; j++) {
      p = programs[j]
      printf "%s\n", p
      for (i = 2; i <= 7; i++) printf "  %-16s %s\n", names[i - 1], figure(p, i, fmts[i - 1])
      for (i = 2; i <= 6; i++) med[p, i] = median(p SUBSEP i)
    }
    print ""
    split("floor floor2", floors, " ")
    for (f = 1; f <= 2; f++) {
      q = floors[f]
      printf "clock / %-6s (medians): cpu %.2fx  rss %.2fx  pss %.2fx  wakeups %.2fx  start->map %.2fx\n",
        q, med["clock", 2] / med[q, 2], med["clock", 3] / med[q, 3],
        med["clock", 4] / med[q, 4], med["clock", 5] / med[q, 5], med["clock", 6] / med[q, 6]
    }
  }'
rm -f "$results"
