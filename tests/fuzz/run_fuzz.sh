#!/usr/bin/env bash
# Builds the picture loader's fuzz target with clang and runs it for a while, starting from the
# program's own pictures (and JPEG copies of them, baseline and progressive) and from small
# valid pictures at and far past the loader's budget.
#   tests/fuzz/run_fuzz.sh [seconds] [build directory]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-25}
build=${2:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOCK_FUZZ=ON >/dev/null
cmake --build "$build" -j4 --target picture_loader_fuzz write_fuzz_seeds

seeds=$build/fuzz-seeds
corpus=$build/fuzz-corpus  # what the fuzzer finds goes here, never into the sources
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$build/fuzz-artifacts"
for png in assets/pictures/*.png; do
  name=$(basename "$png" .png)
  cp "$png" "$seeds/"
  convert "$png" -background black -flatten -quality 90 "$seeds/$name.jpg"
  convert "$png" -background black -flatten -quality 90 -interlace JPEG "$seeds/${name}_progressive.jpg"
done
"$build/tests/fuzz/write_fuzz_seeds" "$seeds"

# No single allocation may pass the loader's largest output, 16 MiB (picture_loader.h's budget;
# the target checks the figure when it builds). libFuzzer fails an allocation of the limit
# itself, so the limit is the next MiB.
"$build/tests/fuzz/picture_loader_fuzz" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 \
  -max_len=16384 -rss_limit_mb=2048 -malloc_limit_mb=17 -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1
