#!/usr/bin/env bash
# The Windows installer under Wine, used as a player would: a silent install,
# then its files, Start menu shortcut and registry entries; the editor
# started from the shortcut; a .civ opened by the command its association
# names (Wine 8 does not merge HKCU\Software\Classes into HKEY_CLASSES_ROOT,
# so the shell cannot see it: the command is read from the key and run); a
# second install over the first; a silent uninstall, after which nothing of
# the program is left in the prefix's files or registry but the player's
# civilization and settings.
# Usage: scripts/test-installer-windows.sh SETUP.EXE   (the zip of the same
# build lies beside it). Uses the prefix in $WINEPREFIX when one is there
# (and the wineserver it runs), else a throw-away one; the display in
# $DISPLAY, else one of xvfb-run's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh
source scripts/xwindow.sh

usage="usage: scripts/test-installer-windows.sh SETUP.EXE"
setup=$(realpath "${1:?$usage}")
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
zip=${setup%-setup.exe}.zip
version=$(basename "$setup" | sed -n 's/^tarnvale-civ-editor-\(.*\)-windows-x64-setup\.exe$/\1/p')
if [[ ! -f $zip || -z $version ]]; then
  echo "test-installer: $setup is not a setup program of scripts/build-windows.sh with its zip beside it" >&2
  exit 2
fi
progid=TarnvaleCivilizationEditor.Application
clsid=$(sed -n 's/^#define CIV_AUTOMATION_CLSID "\({[0-9A-F-]*}\)"$/\1/p' app/automation/com/automationclass.h)
[[ -n $clsid ]] || { echo "test-installer: no CIV_AUTOMATION_CLSID in app/automation/com/automationclass.h" >&2; exit 2; }
scripts/install-deps.sh --windows

if [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX/drive_c ]]; then
  work=$(mktemp -d "${TMPDIR:-/tmp}/civ-installer.XXXXXX")
  trap 'rm -rf "$work"' EXIT
else
  civ_wine_prefix
  work=$civ_wine_tmp
fi
# Wine's menu builder would copy shortcuts and associations into the real
# home's desktop menus.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

fail() {
  echo "test-installer: $*" >&2
  exit 1
}
win() { timeout 120 wine "$@" 2>/dev/null | tr -d '\r'; }
quiet() { timeout 120 wine "$@" >/dev/null 2>&1; }
# The data of a registry value ("" for the key's default); fails where the
# value is not there.
reg_value() {
  local args=(/v "$2")
  [[ -z $2 ]] && args=(/ve)
  win reg query "$1" "${args[@]}" |
    awk 'match($0, /^    .+    REG_[A-Z0-9_]+/) { print substr($0, RLENGTH + 5); found = 1; exit }
         END { exit !found }'
}
expect_value() {
  local got
  got=$(reg_value "$1" "$2") || fail "$1 has no value ${2:-(default)}"
  [[ $got == "$3" ]] || fail "$1 ${2:-(default)} is '$got', not '$3'"
}
# Every line of the whole registry and every file of the drive that names
# the program, but for the player's settings, which the editor writes as it
# is used (the recent files) and the uninstall leaves.
traces() {
  win regedit /E "$(winepath -w "$work/registry.reg")" >/dev/null
  iconv -f UTF-16 -t UTF-8 "$work/registry.reg" | tr -d '\r' |
    awk '/^\[/ { key = $0; print; next } { print key "\t" $0 }' |
    grep -viE '\\Software\\tarnvale[]\]' |
    grep -iE "tarnvale civilization editor|tarnvale-civ-editor|tarnvalecivilizationeditor|${clsid//[\{\}]/}|\\\\\\.civ\\]" || true
  find "$WINEPREFIX/drive_c" \( -iname '*tarnvale civilization editor*' -o -iname '*tarnvale-civ-editor*' \
    -o -iname 'tarnvalecivilizationeditor*' \) -printf 'file %P\n'
}
editor_window() { wait_for_window '^Tarnvale Civilization Editor$' 120 || true; }
close_editor() {
  quiet taskkill /f /im tarnvale-civ-editor.exe || true
  wait_for_no_window '^Tarnvale Civilization Editor$' 30 || fail "the editor's window did not go away"
}

profile=$(winepath -u "$(win cmd /c echo %USERPROFILE%)")
local_app_data=$(winepath -u "$(win cmd /c echo %LOCALAPPDATA%)")
start_menu=$(winepath -u "$(win cmd /c echo %APPDATA%)")/Microsoft/Windows/Start\ Menu/Programs
# Wine links the prefix's Desktop to the real home: the desktop shortcut
# gets a folder inside the prefix.
if [[ -L $profile/Desktop ]]; then
  rm "$profile/Desktop"
  mkdir "$profile/Desktop"
