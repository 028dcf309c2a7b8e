#!/usr/bin/env bash
# scripts/check-layers.sh on a copy of the sources: clean it passes; a
# reader of civilizations planted outside civio/ makes it fail, naming the
# planted file.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts"
cp "$src/scripts/check-layers.sh" "$work/scripts/"
for layer in catalog civfile gamefolder civtext civio widgets ui app tools; do
  [[ -d $src/$layer ]] && cp -r "$src/$layer" "$work/"
done
git -C "$work" init -q

failures=0
# case NAME FILE CONTENT: with FILE holding CONTENT (none: the copy as it
# is), the check passes or fails naming FILE.
case_() {
  local name=$1 file=$2 content=$3 status=0
  if [[ -n $file ]]; then
    printf '%s\n' "$content" >"$work/$file"
  fi
  "$work/scripts/check-layers.sh" >"$work/out" 2>&1 || status=$?
  if [[ -z $file && $status == 0 ]] ||
    { [[ -n $file && $status != 0 ]] && grep -q "^check-layers: $file:" "$work/out"; }; then
    echo "ok $name"
  else
    echo "FAILED $name: status $status"
    sed 's/^/  out: /' "$work/out"
    failures=$((failures + 1))
  fi
  [[ -z $file ]] || rm "$work/$file"
}

case_ clean '' ''
case_ decoder-in-ui ui/planted.cpp 'auto r = civfile::DecodeCivFile(bytes);'
case_ decoder-in-app app/planted.cpp 'auto r = civfile::DecodeCivFile(bytes);'
case_ file-read-in-ui ui/planted.h 'auto r = civfile::ReadRegularFile(path, 4096);'
case_ qfile-in-widgets widgets/planted.cpp 'QFile file(path);'
case_ include-from-above civtext/planted.h '#include "ui/mainwindow.h"'
((failures == 0))
