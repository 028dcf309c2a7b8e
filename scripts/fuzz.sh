#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on a
# copy of its seed corpus, so the checked-in corpus stays as it is.
# Usage: scripts/fuzz.sh [build-dir]   (FUZZ_SECONDS overrides the reader's 60;
# it builds with as many jobs as there are cores it may use, or CIV_JOBS)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --ci

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIV_BUILD_FUZZ=ON -DCIV_BUILD_TESTS=OFF -DCIV_BUILD_BENCH=OFF
cmake --build "$build" -j "${CIV_JOBS:-$(nproc)}" --target civfile_read_fuzz winereg_fuzz keyvalues_fuzz yamlscan_fuzz \
  jsonscan_fuzz civtext_read_fuzz recovery_fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # target seconds
  mkdir -p "$work/$1"
  cp fuzz/corpus/"$1"/* "$work/$1/"
  echo "fuzz: $1 for $2 s"
  "$build/fuzz/$1_fuzz" -max_total_time="$2" -timeout=10 -print_final_stats=1 "$work/$1"
}
run civfile_read "$seconds"
# The registry reader and the launchers' readers are small; half the time
# covers the first, a third each of the others.
run winereg $(( (seconds + 1) / 2 ))
for reader in keyvalues yamlscan jsonscan; do
  run "$reader" $(( (seconds + 2) / 3 ))
done
# The text reader: a third of the time.
run civtext_read $(( (seconds + 2) / 3 ))
# The recovery file's reader: half the time.
run recovery $(( (seconds + 1) / 2 ))
