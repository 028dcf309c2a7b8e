#!/usr/bin/env bash
# Start-up of the editor against a bare dialog with the same widgets, side
# by side under a virtual X server: time to the first shown frame and peak
# memory, as ratios over alternating runs.
# Usage: bench/startup.sh [--first] [RUNS] [EDITOR]   (default 20 and this
# build's editor; another build's executable compares an older version).
# --first: every start is a first one, with nothing kept from the one
# before (the painted captions); otherwise all but the first find them.
set -euo pipefail
cd "$(dirname "$0")/.."
first=
if [[ ${1:-} == --first ]]; then
  first=1
  shift
fi

scripts/install-deps.sh --screenshots >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j8 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A user start, kept away from the user's files.
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" TARNVALE_DIR="$work"
export XDG_CACHE_HOME="$work/cache"
if [[ -n $first ]]; then
  export CIV_BENCH_CLEAR="$XDG_CACHE_HOME"
fi
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1024x768x24" \
  build/bench/civ_startup_bench build/bench/civ_startup_floor "${2:-build/app/tarnvale-civ-editor}" \
  "$PWD/build/bench/libciv_firstframe_probe.so" "${1:-20}"
