#!/usr/bin/env bash
# Start-up of the Windows build under Wine against a bare dialog with the
# same widgets, cross-built with the same Qt (bench/startup/floor.cpp), side
# by side on a virtual X server: the time from `wine PROGRAM` to its window
# being mapped, and the process's peak memory by then, over alternating
# rounds. Both run from one copy of the portable build, so they load the
# same DLLs and plugins.
# Usage: bench/startup-windows.sh [RUNS] [OTHER-EDITOR.exe]
#   (default 20 rounds; another build's editor, such as an older version's,
#   is measured in the same rounds, before this build's)
# Needs scripts/build-windows.sh's build. CIV_XVFB_FIRST: the first X
# display number tried.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

runs=${1:-20}
other=${2:+$(realpath "$2")}
zip=$(ls build-windows/tarnvale-civ-editor-*-windows-x64.zip 2>/dev/null | tail -n1 || true)
floor=build-windows/app/bench/civ_startup_floor.exe
if [[ -z $zip || ! -f $floor ]]; then
  echo "startup-windows: no Windows build yet; run scripts/build-windows.sh first" >&2
  exit 1
fi
scripts/install-deps.sh --windows >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$civ_jobs" --target civ_wine_startup_bench >/dev/null

civ_wine_prefix
unzip -q "$zip" -d "$civ_wine_tmp"
dir=$(ls -d "$civ_wine_tmp"/tarnvale-civ-editor-*-windows-x64)
cp "$floor" "$dir/civ-startup-floor.exe"
x86_64-w64-mingw32-strip --strip-unneeded "$dir/civ-startup-floor.exe"
programs=("$dir/civ-startup-floor.exe")
if [[ -n $other ]]; then
  cp "$other" "$dir/other-tarnvale-civ-editor.exe"
  x86_64-w64-mingw32-strip --strip-unneeded "$dir/other-tarnvale-civ-editor.exe"
  programs+=("$dir/other-tarnvale-civ-editor.exe")
fi
programs+=("$dir/tarnvale-civ-editor.exe")
# A user start with no game to look for, kept away from the builds.
export TARNVALE_DIR=$civ_wine_tmp/no-game
export repo=$PWD runs
export bench=$repo/build/bench/civ_wine_startup_bench
cd "$civ_wine_tmp"

# The server ends before the display exists; its successor, started on the
# display, serves every run.
wineserver -k || true
wineserver -w || true
xvfb-run -a -n "${CIV_XVFB_FIRST:-99}" -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  source "$repo/scripts/windows-env.sh"
  civ_wine_server
  trap "wineserver -k 2>/dev/null || true" EXIT
  "$bench" "$runs" "$@"
' bash "${programs[@]}"
