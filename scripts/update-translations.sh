#!/usr/bin/env bash
# Refreshes the translations (translations/tarnvale-civ-editor_<lang>.ts)
# from the sources with lupdate: new texts are added unfinished, texts no
# longer in the sources are dropped. Names of languages not yet there
# (Qt's codes: "nl", "pt_PT") start a file for each.
# Usage: scripts/update-translations.sh [new-language...]
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
# The folders whose texts the player reads; the core layers hold none.
sources=(app ui widgets civio)
folder=${CIV_TRANSLATIONS_DIR:-translations}

languages=()
for ts in "$folder"/tarnvale-civ-editor_*.ts; do
  [[ -e $ts ]] || continue
  lang=${ts##*/tarnvale-civ-editor_}
  languages+=("${lang%.ts}")
done
for lang in "$@"; do
  if [[ ! $lang =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
    echo "update-translations: \"$lang\" is not a language code such as de or pt_BR" >&2
    exit 2
  fi
  languages+=("$lang")
done

for lang in "${languages[@]}"; do
  ts=$folder/tarnvale-civ-editor_$lang.ts
  options=()
  # English is the sources' language: its file holds only the plural forms.
  if [[ $lang == en ]]; then
    options=(-pluralonly)
  fi
  # Without line numbers, so a change elsewhere in a file leaves the
  # translations as they are. Bounded: lupdate 6.4's parser can loop for
  # ever on some expressions (a cast inside translate()'s arguments).
  if ! timeout 120 "$lupdate" -silent -locations none -no-obsolete -no-ui-lines "${options[@]}" \
    -I . -source-language en -target-language "$lang" "${sources[@]}" -ts "$ts"; then
    echo "update-translations: lupdate failed or took too long on $ts" >&2
    exit 1
  fi
done
