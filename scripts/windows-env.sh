# Shared by the Windows scripts (sourced, not run): the MinGW runtime and the
# Wine harness.

civ_mingw_cxx=x86_64-w64-mingw32-g++-posix

# The MinGW runtime DLLs every cross-built program needs.
civ_mingw_runtime_dlls() {
  local dll
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    realpath "$("$civ_mingw_cxx" -print-file-name="$dll")"
  done
}

# GoogleTest for the target, built once per build folder from Debian's
# sources; prints its CMake package folder.
civ_windows_gtest() {
  local dir=$1
  if [[ ! -f $dir/install/lib/cmake/GTest/GTestConfig.cmake ]]; then
    cmake -S /usr/src/googletest -B "$dir/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/install" \
      -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON >&2
    cmake --build "$dir/build" -j "$civ_jobs" >&2
    cmake --install "$dir/build" >&2
  fi
  echo "$dir/install/lib/cmake/GTest"
}

# The Wine harness. civ_wine_prefix makes a fresh 64-bit prefix in a
# temporary folder (once per run: every test of the run shares it) and
# starts its wineserver persistent, so that it is one server for the whole
# run rather than one that quits between two tests while the next connects;
# it ends, with the prefix, on exit, whether the run passed or not
# (civ_wine_end does it earlier). No display needed. Sets WINEPREFIX,
# WINEDEBUG, civ_wine_tmp and CIV_WINE_REPEAT_LOG.
# Run Windows programs with civ_wine_run PROGRAM [ARGS...] (ctest's tests
# run through the same scripts/wine-run.sh as their emulator): one repeat
# when Wine itself failed, said with its reason; civ_wine_repeats prints
# the run's repeats, as test-windows.sh does after its tests.
civ_wine_prefix() {
  civ_wine_tmp=$(mktemp -d "${TMPDIR:-/tmp}/civ-wine.XXXXXX")
  export WINEPREFIX=$civ_wine_tmp/prefix WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko: nothing here needs them, and their installers would
  # ask on screen.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export CIV_WINE_REPEAT_LOG=$civ_wine_tmp/repeats.log
  : >"$CIV_WINE_REPEAT_LOG"
  trap civ_wine_end EXIT
  # So that a run stopped from outside ends its server too.
  trap 'exit 130' INT
  trap 'exit 143' TERM
  mkdir -p "$WINEPREFIX"
  civ_wine_server
  # The server keeps the registry in memory: system.reg is written when it ends.
  if [[ ! -f $WINEPREFIX/drive_c/windows/system32/kernel32.dll ]]; then
    echo "windows: could not create a Wine prefix in $WINEPREFIX" >&2
    exit 1
  fi
  civ_wine_fonts
  civ_wine_own_folders
}

# Wine links the prefix user's Documents, Desktop and the like to the real
# home; a test, a smoke test or a screenshot that saves there would write
# into it. Each becomes a folder of the prefix's own.
civ_wine_own_folders() {
  local link
  for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [[ -L $link ]]; then
      rm "$link" && mkdir "$link"
    fi
  done
}

# Wine's own fonts (Tahoma, the desktop's; Marlett, the caption buttons')
# in the prefix's Fonts folder, where Windows keeps its own. Debian's Wine 8
# does not load them from where fonts-wine puts them (/usr/share/wine/fonts),
# so without this the prefix has no Tahoma: its desktop font stays
# "MS Shell Dlg", which names nothing, and the screenshots and tests show
# Qt's menus, message boxes and tooltips in a stand-in. Linked, not copied;
# every program started afterwards reads the folder.
civ_wine_fonts() {
  local fonts=$WINEPREFIX/drive_c/windows/Fonts font
  mkdir -p "$fonts"
  for font in /usr/share/wine/fonts/*; do
    [[ -e $fonts/${font##*/} ]] || ln -s "$font" "$fonts/"
  done
}

# Starts the prefix's wineserver persistent, with Wine's own processes
# (services, the desktop): started here, they hold none of a test's output
# open. A prefix not made yet is made. On a display only when DISPLAY is
# set as this runs; a server started without one never shows a window.
civ_wine_server() {
  wineserver -p
  wineboot -i >/dev/null 2>&1 || true
}

# Ends the prefix's wineserver and everything Wine started in it, and
# removes the prefix.
civ_wine_end() {
  if [[ -n ${civ_wine_tmp:-} ]]; then
    # The server's socket folder, which Wine leaves behind: in TMPDIR, named
    # in the prefix.
    local sockets
    sockets=$(cat "$WINEPREFIX/wineserver" 2>/dev/null || true)
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if [[ $sockets =~ ^wine-[A-Za-z0-9]+$ ]]; then
      rm -rf "${TMPDIR:-/tmp}/$sockets"
    fi
    rm -rf "$civ_wine_tmp"
    civ_wine_tmp=
  fi
}

civ_wine_run() {
  "$civ_scripts/wine-run.sh" "$@"
}

# The run's repeats by Wine's fault, each with its reason, or that there
# were none.
civ_wine_repeats() {
  if [[ -s ${CIV_WINE_REPEAT_LOG:-/dev/null} ]]; then
    echo "windows: runs repeated because Wine failed (each once):"
    sed 's/^/  /' "$CIV_WINE_REPEAT_LOG"
  else
    echo "windows: no run was repeated for Wine's sake"
  fi
}

civ_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
civ_jobs=${CIV_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
