#!/usr/bin/env bash
# Installs a package built by scripts/package.sh as a player would, checks
# the installed program and its desktop integration, and removes it again
# with whatever it pulled in, so the machine ends as it began.
# Usage: scripts/try-package.sh build-package/tarnvale-civ-editor_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private-bus.sh

deb=${1:?usage: scripts/try-package.sh DEB}
[[ -f "$deb" ]] || { echo "try-package: no such package: $deb" >&2; exit 2; }
scripts/install-deps.sh --package

pkg=tarnvale-civ-editor
as_root=(env DEBIAN_FRONTEND=noninteractive)
[[ $(id -u) -eq 0 ]] || as_root=(sudo "${as_root[@]}")
installed() {
  dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort
}
if installed | grep -qx "$pkg"; then
  echo "try-package: $pkg is installed already; remove it first, so it is not lost" >&2
  exit 1
fi

work=$(mktemp -d)
bus_pid=
editor_pid=
# The bus, and a started copy that failed to end by itself.
stop_bus() {
  if [[ -n "$bus_pid" ]]; then
    kill "$bus_pid" 2>/dev/null
    wait "$bus_pid" 2>/dev/null
  fi
  if [[ -n "$editor_pid" ]]; then
    kill "$editor_pid" 2>/dev/null
  fi
  bus_pid='' editor_pid=''
  return 0
}
installed >"$work/before"
cleanup() {
  local status=$?
  set +e # the removal must run whatever failed before it
  stop_bus
  installed >"$work/after"
  mapfile -t added < <(comm -13 "$work/before" "$work/after")
  if [[ ${#added[@]} -gt 0 ]]; then
    echo "try-package: removing ${added[*]}"
    "${as_root[@]}" apt-get purge -y -q "${added[@]}" >/dev/null
  fi
  installed >"$work/after"
  if ! cmp -s "$work/before" "$work/after"; then
    echo "try-package: the installed packages differ from before:" >&2
    diff "$work/before" "$work/after" >&2 || true
    status=1
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

"${as_root[@]}" apt-get install -y -q "./${deb#./}"

check() { # what, then the command
  local what=$1
  shift
  if ! "$@"; then
    echo "try-package: FAILED: $what" >&2
    exit 1
  fi
  echo "try-package: ok: $what"
}
quiet() { "$@" >/dev/null; }
version=$(dpkg-query -W -f='${Version}' "$pkg")
check "the installed program answers --version" \
  test "$(/usr/bin/tarnvale-civ-editor --version)" = "Tarnvale Civilization Editor $version"
check "man finds the manual page" quiet man -w tarnvale-civ-editor
check ".civ files open with the desktop entry" \
  test "$(xdg-mime query default application/x-tarnvale-civ)" = org.tarnvale.CivEditor.desktop
check ".civ files show the program's icon" \
  grep -qx 'application/x-tarnvale-civ:org.tarnvale.CivEditor' /usr/share/mime/icons
icons_complete() {
  local size
  for size in 16 22 24 32 48 64 128 256; do
    [[ -f /usr/share/icons/hicolor/${size}x${size}/apps/org.tarnvale.CivEditor.png ]] || return 1
  done
  [[ -f /usr/share/icons/hicolor/scalable/apps/org.tarnvale.CivEditor.svg ]]
}
check "the icon theme has the icon at every size" icons_complete

# The session bus starts the installed program for an automation client: a
# private bus that knows only the installed activation files, so a per-user
# file cannot stand in for it.
private_bus_config "$work/bus.conf" "$work/bus" /usr/share/dbus-1/services
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" dbus-daemon --config-file="$work/bus.conf" \
  --nofork --nopidfile --print-address=3 3>"$work/address" &
bus_pid=$!
wait_for_private_bus "$work/address" "$work/bus"
check "the session bus starts the installed program" quiet \
  bus --print-reply=literal --dest=TarnvaleCivilizationEditor.Application \
  /TarnvaleCivilizationEditor/Application org.freedesktop.DBus.Introspectable.Introspect
editor_pid=$(bus --print-reply=literal --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:TarnvaleCivilizationEditor.Application |
  awk '{ print $2 }')
# dbus-send holds the object it creates until it exits, and then the copy
# has no client left.
check "the started copy serves a client" \
  quiet bus --print-reply --dest=TarnvaleCivilizationEditor.Application \
  /TarnvaleCivilizationEditor/Application TarnvaleCivilizationEditor.ClassFactory.CreateInstance
ended() {
  for _ in $(seq 50); do kill -0 "$editor_pid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
check "the started copy ends when its client leaves" ended
