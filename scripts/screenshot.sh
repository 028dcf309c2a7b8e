#!/usr/bin/env bash
# Photographs the real window under a virtual X server, with a small
# civilization opened in it: docs/screenshot.png at 100 % (the README's),
# docs/screenshot-150.png and docs/screenshot-200.png at 150 % and 200 %,
# and docs/screenshot-dark.png at 100 % under a dark Fusion desktop, its
# context menu open.
# Usage: scripts/screenshot.sh [file.civ]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --screenshots
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j8 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
civ=${1:-}
if [[ -z "$civ" ]]; then
  # "Rome": 20% Attack and 10% Armor for tanks, 50% Conversion Resistance.
  civ="$work/Rome.civ"
  printf '\x04\x00\x00\x00Rome\x03\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00\x41\x04\x00\x00' >"$civ"
fi
export TARNVALE_DIR="$work" XDG_DATA_HOME="$work" civ

# shoot OUT MENU [VAR=value...]: the settings go to the editor alone; MENU
# ("X Y" in the window, or "") is where the context menu is opened.
shoot() {
  out="$PWD/$1" menu="$2" editor_env="${*:3}" xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    env $editor_env build/app/tarnvale-civ-editor "$civ" &
    editor=$!
    source scripts/xwindow.sh
    window=$(wait_for_window "^Tarnvale Civilization Editor$" 60)
    sleep 1 # let it paint
    if [[ -n "$menu" ]]; then
      xdotool mousemove --window "$window" $menu click 3
      sleep 0.5
    fi
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
    kill "$editor"
  '
  echo "wrote $1"
}
shoot docs/screenshot.png ""
shoot docs/screenshot-150.png "" QT_SCALE_FACTOR=1.5
shoot docs/screenshot-200.png "" QT_SCALE_FACTOR=2
# With the context menu open: it follows the desktop, the controls do not.
shoot docs/screenshot-dark.png "236 140" LD_PRELOAD="$PWD/build/tests/ui/libciv_dark_desktop.so"