fi
shortcut="Tarnvale Civilization Editor.lnk"
inst=$local_app_data/Programs/Tarnvale\ Civilization\ Editor
inst_win=$(winepath -w "$inst")
exe_win="$inst_win\\tarnvale-civ-editor.exe"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TarnvaleCivilizationEditor'
file_progid='HKCU\Software\Classes\TarnvaleCivilizationEditor.civ'
open_with='HKCU\Software\Classes\Applications\tarnvale-civ-editor.exe'

# The game, where Save writes, and the player's settings, which outlive the
# program.
quiet reg add 'HKLM\Software\Quorvel\Setup\TARNVALE' /v Directory /t REG_SZ /d 'C:\Games\Tarnvale' /reg:32 /f
quiet reg add 'HKCU\Software\tarnvale\tarnvale-civ-editor' /v gameFolder /t REG_SZ /d 'C:/Games/Tarnvale' /f
civs=$WINEPREFIX/drive_c/Games/Tarnvale/Users/default/Civilizations
mkdir -p "$civs" "$WINEPREFIX/drive_c/incoming/from a friend"
# Carthage with ids 16 and 1092, in a folder whose name needs the quotes.
printf '\x08\x00\x00\x00Carthage\x02\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00' \
  >"$WINEPREFIX/drive_c/incoming/from a friend/Carthage.civ"
rm -f "$civs/Carthage.civ"
traces | LC_ALL=C sort >"$work/before"

# The files are the portable build's, byte for byte, and the uninstaller.
check_install() {
  [[ -f $inst/uninstall.exe ]] || fail "no uninstaller in $inst"
  diff -r -x uninstall.exe "$work/unzipped/$(basename "$zip" .zip)" "$inst" ||
    fail "the installed files are not the portable build's"
  [[ -f $start_menu/$shortcut ]] || fail "no Start menu shortcut"
  expect_value 'HKCU\Software\Classes\.civ' "" TarnvaleCivilizationEditor.civ
  expect_value 'HKCU\Software\Classes\.civ\OpenWithProgids' TarnvaleCivilizationEditor.civ ""
  expect_value "$file_progid" "" "Tarnvale Civilization"
  expect_value "$file_progid\\DefaultIcon" "" "\"$exe_win\",0"
  expect_value "$file_progid\\shell\\open\\command" "" "\"$exe_win\" \"%1\""
  expect_value "$open_with" FriendlyAppName "Tarnvale Civilization Editor"
  expect_value "$open_with\\SupportedTypes" .civ ""
  expect_value "$open_with\\shell\\open\\command" "" "\"$exe_win\" \"%1\""
  expect_value "$uninstall_key" DisplayName "Tarnvale Civilization Editor"
  expect_value "$uninstall_key" DisplayVersion "$version"
  expect_value "$uninstall_key" DisplayIcon "\"$exe_win\",0"
  expect_value "$uninstall_key" Publisher "The Tarnvale Civilization Editor developers"
  expect_value "$uninstall_key" URLInfoAbout "https://tarnvale.org/civ-editor"
  expect_value "$uninstall_key" InstallLocation "$inst_win"
  expect_value "$uninstall_key" UninstallString "\"$inst_win\\uninstall.exe\""
  expect_value "$uninstall_key" QuietUninstallString "\"$inst_win\\uninstall.exe\" /S"
  expect_value "$uninstall_key" NoModify 0x1
  expect_value "$uninstall_key" NoRepair 0x1
  local size kb
  size=$(reg_value "$uninstall_key" EstimatedSize) || fail "no EstimatedSize"
  kb=$(du -sk --apparent-size "$inst" | cut -f1)
  ((size > kb * 9 / 10 && size <= kb)) || fail "EstimatedSize is $size KB for $kb KB of files"
}

unzip -q "$zip" -d "$work/unzipped"
# A folder holding a file of the player's under one of the program's names
# is refused: nothing is written, the file stays as it was.
mine=$WINEPREFIX/drive_c/Games/Mine
mkdir -p "$mine"
printf 'my own notes\r\n' >"$mine/README.txt"
status=0
quiet "$setup" /S '/D=C:\Games\Mine' || status=$?
((status == 3)) || fail "a silent install into a folder with the player's README.txt ended with $status, not 3"
[[ $(cat "$mine/README.txt") == $'my own notes\r' && $(ls -A "$mine") == README.txt ]] ||
  fail "the refused install changed the player's folder"
traces | LC_ALL=C sort | cmp -s - "$work/before" || fail "the refused install left traces"
rm -r "$mine"

