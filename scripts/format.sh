#!/usr/bin/env bash
# Formats every C++ source with the repository's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --ci
git ls-files '*.cpp' '*.h' | xargs clang-format -i
