#!/usr/bin/env bash
# Photographs the installer's pages under Wine on a virtual X server, clicked
# through as a player would (welcome, licence, components, folder, finish),
# then the uninstaller's page, into one picture: docs/installer-windows.png.
# There is no window manager, so the pages show without a title bar.
# Usage: scripts/screenshot-installer-windows.sh SETUP.EXE [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
source scripts/xwindow.sh

setup=$(realpath "${1:?usage: scripts/screenshot-installer-windows.sh SETUP.EXE [OUT.png]}")
out=$(realpath -m "${2:-docs/installer-windows.png}")
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
scripts/install-deps.sh --windows
civ_wine_prefix
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
shots=$civ_wine_tmp/shots
mkdir -p "$shots"

# shoot NAME: the window called like the pattern, once it has painted.
window=
shoot() {
  window=$(wait_for_window "$2" 60)
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/$1.png"
}
# The button where Next, I Agree, Install, Finish and Uninstall all sit.
next() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH - 158)) $((HEIGHT - 23)) click 1
}

wine "$setup" >/dev/null 2>&1 &
for page in 1-welcome 2-licence 3-components 4-folder; do
  shoot "$page" 'Civilization Editor Setup'
  next
done
sleep 5 # the files
shoot 5-finish 'Civilization Editor Setup'
# Finish without starting the editor: the check box sits left of the text.
xdotool mousemove --window "$window" 218 155 click 1
next
wait

inst=$(winepath -w "$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")/Programs/Tarnvale Civilization Editor")
wine "$inst\\uninstall.exe" >/dev/null 2>&1 &
shoot 6-uninstall 'Civilization Editor Uninstall'
next
sleep 3
next # Close
wait_for_no_window 'Civilization Editor Uninstall' 120

montage "$shots"/*.png -tile 2x -geometry +6+6 -background '#d0d0d0' "$out"
echo "screenshot-installer: wrote $out"
