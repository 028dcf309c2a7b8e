#!/usr/bin/env bash
# Builds (installing what is missing) and runs every test.
# --asan: the same tests in their own build under AddressSanitizer and
# UndefinedBehaviorSanitizer. Further arguments go to CMake (CI passes
# -DCIV_WERROR=ON).
# Usage: scripts/test.sh [--asan] [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" == "--asan" ]]; then
  shift
  dir=build-asan
  scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Debug -DCIV_SANITIZE=ON "$@"
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
else
  dir=build
  scripts/build.sh "$dir" "$@"
fi
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
