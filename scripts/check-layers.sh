#!/usr/bin/env bash
# Checks that the layers include only what lies below them (the arrows of
# docs/architecture.md): a project include of a layer not listed for the
# including folder fails, with the file and the line. And civilizations are
# read in civio/ alone: outside civfile/ and civio/ nothing decodes .civ
# bytes, and the window (ui/, widgets/) reads no file itself.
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
  done < <(git grep --untracked -n -E '^\s*#\s*include "[^"]+/[^"]+"' -- "$layer/*.cpp" "$layer/*.h" || true)
done
# reader LAYERS PATTERN WHAT: a hit of PATTERN in LAYERS fails, naming the file.
reader() {
  local layers=$1 pattern=$2 what=$3 globs=() layer
  for layer in $layers; do
    [[ -d $layer ]] && globs+=("$layer/*.cpp" "$layer/*.h")
  done
  ((${#globs[@]})) || return 0
  while IFS= read -r hit; do
    echo "check-layers: ${hit%%:*}:$(cut -d: -f2 <<<"$hit"): $what; read through civio/civread.h" >&2
    failed=1
  done < <(git grep --untracked -n -E "$pattern" -- "${globs[@]}" || true)
}
reader "catalog gamefolder civtext widgets ui app tools" '\bDecodeCivFile\b' "decodes .civ bytes"
reader "widgets ui" '\b(ReadRegularFile|QFile|ifstream|fopen)\b' "reads a file for the window"
if ((failed)); then
  exit 1
fi
echo "the layers include only what lies below them"