quiet "$setup" /S || fail "the silent install failed (exit status $?)"
check_install
[[ ! -e $profile/Desktop/$shortcut ]] || fail "a desktop shortcut nobody asked for"
# The shortcut starts in the player's Documents, where Save puts a file when
# the game is not found, not in the program's folder. (Its strings are
# UTF-16; without their NUL bytes they read as text.)
documents_win="$(win cmd /c echo %USERPROFILE%)\\Documents"
tr -d '\0' <"$start_menu/$shortcut" | grep -qiF "$documents_win" ||
  fail "the Start menu shortcut does not start in $documents_win"

# The editor from its shortcut.
start_menu_win=$(winepath -w "$start_menu")
wine start "$start_menu_win\\$shortcut" >/dev/null 2>&1
[[ -n $(editor_window) ]] || fail "the Start menu shortcut started no editor"
close_editor

# A double-click on a .civ: the association's command, %1 replaced. Save
# must then write the opened civilization into the game's folder.
progid_of_civ=$(reg_value 'HKCU\Software\Classes\.civ' "" || true)
command=$(reg_value "HKCU\\Software\\Classes\\$progid_of_civ\\shell\\open\\command" "" || true)
[[ $command =~ ^\"([^\"]+)\"\ \"%1\"$ ]] || fail "the open command '$command' is not \"<exe>\" \"%1\""
(cd "$work" && exec wine "${BASH_REMATCH[1]}" 'C:\incoming\from a friend\Carthage.civ' >/dev/null 2>&1) &
disown
window=$(editor_window)
[[ -n $window ]] || fail "the open command started no editor"
sleep 2
# The Save face (template rectangle 182,162 50x14 in dialog units); a click
# before the window takes input is repeated.
for _ in $(seq 6); do
  xdotool mousemove --window "$window" 310 274 click 1
  for _ in $(seq 20); do
    [[ -f $civs/Carthage.civ ]] && break 2
    sleep 0.5
  done
done
# While the editor runs, which holds its files, an install over it gives up
# before it changes anything.
if quiet "$setup" /S; then
  fail "an install over the running editor went ahead"
fi
close_editor
cmp "$WINEPREFIX/drive_c/incoming/from a friend/Carthage.civ" "$civs/Carthage.civ" ||
  fail "the editor opened by the association did not save Carthage"

# Over the first install, this time with the desktop shortcut.
quiet "$setup" /S /DESKTOP || fail "the silent install over the first failed (exit status $?)"
check_install
[[ -f $profile/Desktop/$shortcut ]] || fail "/DESKTOP made no desktop shortcut"

# The automation class's entries, as the editor writes them at a start
# where it serves automation; where it does not (yet), as it would.
if ! reg_value "HKCU\\Software\\Classes\\CLSID\\$clsid\\LocalServer32" "" >/dev/null; then
  for root in 'HKCU\Software\Classes' HKCR; do
    quiet reg add "$root\\$progid\\CLSID" /ve /d "$clsid" /f
    quiet reg add "$root\\CLSID\\$clsid\\ProgID" /ve /d "$progid" /f
    quiet reg add "$root\\CLSID\\$clsid\\InprocHandler32" /ve /d ole32.dll /f
    quiet reg add "$root\\CLSID\\$clsid\\LocalServer32" /ve /d "\"$exe_win\"" /f
  done
fi

# The uninstaller hands its work to a copy of itself in %TEMP%, so that it
# can delete itself, and returns at once; the entry in the installed
# programs goes last.
quiet_uninstall=$(reg_value "$uninstall_key" QuietUninstallString || true)
[[ $quiet_uninstall =~ ^\"([^\"]+)\"\ /S$ ]] || fail "QuietUninstallString is '$quiet_uninstall'"
quiet "${BASH_REMATCH[1]}" /S || fail "the silent uninstall failed (exit status $?)"
for _ in $(seq 120); do
  [[ ! -e $inst ]] && ! reg_value "$uninstall_key" DisplayName >/dev/null && break
  sleep 0.5
done
traces | LC_ALL=C sort >"$work/after"
if [[ -n $(LC_ALL=C comm -13 "$work/before" "$work/after") ]]; then
  echo "test-installer: left behind by the uninstall:" >&2
  LC_ALL=C comm -13 "$work/before" "$work/after" >&2
  exit 1
fi
[[ ! -e $profile/Desktop/$shortcut ]] || fail "the desktop shortcut is left behind"
cmp -s "$WINEPREFIX/drive_c/incoming/from a friend/Carthage.civ" "$civs/Carthage.civ" ||
  fail "the uninstall took the player's civilization"
[[ $(reg_value 'HKCU\Software\tarnvale\tarnvale-civ-editor' gameFolder) == C:/Games/Tarnvale ]] ||
  fail "the uninstall took the player's settings"
echo "test-installer: installed, opened a .civ by its association, upgraded, and uninstalled without a trace"
