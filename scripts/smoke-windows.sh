#!/usr/bin/env bash
# The portable Windows build, unzipped into a fresh Wine prefix on a virtual
# X server, once for each place a player's game may be
# (scripts/smoke-windows-games.sh: the setup key, Steam, GOG Galaxy, the
# Epic launcher): the editor opens Rome from the command line, Save is
# clicked, and the file must land, byte for byte, in that game's
# civilizations folder. In the first, Rome is opened from a folder named in
# Cyrillic, then from one named in Japanese, and the saved file is then
# opened and saved again. First, with LANG=de_DE.UTF-8, --help and --print
# must answer in German. CIV_XVFB_FIRST: the first X display number to try.
# Usage: scripts/smoke-windows.sh ZIP [--screenshot FILE.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
source scripts/smoke-windows-games.sh

zip=$(realpath "${1:?usage: scripts/smoke-windows.sh ZIP [--screenshot FILE.png]}")
shot=
if [[ ${2:-} == --screenshot ]]; then
  shot=$(realpath -m "${3:?--screenshot needs a file}")
fi
scripts/install-deps.sh --windows

# One place of the game, in a prefix of its own.
smoke_case() {
  local case=$1 again=$2
  civ_wine_prefix
  unzip -q "$zip" -d "$civ_wine_tmp/unzipped"
  exe=$(ls "$civ_wine_tmp"/unzipped/*/tarnvale-civ-editor.exe)

  # Rome with ids 16 and 1092.
  rome='\x04\x00\x00\x00Rome\x02\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00'
  printf "$rome" >"$civ_wine_tmp/expected.civ"
  mkdir -p "$WINEPREFIX/drive_c/incoming"
  cp "$civ_wine_tmp/expected.civ" "$WINEPREFIX/drive_c/incoming/Rome.civ"
  # In folders outside the ANSI code page (whichever it is, one of the two):
  # the name must reach the editor whole.
  for folder in Тарнвейл タルンヴェイル; do
    mkdir -p "$WINEPREFIX/drive_c/incoming/$folder"
    cp "$civ_wine_tmp/expected.civ" "$WINEPREFIX/drive_c/incoming/$folder/Rome.civ"
  done
  local game
  game=$("civ_game_$case")
  # The server ends before the display exists (writing the registry out);
  # one started without it would never show a window. Its successor, started
  # on the display, serves every run of the editor in this case.
  wineserver -k || true
  wineserver -w || true
  saved=$WINEPREFIX/drive_c/$game/Users/default/Civilizations/Rome.civ
  local reopen
  reopen="C:\\${game//\//\\}\\Users\\default\\Civilizations\\Rome.civ"

  work=$civ_wine_tmp
  export exe saved shot work again reopen case
  # CIV_XVFB_FIRST: the first display number tried (xvfb-run's 99).
  xvfb-run -a -n "${CIV_XVFB_FIRST:-99}" -s "-screen 0 800x600x24" bash -euo pipefail -c '
    source scripts/windows-env.sh
    source scripts/xwindow.sh
    civ_wine_server
    # Ended while the display is still there.
    trap "wineserver -k 2>/dev/null || true" EXIT
    # Starts the editor on a file, clicks Save, waits for the file to change.
    save_with_editor() {
      local file=$1 before
      before=$(stat -c %Y.%s "$saved" 2>/dev/null || echo none)
      # Where a lost lookup would save: not the source tree.
      # Wine reads the arguments in the locale'"'"'s encoding.
      (cd "$work" && LC_ALL=C.UTF-8 exec wine "$exe" "$file") &
      local editor=$!
      local window
      window=$(wait_for_window "^Tarnvale Civilization Editor$" 120) || {
        echo "smoke-windows: $case: no editor window came up" >&2
        return 1
      }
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
        echo "smoke-windows: $case: Save with $file wrote nothing into the game'"'"'s folder" >&2
        return 1
      fi
    }
    if $again; then
      save_with_editor "C:\\incoming\\Тарнвейл\\Rome.civ"
      touch -d "2000-01-01" "$saved" 2>/dev/null || true
      save_with_editor "C:\\incoming\\タルンヴェイル\\Rome.civ"
      touch -d "2000-01-01" "$saved" 2>/dev/null || true
      save_with_editor "$reopen"
    else
      save_with_editor "C:\\incoming\\Rome.civ"
    fi
  '

  if ! cmp "$civ_wine_tmp/expected.civ" "$saved"; then
    echo "smoke-windows: $case: the saved file is not Rome's 20 bytes:" >&2
    od -An -tx1 "$saved" >&2 || true
    exit 1
  fi
  if $again && [[ $(stat -c %Y "$saved") -le $(date -d 2000-01-02 +%s) ]]; then
    echo "smoke-windows: $case: the reopened file was not saved again" >&2
    exit 1
  fi
  echo "smoke-windows: $case: Rome saved into C:\\${game//\//\\}\\Users\\default\\Civilizations$($again && echo ", and saved again after opening")"
  civ_wine_end
}

# A German player's system: the command line answers in German (the window
# takes its language by the same choice), and --print's header too.
smoke_language() {
  civ_wine_prefix
  unzip -q "$zip" -d "$civ_wine_tmp/unzipped"
  exe=$(ls "$civ_wine_tmp"/unzipped/*/tarnvale-civ-editor.exe)
  printf '\x04\x00\x00\x00Rome\x02\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00' >"$civ_wine_tmp/Rome.civ"
  local help print
  help=$(LANG=de_DE.UTF-8 CIV_WINE_RESULT='^Aufruf:' scripts/wine-run.sh "$exe" --help | tr -d '\r')
  print=$(cd "$civ_wine_tmp" && LANG=de_DE.UTF-8 CIV_WINE_RESULT='^Rome' "$OLDPWD/scripts/wine-run.sh" "$exe" --print Rome.civ | tr -d '\r')
  if [[ $help != "Aufruf: tarnvale-civ-editor.exe [Optionen] [Datei...]"* ]]; then
    echo "smoke-windows: with LANG=de_DE.UTF-8, --help is not German:" >&2
    head -3 <<<"$help" >&2
    exit 1
  fi
  if [[ $print != "Rome ("*" Punkte übrig)"* ]]; then
    echo "smoke-windows: with LANG=de_DE.UTF-8, --print's header is not German:" >&2
    head -3 <<<"$print" >&2
    exit 1
  fi
  echo "smoke-windows: with LANG=de_DE.UTF-8, --help and --print answer in German"
  civ_wine_end
}
smoke_language

again=true
for case in "${civ_game_cases[@]}"; do
  smoke_case "$case" "$again"
  again=false
done
trap - EXIT
if [[ -n $shot ]]; then
  rm -f "$shot.taken"
fi
