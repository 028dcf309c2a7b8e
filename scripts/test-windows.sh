#!/usr/bin/env bash
# Windows builds, tested under Wine in a throw-away prefix per run, with
# one wineserver for the run and one test at a time; a test that failed by
# Wine's own fault is run once more, and every such repeat is listed at the
# end (scripts/wine-run.sh, scripts/windows-env.sh).
#   scripts/test-windows.sh           cross-builds catalog/, civfile/, gamefolder/
#                                     and their tests (build-windows/core) and runs them
#   scripts/test-windows.sh --editor  runs the editor's tests against the
#                                     portable build (scripts/build-windows.sh
#                                     makes it), then the smoke test of the zip
#                                     and the installer's test
#   scripts/test-windows.sh --installer  the installer's test alone
# Installs what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

mode=${1:-core}
case "$mode" in
  core | --editor | --installer) ;;
  *) echo "usage: scripts/test-windows.sh [--editor | --installer]" >&2; exit 2 ;;
esac
if [[ $mode == --installer ]]; then
  setup=$(ls build-windows/tarnvale-civ-editor-*-windows-x64-setup.exe 2>/dev/null | tail -n1 || true)
  [[ -n $setup ]] || { echo "test-windows: no installer yet; run scripts/build-windows.sh first" >&2; exit 1; }
  exec scripts/test-installer-windows.sh "$setup"
fi

scripts/install-deps.sh --windows
runtime_path=$(civ_mingw_runtime_dlls | xargs -n1 dirname | sort -u | sed 's/^/Z:/' | paste -sd';')

if [[ $mode == core ]]; then
  gtest_dir=$(civ_windows_gtest "$PWD/build-windows/googletest")
  dir=build-windows/core
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCIV_WITH_QT=OFF -DCIV_BUILD_BENCH=OFF -DGTest_DIR="$gtest_dir"
  cmake --build "$dir" -j "$civ_jobs"
  civ_wine_prefix
  # The MinGW runtime is found through Wine's search path.
  export WINEPATH=$runtime_path
  status=0
  ctest --test-dir "$dir" --output-on-failure -j "$civ_jobs" || status=$?
  civ_wine_repeats
  exit "$status"
fi

dir=build-windows/app
zip=$(ls build-windows/tarnvale-civ-editor-*-windows-x64.zip 2>/dev/null | tail -n1 || true)
if [[ ! -f $dir/CMakeCache.txt || -z $zip ]]; then
  echo "test-windows: no portable build yet; run scripts/build-windows.sh first" >&2
  exit 1
fi
qt=$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1|p' "$dir/CMakeCache.txt")

# The editor's own tests (the window's on the offscreen platform), against
# the Qt build the zip carries.
civ_wine_prefix
# Wine's display driver for no display: the automation tests' editors make
# real windows. A session's desktop keeps the driver it started with, so
# the run's server starts anew.
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
wineserver -k || true
wineserver -w || true
civ_wine_server
export WINEPATH="Z:$qt/bin;$runtime_path"
export QT_PLUGIN_PATH="Z:$qt/plugins"
# Left out here, and run on Linux: the two tests of a user without a home
# folder, which Windows always gives a user; four measure fonts, which
# Wine substitutes (the captions' fit: its glyph check asks the first font
# of a fallback list, and Wine answers for Chinese only through the list),
# or which the offscreen platform has none of on Windows: it lists no
# system font, only the program's own, so the menus' fit measured the
# captions' serif, or boxes once the window had no need to add it. The
# desktop's fonts are tested on a real window (tests/windows).
posix_only='(ui\.(GameFolderTest\.WithoutAHomeTheChoiceIsUsedButNotStored|RecoveryFile\.WithoutAHomeAClosingWindowWritesNothing|Look\.NumberBoxesShowTheirNumbersWhole|Prices\.RebuildingAListKeepsItsScrollAndSelection|Language\.EveryCaptionAndFaceFitsItsPlaceInEveryLanguage|WindowLanguage\.EveryMenuEntryAndLabelFitsInEveryLanguage))$'
# The system menu's tests (tests/windows) need a real window, so a display.
status=0
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir "$dir" --output-on-failure -j "$civ_jobs" -E "$posix_only" || status=$?
civ_wine_repeats
((status == 0)) || exit "$status"
unset WINEPATH QT_PLUGIN_PATH
civ_wine_end

scripts/smoke-windows.sh "$zip"
scripts/test-windows.sh --installer
