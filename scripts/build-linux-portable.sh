#!/usr/bin/env bash
# Makes the portable Linux build:
# build-linux/tarnvale-civ-editor-<version>-linux-x86_64.tar.gz, one folder
# with the editor, the Qt libraries and plugins it loads and every shared
# library they need beyond a Linux base system, found by reading the ELF
# dependencies. Extracted anywhere, it runs on x86-64 Linux with glibc 2.36
# or newer (Debian 12's), under X11 or Wayland. Installs what is missing.
# The same commit gives the same tarball, byte for byte
# (scripts/reproducible-env.sh).
# Build folder: build-linux/app. Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/linux-portable-env.sh
source scripts/reproducible-env.sh

scripts/install-deps.sh --portable

dir=build-linux/app
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCIV_BUILD_TESTS=OFF -DCIV_BUILD_BENCH=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
  "$@" >/dev/null
cmake --build "$dir" -j "${CIV_JOBS:-6}" --target tarnvale-civ-editor

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
name=tarnvale-civ-editor-$version-linux-x86_64
stage=build-linux/$name
rm -rf "$stage" "build-linux/$name.tar.gz"
mkdir -p "$stage/lib" "$stage/licenses"

qtplugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
# The window systems (X11 through xcb, Wayland through the generic plugin:
# the window paints without OpenGL, so neither GL integration is needed),
# offscreen for a machine without a display, the xdg-shell and its
# decorations for Wayland's dialogs, and the input methods (compose for dead
# keys, IBus).
plugins=(
  platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqoffscreen.so
  wayland-shell-integration/libxdg-shell.so wayland-decoration-client/libbradient.so
  platforminputcontexts/libcomposeplatforminputcontextplugin.so
  platforminputcontexts/libibusplatforminputcontextplugin.so
)
cp "$dir/app/tarnvale-civ-editor" "$stage/"
strip --strip-unneeded "$stage/tarnvale-civ-editor"
pending=("$stage/tarnvale-civ-editor")
for p in "${plugins[@]}"; do
  mkdir -p "$stage/plugins/$(dirname "$p")"
  cp "$qtplugins/$p" "$stage/plugins/$p"
  pending+=("$stage/plugins/$p")
done

# The system's own library paths, as the loader finds them (soname => path).
declare -A system_lib
while read -r soname path; do
  [[ -n ${system_lib[$soname]:-} ]] || system_lib[$soname]=$path
done < <(ldconfig -p | sed -n 's/^\s*\(\S*\) (libc6,x86-64[^)]*) => \(.*\)$/\1 \2/p')

# Every library the program and its plugins need, and theirs in turn;
# the origin of each is kept for its licence.
declare -A origin
elfs=()
carry() {
  local soname=$1 needer=$2 path
  [[ $soname =~ $civ_host_lib || -e $stage/lib/$soname ]] && return 0
  path=${system_lib[$soname]:-}
  if [[ -z $path ]]; then
    echo "build-linux-portable: $needer needs $soname, which is not on this system" >&2
    exit 1
  fi
  cp -L "$path" "$stage/lib/$soname"
  origin[$soname]=$path
  pending+=("$stage/lib/$soname")
}
# Loaded by name rather than linked: the xcb plugin's cursor themes.
carry libXcursor.so.1 plugins/platforms/libqxcb.so
while ((${#pending[@]})); do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  elfs+=("$file")
  for soname in $(objdump -p "$file" | sed -n 's/^\s*NEEDED\s*//p'); do
    carry "$soname" "$file"
  done
done

# Each file finds the folder's libraries first: DT_RPATH rather than
# RUNPATH, since RPATH comes before LD_LIBRARY_PATH, which launchers such as
# Steam set to libraries of their own.
for elf in "${elfs[@]}"; do
  case $elf in
    "$stage/tarnvale-civ-editor") rpath='$ORIGIN/lib' ;;
    "$stage/lib/"*) rpath='$ORIGIN' ;;
    *) rpath='$ORIGIN/../../lib' ;;
  esac
  patchelf --force-rpath --set-rpath "$rpath" "$elf"
done

# Refuse what a host with Debian 12's glibc and GCC 12's runtime lacks.
too_new=0
for elf in "${elfs[@]}"; do
  while read -r need; do
    prefix=${need%%_*} v=${need#*_}
    case $prefix in
      GLIBC) max=$civ_max_glibc ;;
      GLIBCXX) max=$civ_max_glibcxx ;;
      CXXABI) max=$civ_max_cxxabi ;;
      GCC) max=$civ_max_gcc ;;
      *) continue ;;
    esac
    if [[ $(printf '%s\n%s\n' "$v" "$max" | sort -V | tail -n1) != "$max" ]]; then
      echo "build-linux-portable: ${elf#"$stage"/} needs $need, newer than $prefix $max" >&2
      too_new=1
    fi
  done < <(objdump -p "$elf" | sed -n 's/^\s*0x[0-9a-f]*\s*0x[0-9a-f]*\s*[0-9]*\s*\(\(GLIBC\|GLIBCXX\|CXXABI\|GCC\)_[0-9.]*\)$/\1/p' | sort -u)
done
((too_new == 0)) || exit 1

# Qt's own texts (file dialogs, message box buttons) for every language the
# editor speaks.
mkdir -p "$stage/translations"
for ts in translations/tarnvale-civ-editor_*.ts; do
  lang=${ts##*/tarnvale-civ-editor_}
  lang=${lang%.ts}
  if [[ $lang != en ]]; then
    qm=/usr/share/qt6/translations/qtbase_$lang.qm
    cp "$qm" "$stage/translations/"
    origin[translations/${qm##*/}]=$qm
  fi
done

cat >"$stage/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = plugins
Translations = translations
CONF
cp res/icons/tarnvale-civ-editor-256.png "$stage/tarnvale-civ-editor.png"
cp res/icons/tarnvale-civ-editor.svg "$stage/tarnvale-civ-editor.svg"
cp LICENSE "$stage/LICENSE"
cp res/fonts/LICENSE "$stage/licenses/DejaVu-fonts.txt"
cp README.md "$stage/README.md"

# The licence of every package a carried file came from, as Debian ships it.
declare -A packages
for p in "${plugins[@]}"; do origin[$p]=$qtplugins/$p; done
for f in "${!origin[@]}"; do
  path=${origin[$f]}
  pkg=
  for candidate in "$path" "$(realpath "$path")" "${path#/usr}" "/usr${path#/usr}"; do
    pkg=$(dpkg-query -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1) && [[ -n $pkg ]] && break
  done
  if [[ -z $pkg ]]; then
    echo "build-linux-portable: no package owns $path, so its licence is unknown" >&2
    exit 1
  fi
  packages[$pkg]=1
done
for pkg in $(printf '%s\n' "${!packages[@]}" | sort); do
  cp -L "/usr/share/doc/$pkg/copyright" "$stage/licenses/$pkg.copyright"
done
# They name the full texts by their place on a Debian system, which other
# systems lack: the texts travel too.
mkdir -p "$stage/licenses/common-licenses"
for text in $(grep -oh '/usr/share/common-licenses/[A-Za-z0-9.+_-]*[A-Za-z0-9]' "$stage"/licenses/*.copyright | sort -u); do
  if [[ -f $text ]]; then cp -L "$text" "$stage/licenses/common-licenses/"; fi
done

civ_tar_gz build-linux "$name" "build-linux/$name.tar.gz"
echo "build-linux-portable: made build-linux/$name.tar.gz ($(du -h "build-linux/$name.tar.gz" | cut -f1))"
