#!/usr/bin/env bash
# Makes the portable Windows build: build-windows/tarnvale-civ-editor-<version>-windows-x64.zip
# (the editor, the Qt DLLs and plugins it loads, the MinGW runtime, LICENSE
# and README; unzipped anywhere, it runs). Qt for Windows comes from
# scripts/build-windows-qt.sh (built once, then cached). Installs what is
# missing. Build folder: build-windows/app.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

scripts/install-deps.sh --windows --windows-qt
qt=$(scripts/build-windows-qt.sh | tail -n1)
gtest_dir=$(civ_windows_gtest "$PWD/build-windows/googletest")

# The picture step of the build runs the art generator, which must be one
# for this machine.
host=build-windows/host
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIV_BUILD_TESTS=OFF -DCIV_BUILD_BENCH=OFF >/dev/null
cmake --build "$host" -j "$civ_jobs" --target tarnvale-civ-artgen

dir=build-windows/app
# Qt's toolchain file loads ours; named here, since the one Qt recorded is
# wherever Qt was built.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCIV_BUILD_BENCH=OFF -DGTest_DIR="$gtest_dir" -DCIV_AUTOMATION=com \
  -DCIV_HOST_ARTGEN="$PWD/$host/tools/artgen/tarnvale-civ-artgen"
cmake --build "$dir" -j "$civ_jobs"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
name=tarnvale-civ-editor-$version-windows-x64
stage=build-windows/$name
rm -rf "$stage" "build-windows/$name.zip"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"
cp "$dir/app/tarnvale-civ-editor.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"

# Every DLL the program and its plugins import, found in Qt's bin folder or
# the MinGW runtime, and theirs in turn; the system's own are left out.
search=("$qt/bin" $(civ_mingw_runtime_dlls | xargs -n1 dirname | sort -u))
pending=("$stage/tarnvale-civ-editor.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll")
while ((${#pending[@]})); do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [[ -e $stage/$dll ]] && continue
    for d in "${search[@]}"; do
      if [[ -f $d/$dll ]]; then
        cp "$d/$dll" "$stage/"
        pending+=("$stage/$dll")
        break
      fi
    done
  done
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

cp LICENSE "$stage/LICENSE.txt"
cp README.md "$stage/README.md"
# Qt is under the LGPL, the MinGW runtime under the GPL with the GCC runtime
# exception: their terms travel with them.
cp -r "$qt/licenses" "$stage/licenses/Qt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/MinGW-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/MinGW-w64.txt"

(cd build-windows && zip -qr -9 "$name.zip" "$name")
echo "build-windows: made build-windows/$name.zip"
