#!/usr/bin/env bash
# Checks that the layers include only what lies below them (the arrows of
# docs/architecture.md): a project include of a layer not listed for the
# including folder fails, with the file and the line.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [catalog]="catalog"
  [civfile]="civfile"
  [gamefolder]="gamefolder civfile"
  [civtext]="civtext catalog civfile"
  [civio]="civio catalog civfile civtext gamefolder"
  [widgets]="widgets"
  [ui]="ui widgets civio civtext gamefolder catalog civfile"
  [app]="app ui widgets civio civtext gamefolder catalog civfile"
  [tools]="tools"
)
failed=0
for layer in "${!allowed[@]}"; do
  [[ -d $layer ]] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    included=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$rest")
    [[ $included == "$rest" ]] && continue # not a project path
    if [[ " ${allowed[$layer]} " != *" $included "* ]]; then
      # The art generator paints from the window's layout table, and only that.
      if [[ $layer == tools && $rest == *'"ui/dialoglayout.h"'* ]]; then
        continue
      fi
      echo "check-layers: $file:$line: $layer/ includes $included/, above it or beside it" >&2
      failed=1
    fi
  done < <(git grep -n -E '^\s*#\s*include "[^"]+/[^"]+"' -- "$layer/*.cpp" "$layer/*.h" || true)
done
if ((failed)); then
  exit 1
fi
echo "the layers include only what lies below them"
