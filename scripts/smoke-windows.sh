#!/usr/bin/env bash
# The portable Windows build, unzipped into a fresh Wine prefix on a virtual
# X server: the game's setup key is written into the prefix's registry (the
# 32-bit view), the editor opens Rome from the command line, Save is
# clicked, and the file must land, byte for byte, in the civilizations
# folder the registry names. Then the saved file is opened and saved again.
# Usage: scripts/smoke-windows.sh ZIP [--screenshot FILE.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

zip=$(realpath "${1:?usage: scripts/smoke-windows.sh ZIP [--screenshot FILE.png]}")
shot=
if [[ ${2:-} == --screenshot ]]; then
  shot=$(realpath -m "${3:?--screenshot needs a file}")
fi
scripts/install-deps.sh --windows

civ_wine_prefix
unzip -q "$zip" -d "$civ_wine_tmp/unzipped"
exe=$(ls "$civ_wine_tmp"/unzipped/*/tarnvale-civ-editor.exe)

# Rome with ids 16 and 1092.
rome='\x04\x00\x00\x00Rome\x02\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00'
printf "$rome" >"$civ_wine_tmp/expected.civ"
mkdir -p "$WINEPREFIX/drive_c/incoming" "$WINEPREFIX/drive_c/Games/Tarnvale/Users/default/Civilizations"
cp "$civ_wine_tmp/expected.civ" "$WINEPREFIX/drive_c/incoming/Rome.civ"
civ_wine_run reg add 'HKLM\Software\Quorvel\Setup\TARNVALE' /v Directory /t REG_SZ \
  /d 'C:\Games\Tarnvale' /reg:32 /f >/dev/null
# The server ends before the display exists (writing the registry out);
# one started without it would never show a window. Its successor, started
# on the display, serves both runs of the editor.
wineserver -k
wineserver -w
saved=$WINEPREFIX/drive_c/Games/Tarnvale/Users/default/Civilizations/Rome.civ

work=$civ_wine_tmp
export exe saved shot work
# CIV_XVFB_FIRST: the first display number tried (xvfb-run's 99).
xvfb-run -a -n "${CIV_XVFB_FIRST:-99}" -s "-screen 0 800x600x24" bash -euo pipefail -c '
  source scripts/windows-env.sh
  civ_wine_server
  # Ended while the display is still there.
  trap "wineserver -k 2>/dev/null || true" EXIT
  # Starts the editor on a file, clicks Save, waits for the file to change.
  save_with_editor() {
    local file=$1 before
    before=$(stat -c %Y.%s "$saved" 2>/dev/null || echo none)
    # Where a lost lookup would save: not the source tree.
    (cd "$work" && exec wine "$exe" "$file") &
    local editor=$!
    local window
    window=$(timeout 120 xdotool search --sync --name "^Tarnvale Civilization Editor$" | head -1)
    sleep 2 # let it paint and take the file
    if [[ -n $shot && ! -e $shot.taken ]]; then
      eval "$(xdotool getwindowgeometry --shell "$window")"
      import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shot"
      touch "$shot.taken"
    fi
    # The Save face: template rectangle 182,162 50x14 in dialog units. A
    # click that comes before the window takes input is repeated.
    local changed=false
    for _ in $(seq 6); do
      xdotool mousemove --window "$window" 310 274 click 1
      for _ in $(seq 20); do
        if [[ -f $saved && $(stat -c %Y.%s "$saved") != "$before" ]]; then
          changed=true
          break 2
        fi
        sleep 0.5
      done
    done
    sleep 1
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
    if ! $changed; then
      echo "smoke-windows: Save with $file wrote nothing into the registry'"'"'s folder" >&2
      return 1
    fi
  }
  save_with_editor "C:\\incoming\\Rome.civ"
  touch -d "2000-01-01" "$saved" 2>/dev/null || true
  save_with_editor "C:\\Games\\Tarnvale\\Users\\default\\Civilizations\\Rome.civ"
'
if [[ -n $shot ]]; then
  rm -f "$shot.taken"
fi

if ! cmp "$civ_wine_tmp/expected.civ" "$saved"; then
  echo "smoke-windows: the saved file is not Rome's 20 bytes:" >&2
  od -An -tx1 "$saved" >&2 || true
  exit 1
fi
if [[ $(stat -c %Y "$saved") -le $(date -d 2000-01-02 +%s) ]]; then
  echo "smoke-windows: the reopened file was not saved again" >&2
  exit 1
fi
echo "smoke-windows: Rome saved into the registry's folder and saved again after opening"
