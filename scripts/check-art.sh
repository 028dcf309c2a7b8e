#!/usr/bin/env bash
# Paints the art again and compares it, pixel by pixel, with the pictures
# and icons committed in res/: they must be what the generator and the
# layout table make of them. After a deliberate change, regenerate with
# `cmake --build build --target regenerate-art` and commit the pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh build >/dev/null
build/tools/artgen/tarnvale-civ-artgen --check res
