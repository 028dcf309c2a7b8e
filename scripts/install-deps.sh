#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the editor.
# A no-op when everything is already present; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libbenchmark-dev libicu-dev
  dbus-daemon fonts-dejavu-core
)
for extra in "$@"; do
  case "$extra" in
    # Fuzzing and formatting, for CI and contributors.
    --ci) packages+=(clang libclang-rt-14-dev clang-format) ;;
    # A real window under a virtual X server, driven and photographed.
    --screenshots) packages+=(xvfb xauth xdotool imagemagick) ;;
    # Cross-building for Windows and testing under Wine.
    --windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb xauth xdotool imagemagick zip unzip) ;;
    # Building Qt for Windows from Debian's source package.
    --windows-qt) packages+=(dpkg-dev debian-archive-keyring) ;;
    *) echo "install-deps: unknown option $extra" >&2; exit 2 ;;
  esac
done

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
