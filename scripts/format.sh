#!/usr/bin/env bash
# Formats every C++ source with the repository's .clang-format.
# --check: change nothing, fail on any file that is not formatted (CI).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --ci
if [[ "${1:-}" == "--check" ]]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
else
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
fi
