#!/usr/bin/env bash
# Fails when a translation is out of date with the sources (lupdate would
# change it: scripts/update-translations.sh) or holds a text not yet
# translated, naming the file and the texts.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/*.ts "$work/"
CIV_TRANSLATIONS_DIR=$work scripts/update-translations.sh

failed=0
for ts in translations/*.ts; do
  name=${ts##*/}
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "check-translations: $ts is out of date with the sources (run scripts/update-translations.sh):" >&2
    cat "$work/$name.diff" >&2
    failed=1
  fi
  # An unfinished text, or one whose plural forms are not all given.
  if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$ts" >&2; then
    echo "check-translations: $ts has the untranslated texts above" >&2
    failed=1
  fi
done
if ((failed)); then
  exit 1
fi
echo "every translation is complete and up to date"
