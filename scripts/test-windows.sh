#!/usr/bin/env bash
# Cross-builds catalog/ and civfile/ and their tests for 64-bit Windows with
# MinGW-w64 and runs the tests under Wine in a throw-away prefix, headless.
# Installs what is missing. Build folder: build-windows/core.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-env.sh

scripts/install-deps.sh --windows
gtest_dir=$(civ_windows_gtest "$PWD/build-windows/googletest")

dir=build-windows/core
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
  -DCIV_WITH_QT=OFF -DCIV_BUILD_BENCH=OFF -DGTest_DIR="$gtest_dir"
cmake --build "$dir" -j "$civ_jobs"

civ_wine_prefix
# The MinGW runtime is found through Wine's search path.
WINEPATH=$(civ_mingw_runtime_dlls | xargs -n1 dirname | sort -u | sed 's/^/Z:/' | paste -sd';')
export WINEPATH
ctest --test-dir "$dir" --output-on-failure -j "$civ_jobs"
