#!/usr/bin/env bash
# Photographs the real window under a virtual X server into
# docs/screenshot.png, with a small civilization opened in it.
# Usage: scripts/screenshot.sh [file.civ]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --screenshots
scripts/build.sh build >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
civ=${1:-}
if [[ -z "$civ" ]]; then
  # "Rome": 20% Attack and 10% Armor for tanks, 50% Conversion Resistance.
  civ="$work/Rome.civ"
  printf '\x04\x00\x00\x00Rome\x03\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00\x41\x04\x00\x00' >"$civ"
fi

export TARNVALE_DIR="$work" XDG_DATA_HOME="$work" out="$PWD/docs/screenshot.png" civ
xvfb-run -a -s "-screen 0 640x400x24" bash -c '
  build/app/tarnvale-civ-editor "$civ" &
  editor=$!
  window=$(xdotool search --sync --name "^Tarnvale Civilization Editor$" | head -1)
  sleep 1 # let it paint
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
  kill "$editor"
'
echo "wrote $out"
