# Shared by the Windows scripts (sourced, not run): the MinGW runtime and a
# throw-away Wine prefix.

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

# A fresh 64-bit Wine prefix in a temporary folder, removed on exit; no
# display needed. Sets WINEPREFIX, WINEDEBUG and civ_wine_tmp.
civ_wine_prefix() {
  civ_wine_tmp=$(mktemp -d "${TMPDIR:-/tmp}/civ-wine.XXXXXX")
  export WINEPREFIX=$civ_wine_tmp/prefix WINEARCH=win64 WINEDEBUG=-all
  # No Mono or Gecko: nothing here needs them, and their installers would
  # ask on screen.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$civ_wine_tmp"' EXIT
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "windows: could not create a Wine prefix in $WINEPREFIX" >&2
    exit 1
  fi
}

civ_jobs=${CIV_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
