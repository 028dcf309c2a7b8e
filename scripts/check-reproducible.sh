#!/usr/bin/env bash
# Checks that the current commit's deliverables are the same bytes however
# they are built: scripts/release.sh builds them in a clone of the commit at
# another path, later, in another time zone, locale and umask, and their
# SHA256 sums are compared with a first build's. Each deliverable that
# differs is named, with the members (files in the archives, entries in the
# package) that differ and how; `diffoscope FIRST SECOND` tells more.
# Qt for Windows comes from its cache in both builds: it is no deliverable.
# Usage: scripts/check-reproducible.sh [--built]
#   Without --built, the first build is scripts/release.sh in a clone too.
#   With --built, the first build is what scripts/package.sh,
#   build-linux-portable.sh and build-windows.sh left in this clone's
#   build-package/, build-linux/ and build-windows/ (CI's, made just before),
#   so that only the second build is extra.
set -euo pipefail
cd "$(dirname "$0")/.."

built=0
case ${1:-} in
  --built) built=1 ;;
  "") ;;
  *) echo "usage: scripts/check-reproducible.sh [--built]" >&2; exit 2 ;;
esac
commit=$(git rev-parse HEAD)

work=$(mktemp -d "${TMPDIR:-/tmp}/civ-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT

# release.sh in a clone of the commit at DIR (with the environment given).
release_in() {
  local dir=$1
  shift
  git clone -q --no-checkout . "$dir"
  git -C "$dir" checkout -q --detach "$commit"
  (cd "$dir" && env "$@" scripts/release.sh)
}

mkdir -p "$work/first"
if ((built)); then
  shopt -s nullglob
  first=(build-package/tarnvale-civ-editor_*.deb build-linux/tarnvale-civ-editor-*-linux-x86_64.tar.gz
         build-windows/tarnvale-civ-editor-*-windows-x64.zip build-windows/tarnvale-civ-editor-*-windows-x64-setup.exe)
  shopt -u nullglob
  if ((${#first[@]} != 4)); then
    echo "check-reproducible: --built needs the four deliverables in this clone; found:" "${first[@]}" >&2
    exit 1
  fi
  cp "${first[@]}" "$work/first/"
  (cd "$work/first" && export LC_ALL=C && sha256sum -- * >../first.sums && mv ../first.sums SHA256SUMS)
else
  echo "check-reproducible: the first build, in $work/a"
  release_in "$work/a"
  cp "$work"/a/release/* "$work/first/"
fi

# The second build differs from the first in all that the deliverables must
# not depend on: the clone's path (another, deeper one), the time (it runs
# later), the time zone (UTC+14, rather than the caller's), the locale (its
# own German one, whose sort order differs from C's; POSIX where the
# definitions are missing) and the umask.
second_locale=POSIX
mkdir -p "$work/locales"
if localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >/dev/null 2>&1; then
  second_locale=de_DE.UTF-8
fi
mkdir -p "$work/second/build"
echo "check-reproducible: the second build, in $work/second/build/src (TZ=UTC-14, LC_ALL=$second_locale, umask 002)"
(umask 002 && release_in "$work/second/build/src" TZ=UTC-14 LOCPATH="$work/locales" LC_ALL=$second_locale)
second=$work/second/build/src/release

if cmp -s "$work/first/SHA256SUMS" "$second/SHA256SUMS"; then
  echo "check-reproducible: both builds of $(git rev-parse --short HEAD) have the same SHA256SUMS:"
  cat "$second/SHA256SUMS"
  exit 0
fi

# What differs: the deliverables by name, then each one's members.
echo "check-reproducible: the two builds of $(git rev-parse --short HEAD) differ:" >&2
diff "$work/first/SHA256SUMS" "$second/SHA256SUMS" >&2 || true

# A listing of the members of an archive, one a line: its kind, mode, owner,
# size, time and name, and the SHA256 sum of each file's content; the
# archives within a .deb are listed too.
members() {
  local file=$1 out=$2
  rm -rf "$out" && mkdir -p "$out"
  case $file in
    *.deb)
      ar tv "$file"
      echo "-- control:"
      dpkg-deb --ctrl-tarfile "$file" | tar -tv --full-time
      echo "-- data:"
      dpkg-deb --fsys-tarfile "$file" | tar -tv --full-time
      mkdir -p "$out/control" "$out/data"
      dpkg-deb --ctrl-tarfile "$file" | tar -x -C "$out/control"
      dpkg-deb --fsys-tarfile "$file" | tar -x -C "$out/data"
      ;;
    *.tar.gz)
      echo "-- gzip header: $(head -c 10 "$file" | od -An -tx1)"
      tar -tvzf "$file" --full-time
      tar -xzf "$file" -C "$out"
      ;;
    *.zip)
      # Without the first line, which names the zip's path.
      TZ=UTC zipinfo -l "$file" | sed '1d;$d'
      unzip -q "$file" -d "$out"
      ;;
    *.exe)
      # The installer's files as 7-Zip reads them out of it, where it can.
      if command -v 7z >/dev/null; then
        # The installer's own header fields, then each member's size, time
        # (UTC) and path; the line with the installer's path is left out.
        TZ=UTC 7z l -slt "$file" | awk '
          /^----------$/ { members = 1; next }
          !members && /^(Type|Physical Size|Method|Solid|Headers Size|Embedded Stub Size|SubType) = / { print "installer", $0 }
          members && /^Path = / { path = substr($0, 8) }
          members && /^Size = / { size = substr($0, 8) }
          members && /^Modified = / { print size, substr($0, 12), path }'
        7z x -y -o"$out" "$file" >/dev/null
      else
        echo "(no 7z: the installer's members cannot be listed)"
      fi
      x86_64-w64-mingw32-objdump -p "$file" 2>/dev/null | sed -n '1,/^The Data Directory/p' || true
      ;;
  esac
  (cd "$out" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0r sha256sum) | sed 's/^/content /'
}
while read -r sum name; do
  name=${name#\*}
  if ! grep -qxF "$sum  $name" "$work/first/SHA256SUMS" 2>/dev/null; then
    echo >&2
    if [[ ! -f $work/first/$name ]]; then
      echo "check-reproducible: $name: only in the second build" >&2
      continue
    fi
    echo "check-reproducible: $name differs; its members, first build (-) and second (+):" >&2
    diff -u --label first --label second \
      <(members "$work/first/$name" "$work/m1") <(members "$second/$name" "$work/m2") >&2 || true
  fi
done <"$second/SHA256SUMS"
# Both builds' deliverables stay, for a closer look.
kept=build-reproducible
rm -rf "$kept" && mkdir -p "$kept/second"
cp -r "$work/first" "$kept/first"
cp "$second"/* "$kept/second/"
echo >&2
echo "check-reproducible: FAILED; both builds are in $kept/first and $kept/second:" \
  "diffoscope $kept/first/<file> $kept/second/<file> shows how a file differs." >&2
exit 1
