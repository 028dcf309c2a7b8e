#!/usr/bin/env bash
# Builds the editor (installing what is missing) and starts it; arguments go
# to the editor, e.g. a .civ file to open.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh build >&2
exec build/app/tarnvale-civ-editor "$@"
