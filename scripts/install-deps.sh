#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the editor.
# A no-op when everything is already present; uses sudo when not root.
# Elsewhere (no dpkg) it checks for the tools and libraries and names what
# is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # Qt's CMake files look for xkbcommon (optional to Qt, but every
  # configure says it is missing without it).
  libxkbcommon-dev
  libgtest-dev libbenchmark-dev libicu-dev
  dbus-daemon fonts-dejavu-core
  # lupdate and lrelease for the translations, Qt's own translations (its
  # dialogs' buttons), and a font with Chinese glyphs for the tests.
  qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
)
for extra in "$@"; do
  case "$extra" in
    # Fuzzing and formatting, for CI and contributors.
    --ci) packages+=(clang libclang-rt-14-dev clang-format) ;;
    # A real window under a virtual X server, driven and photographed.
    --screenshots) packages+=(xvfb xauth xdotool imagemagick) ;;
    # The Debian package, its checks, and trying it installed.
    --package) packages+=(dpkg-dev file lintian desktop-file-utils appstream appstream-util
                          shared-mime-info xdg-utils man-db dbus-bin) ;;
    # The portable Linux build, its checks, and the Debian 12 system it is tried in.
    --portable) packages+=(patchelf binutils dpkg-dev qt6-wayland qt6-base-dev-tools libxcursor1 xvfb xauth
                           xdotool weston dbus-daemon dbus-bin debootstrap debian-archive-keyring) ;;
    # Cross-building for Windows, its installer, and testing under Wine;
    # Wine's own fonts, without which Qt falls back to a pale serif and
    # nothing under Wine looks as it does on Windows.
    --windows) packages+=(g++-mingw-w64-x86-64-posix googletest nsis wine wine64 fonts-wine xvfb xauth xdotool
                          imagemagick zip unzip) ;;
    # Building Qt for Windows from Debian's source package.
    --windows-qt) packages+=(dpkg-dev debian-archive-keyring) ;;
    *) echo "install-deps: unknown option $extra" >&2; exit 2 ;;
  esac
done

# Without dpkg the packages cannot be asked for by name: look for the tools
# and libraries themselves and name what is missing.
if ! command -v dpkg-query >/dev/null; then
  missing=()
  tools=(cmake ninja dbus-daemon)
  for extra in "$@"; do
    case "$extra" in
      --ci) tools+=(clang++ clang-format) ;;
      --screenshots) tools+=(xvfb-run xauth xdotool import) ;;
      --package) tools+=(dpkg-buildflags dpkg-shlibdeps lintian desktop-file-validate
                         appstreamcli appstream-util) ;;
    esac
  done
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || missing+=("the command $tool")
  done
  if command -v cmake >/dev/null; then
    probe=$(mktemp -d)
    trap 'rm -rf "$probe"' EXIT
    if out=$(cmake -S "$(dirname "$0")/../cmake/check-deps" -B "$probe" 2>&1); then
      while IFS= read -r line; do
        missing+=("${line#-- missing: }")
      done < <(grep '^-- missing: ' <<<"$out")
    else
      missing+=("a working CMake: the check in cmake/check-deps failed")
      echo "$out" >&2
    fi
  fi
  [[ ${#missing[@]} -eq 0 ]] && exit 0
  echo "install-deps: dpkg not found, so nothing can be installed from here; missing:" >&2
  printf '  - %s\n' "${missing[@]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "install-deps: apt-get not found; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these packages are missing and sudo is not available; as root, run:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo "${as_root[@]}")
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
