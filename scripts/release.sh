#!/usr/bin/env bash
# Builds every deliverable of the current commit into release/, and nothing
# else there but release/SHA256SUMS (`cd release && sha256sum -c SHA256SUMS`):
#   tarnvale-civ-editor_<version>_amd64.deb                  (scripts/package.sh)
#   tarnvale-civ-editor-<version>-linux-x86_64.tar.gz        (scripts/build-linux-portable.sh)
#   tarnvale-civ-editor-<version>-windows-x64.zip            (scripts/build-windows.sh)
#   tarnvale-civ-editor-<version>-windows-x64-setup.exe      (scripts/build-windows.sh)
# The same commit gives the same bytes wherever, whenever and by whomever it
# is built (scripts/reproducible-env.sh; scripts/check-reproducible.sh
# checks it). A work tree with uncommitted changes is refused, since the
# release is the commit's. The builds run in a fresh clone of the commit,
# build-release/src, which the next run replaces, so that nothing of an
# earlier build in this clone reaches a release. Installs what is missing,
# as the build scripts do; Qt for Windows comes from its cache.
# Usage: scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if ! commit=$(git rev-parse --verify -q HEAD); then
  echo "release: $PWD is no git clone with a commit; a release is made of one" >&2
  exit 1
fi
changes=$(git status --porcelain)
if [[ -n $changes ]]; then
  echo "release: the work tree has uncommitted changes, which a release of $(git rev-parse --short HEAD) would not hold;" \
    "commit or stash them first:" >&2
  echo "$changes" >&2
  exit 1
fi

work=build-release
src=$work/src
rm -rf "$work" release
mkdir -p "$work" release
git clone -q --no-checkout . "$src"
git -C "$src" checkout -q --detach "$commit"

started=$SECONDS
(
  cd "$src"
  scripts/package.sh build-package
  scripts/build-linux-portable.sh
  # The installer's and the zip's program needs none of the tests.
  scripts/build-windows.sh -DCIV_BUILD_TESTS=OFF
)

shopt -s nullglob
deliverables=(
  "$src"/build-package/tarnvale-civ-editor_*.deb
  "$src"/build-linux/tarnvale-civ-editor-*-linux-x86_64.tar.gz
  "$src"/build-windows/tarnvale-civ-editor-*-windows-x64.zip
  "$src"/build-windows/tarnvale-civ-editor-*-windows-x64-setup.exe
)
if ((${#deliverables[@]} != 4)); then
  echo "release: expected four deliverables, found ${#deliverables[@]}:" "${deliverables[@]}" >&2
  exit 1
fi
cp "${deliverables[@]}" release/
# In the byte order of their names, whatever the locale.
(
  cd release
  export LC_ALL=C
  sha256sum -- * >../"$work"/SHA256SUMS
)
mv "$work"/SHA256SUMS release/SHA256SUMS

echo "release: $(git log -1 --format='%h (%cd)' --date=iso-strict "$commit") in release/, built in $((SECONDS - started)) s:"
cat release/SHA256SUMS
