#!/usr/bin/env bash
# Builds the Debian package tarnvale-civ-editor_<version>_<arch>.deb from a
# Release build with Debian's hardening flags, then checks it with lintian
# and the desktop entry and AppStream validators. The same commit gives the
# same package, byte for byte (scripts/reproducible-env.sh).
# Usage: scripts/package.sh [build-dir [cmake options...]]
#   (default build-package; the .deb lands in it; CI adds -DCIV_WERROR=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/reproducible-env.sh

scripts/install-deps.sh --package

build=${1:-build-package}
shift || true

# Fortify, stack protector, relro and bindnow from dpkg-buildflags; PIE is
# the compiler's default on Debian. Passed as cache values, not through the
# environment, so a build folder configured before takes them too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The optimisation level is Debian's too (-O2 from CXXFLAGS, not Release's
# -O3), and so is the stripping (CPACK_STRIP_FILES runs CMAKE_STRIP).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCIV_BUILD_TESTS=OFF -DCIV_BUILD_BENCH=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  "-DCMAKE_CXX_FLAGS=$cxxflags" -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "-DCMAKE_STRIP=$PWD/scripts/debian-strip.sh" "$@"
cmake --build "$build" -j "${CIV_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}"
rm -f "$build"/tarnvale-civ-editor_*.deb
# CPack gives every member of the package, and its gzip headers, the time
# SOURCE_DATE_EPOCH names, and root as owner.
(cd "$build" && cpack -G DEB)
deb=$(echo "$build"/tarnvale-civ-editor_*.deb)

# The files as installed, not their templates.
desktop-file-validate res/org.tarnvale.CivEditor.desktop
metainfo="$build/res/org.tarnvale.CivEditor.metainfo.xml"
# No network: the screenshot's address is checked for its form only.
appstreamcli validate --pedantic --no-net "$metainfo"
appstream-util validate --nonet "$metainfo"
lintian --fail-on error,warning --display-info "$deb"
echo "package: $deb"
