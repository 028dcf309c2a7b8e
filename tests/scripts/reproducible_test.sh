#!/usr/bin/env bash
# The archive writers of scripts/reproducible-env.sh give the same bytes for
# the same files however the folder came about (other path, creation order,
# times, modes, owner, umask, time zone, locale), and scripts/release.sh
# refuses a work tree with uncommitted changes before it builds anything.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED $*"
  failures=$((failures + 1))
}

# make_tree ROOT ORDER: the same three files and two folders, created in
# ORDER (forward or reverse), with the file times and modes of that moment.
make_tree() {
  local root=$1 order=$2 names=(b.txt a/b.txt a/Z.txt) i
  [[ $order == reverse ]] && names=(a/Z.txt a/b.txt b.txt)
  mkdir -p "$root/app/a"
  for i in "${names[@]}"; do
    printf 'content of %s\n' "$i" >"$root/app/$i"
  done
  printf '#!/bin/sh\n' >"$root/app/run"
  chmod 755 "$root/app/run"
}

# archive ROOT OUT_PREFIX ENV...: the tarball and, where zip is installed,
# the zip of ROOT/app, made in a shell with the environment given.
archive() {
  local root=$1 out=$2
  shift 2
  env "$@" SOURCE_DATE_EPOCH=1700000000 bash -c '
    cd "$1" && source "$2/reproducible-env.sh" 2>/dev/null
    # The commit time of no clone: the one given.
    civ_tar_gz "$1" app "$3.tar.gz"
    if command -v zip >/dev/null; then civ_zip "$1" app "$3.zip"; fi
  ' archive "$root" "$scripts" "$out"
}

first=$work/one
second=$work/two/deeper/path
make_tree "$first" forward
(umask 077 && make_tree "$second" reverse)
touch -d '2001-02-03 04:05:06' "$second/app/b.txt"
if ((EUID == 0)); then chown -R 1234:1234 "$second/app"; fi
# The second in a locale that sorts "b" before "Z", where one can be made.
locale=C.UTF-8
mkdir -p "$work/locales"
if localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1; then
  locale=de_DE.UTF-8
fi
archive "$first" "$work/first" TZ=UTC LC_ALL=C
archive "$second" "$work/second" TZ=UTC-14 LOCPATH="$work/locales" LC_ALL=$locale

cmp -s "$work/first.tar.gz" "$work/second.tar.gz" || fail "tarballs differ"
# Sorted by name in bytes, owned by root, with the given time.
listing=$(TZ=UTC tar -tvzf "$work/first.tar.gz" --full-time | awk '{print $1, $2, $4, $5, $6}')
want='drwxr-xr-x 0/0 2023-11-14 22:13:20 app/
drwxr-xr-x 0/0 2023-11-14 22:13:20 app/a/
-rw-r--r-- 0/0 2023-11-14 22:13:20 app/a/Z.txt
-rw-r--r-- 0/0 2023-11-14 22:13:20 app/a/b.txt
-rw-r--r-- 0/0 2023-11-14 22:13:20 app/b.txt
-rwxr-xr-x 0/0 2023-11-14 22:13:20 app/run'
[[ $listing == "$want" ]] || fail "tarball entries: $listing"
# No name and no time in the gzip header (bytes 4 to 7 are the time).
[[ $(od -An -tx1 -j3 -N5 "$work/first.tar.gz" | tr -d ' \n') == 0000000000 ]] || fail "gzip header has a name or a time"

if command -v zip >/dev/null; then
  cmp -s "$work/first.zip" "$work/second.zip" || fail "zips differ"
  # A zip's times are local: the given time read in UTC (to the even second).
  [[ $(TZ=UTC zipinfo -T "$work/first.zip" app/b.txt | awk '{print $7}') == 20231114.221320 ]] ||
    fail "zip time: $(TZ=UTC zipinfo -T "$work/first.zip" app/b.txt)"
else
  echo "zip is not installed: the zip writer is not tried"
fi

# A release of a work tree with a change, or with a file git does not know,
# is refused before anything is built.
src=$(cd "$scripts/.." && pwd)
if git -C "$src" rev-parse --verify -q HEAD >/dev/null 2>&1; then
  clone=$work/clone
  git clone -q --no-hardlinks "$src" "$clone"
  for change in modified untracked; do
    git -C "$clone" checkout -q -- . && git -C "$clone" clean -qfd
    case $change in
      modified) echo change >>"$clone/README.md" ;;
      untracked) echo new >"$clone/notes.txt" ;;
    esac
    status=0
    "$clone/scripts/release.sh" >"$work/release.out" 2>&1 || status=$?
    if ((status != 1)) || ! grep -q 'uncommitted changes' "$work/release.out" ||
      [[ -e $clone/build-release || -e $clone/release ]]; then
      fail "release.sh with a $change file: status $status"
      sed 's/^/  /' "$work/release.out"
    fi
  done
else
  echo "the source is no git clone: release.sh's refusal is not tried"
fi

((failures == 0)) && echo "ok" || exit 1
