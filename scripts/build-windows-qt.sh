#!/usr/bin/env bash
# Builds Qt 6.4.2 (qtbase) for 64-bit Windows from Debian's qt6-base source
# package with MinGW-w64, into a cache folder that later runs reuse:
#   ${XDG_CACHE_HOME:-~/.cache}/tarnvale-civ-editor/qt-6.4.2-mingw64
# Only what the editor and its tests use is built: Core, Gui, Widgets, Test,
# the windows and offscreen platform plugins and the windowsvista style.
# Prints the install folder on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

qt_version=6.4.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarnvale-civ-editor
prefix=$cache/qt-$qt_version-mingw64
work=$cache/qt-$qt_version-mingw64-work
jobs=${CIV_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}

# What Qt is configured with; a change in it rebuilds the cache.
qt_options=(
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # The Debian source has no wintab.h; 6.4's windows plugin needs OpenGL.
  -DFEATURE_tabletevent=OFF
  -DINPUT_opengl=desktop
  # Modules the editor does not use (it needs no D-Bus on Windows).
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_opengl_widgets=OFF -DFEATURE_vulkan=OFF
  # Plugins it does not load: its pictures are PNG, which Gui reads itself.
  -DFEATURE_imageformatplugin=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_sessionmanager=OFF
  # The same DLLs wherever and whenever they are built: the cache's path is
  # mapped away (so is the source's, below it), and the linker writes no
  # time stamp into the PE headers, of the DLLs and of the plugins alike
  # (those are CMake modules, which take the module flags). The resources'
  # file times come from the source package (below).
  "-DCMAKE_C_FLAGS=-ffile-prefix-map=$cache=/qt"
  "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$cache=/qt"
  -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp
  -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp
  -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp
)
# Raised with what changes the DLLs' bytes outside the options above.
qt_recipe=2
stamp_text="$qt_version recipe $qt_recipe ${qt_options[*]} $(sha256sum cmake/mingw-w64-x86_64.cmake | cut -c1-16)"

if [[ -f $prefix/.civ-stamp && "$(cat "$prefix/.civ-stamp")" == "$stamp_text" ]]; then
  echo "$prefix"
  exit 0
fi

scripts/install-deps.sh --windows --windows-qt >&2

# The source package, through an apt configuration of our own that takes
# the mirror and suite of the system's own release from the system's apt
# sources (apt reads them: sources.list, sources.list.d/*.list and
# *.sources), so that it comes from wherever apt's packages come from; the
# system's configuration is left as it is.
src=$work/src
if [[ ! -f $src/.civ-fetched ]]; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  entries=$(apt-get indextargets --format '$(TARGET_OF)|$(REPO_URI)|$(RELEASE)|$(CODENAME)|$(COMPONENT)' |
    awk -F'|' -v release="$codename" '($1 == "deb" || $1 == "deb-src") && ($3 == release || $4 == release) {
        print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]", $2, $3, $5
      }' | sort -u)
  if [[ -z $codename || -z $entries ]]; then
    echo "build-windows-qt: the system's apt sources name no mirror for its release (${codename:-unknown});" \
      "add one (e.g. in /etc/apt/sources.list.d/) and run again" >&2
    exit 1
  fi
  rm -rf "$work"
  mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$src"
  echo "$entries" >"$work/apt/sources.list"
  echo "build-windows-qt: the source from $(cut -d' ' -f3,4 <<<"$entries" | paste -sd' ')" >&2
  apt_options=(
    -o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "APT::Sandbox::User=$(id -un)"
  )
  apt-get -q "${apt_options[@]}" update >&2
  (cd "$src" && apt-get -q "${apt_options[@]}" source "qt6-base" >&2)
  touch "$src/.civ-fetched"
fi
qtsrc=$(find "$src" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
if [[ -z $qtsrc ]]; then
  echo "build-windows-qt: the source package is not Qt $qt_version:" >&2
  ls "$src" >&2
  exit 1
fi

# rcc stores each resource file's modification time in the DLL, and the
# files patched or generated here are as new as the build: it takes
# SOURCE_DATE_EPOCH instead, as Debian's own builds do, from the source
# package's last changelog entry.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$qtsrc/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

build=$work/build
rm -rf "$build" "$prefix"
cmake -S "$qtsrc" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${qt_options[@]}" >&2
cmake --build "$build" -j "$jobs" >&2
cmake --install "$build" >&2
# The terms under which the DLLs are passed on travel with them.
mkdir -p "$prefix/licenses"
cp "$qtsrc"/LICENSES/{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only,Qt-GPL-exception-1.0}.txt "$prefix/licenses/"
echo "$stamp_text" >"$prefix/.civ-stamp"
rm -rf "$build"
echo "$prefix"
