#!/usr/bin/env bash
# Tries the portable Linux build as a new user would: extracted into a home,
# first on this machine with an environment that cannot see the build, then
# in a minimal Debian 12 system (debootstrap's minbase: no Qt, no X
# libraries; made once through this system's apt mirror and cached). In
# each: ldd finds every library in the folder or among the host's, the
# editor answers --version and --print, shows its window on a virtual X
# server with nothing loaded from outside the folder but the host's own
# libraries, takes a typed name and saves Rome into the game folder found in
# the home, installs its menu entry, and comes up on a headless Wayland
# compositor too. On this machine, the session bus also starts the folder's
# copy for an automation client.
# Usage: scripts/test-linux-portable.sh [--host-only] [TARBALL]
#   (default: the newest build-linux/tarnvale-civ-editor-*-linux-x86_64.tar.gz)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/linux-portable-env.sh
source scripts/private-bus.sh
source scripts/xwindow.sh

host_only=false
if [[ ${1:-} == --host-only ]]; then
  host_only=true
  shift
fi
tarball=${1:-$(ls -t build-linux/tarnvale-civ-editor-*-linux-x86_64.tar.gz 2>/dev/null | head -n1)}
[[ -f $tarball ]] || { echo "test-linux-portable: no tarball; run scripts/build-linux-portable.sh" >&2; exit 2; }
tarball=$(realpath "$tarball")
scripts/install-deps.sh --portable
if ! $host_only && [[ $(id -u) -ne 0 ]]; then
  echo "test-linux-portable: the minimal system needs root (debootstrap, chroot, mount); --host-only skips it" >&2
  exit 2
fi
name=$(basename "$tarball" .tar.gz)
version=${name#tarnvale-civ-editor-}
version=${version%-linux-x86_64}

work=$(mktemp -d)
xvfb_pid=
bus_pid=
weston_pid=
root=
cleanup() {
  local status=$?
  set +e
  for pid in $bus_pid $weston_pid $xvfb_pid; do
    kill "$pid" && wait "$pid" 2>/dev/null
  done
  if [[ -n $root ]]; then
    for m in "$root/tmp/.X11-unix" "$root/proc"; do
      mountpoint -q "$m" && umount "$m"
    done
    # Nothing may be left mounted in what is removed.
    if ! findmnt -rn -o TARGET | grep -qF "$root/"; then
      rm -rf --one-file-system "$root"
    fi
  fi
  rm -rf --one-file-system "$work"
  exit "$status"
}
trap cleanup EXIT

check() { # what, then the command
  local what=$1
  shift
  if ! "$@"; then
    echo "test-linux-portable: FAILED ($where): $what" >&2
    exit 1
  fi
  echo "test-linux-portable: ok ($where): $what"
}

# A virtual X server of our own.
display=
for n in $(seq 61 69); do
  [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
  Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
  if [[ -e /tmp/.X11-unix/X$n ]]; then
    display=:$n
    break
  fi
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[[ -n $display ]] || { echo "test-linux-portable: no free display in :61-:69" >&2; exit 1; }

# Athens with the bonuses 16 and 1092, to be renamed Rome by typing.
athens='\x06\x00\x00\x00Athens\x02\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00'
rome='\x04\x00\x00\x00Rome\x02\x00\x00\x00\x10\x00\x00\x00\x44\x04\x00\x00'
printf "$rome" >"$work/Rome.civ"
rome_text='Rome (87 points left)
- Civ - General -
  50% Conversion Resistance
- Tanks -
  10% Armor'

# Each file's libraries as the loader finds them: every one that is not the
# host's resolved inside the folder.
libraries_resolve() {
  local elf line bad=0
  while IFS= read -r -d '' elf; do
    while IFS= read -r line; do
      [[ $line =~ ^[[:space:]]*([^[:space:]]+)\ =\>\ (.*)\ \(0x ]] || {
        [[ $line == *"not found"* ]] && { echo "  ${elf#"$sys$folder"/}: $line" >&2; bad=1; }
        continue
      }
      local soname=${BASH_REMATCH[1]} path=${BASH_REMATCH[2]}
      [[ $soname =~ $civ_host_lib ]] && continue
      if [[ $path != "$folder"/* ]]; then
        echo "  ${elf#"$sys$folder"/}: $soname from $path" >&2
        bad=1
      fi
    done < <(inside ldd "${elf#"$sys"}" 2>&1)
  done < <(find "$sys$folder" -type f \( -name '*.so*' -o -name tarnvale-civ-editor \) -print0)
  return "$bad"
}

# What the running editor has mapped: the folder's files and the host's
# own libraries only.
maps_inside() {
  local pid=$1 path bad=0
  while read -r path; do
    [[ $path == "$sys$folder"/* ]] && continue
    [[ $(objdump -p "$path" | sed -n 's/^\s*SONAME\s*//p') =~ $civ_host_lib ]] && continue
    [[ $path == */gconv/* ]] && continue # glibc's character sets
    echo "  loaded from outside: $path" >&2
    bad=1
  done < <(awk '$6 ~ /\.so(\.|$)/ { print $6 }' "/proc/$pid/maps" | sort -u)
  return "$bad"
}

# Opens Athens, types Rome over its name, clicks Save; the file must land in
# the game folder in the home, byte for byte.
types_and_saves() {
  local saved=$sys$home/Games/Tarnvale/Users/default/Civilizations/Rome.civ
  # Not through a function, so the job is the editor itself.
  "${inside_cmd[@]}" DISPLAY="$display" "$folder/tarnvale-civ-editor" "$home/incoming/Athens.civ" \
    >"$work/editor.log" 2>&1 &
  local editor=$! window ok=1
  window=$(DISPLAY=$display wait_for_window '^Tarnvale Civilization Editor$' 60) || true
  if [[ -z $window ]]; then
    cat "$work/editor.log" >&2
    return 1
  fi
  sleep 1 # the file is opened once the window runs
  maps_inside "$editor" || ok=0
  # The name field and the Save face: template rectangles 182,16 124x12 and
  # 182,162 50x14 in dialog units (1.5 x 1.625 pixels each).
  for _ in $(seq 6); do
    DISPLAY=$display xdotool mousemove --window "$window" 366 36 click 1 key ctrl+a type Rome
    DISPLAY=$display xdotool mousemove --window "$window" 310 274 click 1
    for _ in $(seq 10); do
      [[ -f $saved ]] && break 2
      sleep 0.5
    done
  done
  sleep 0.5
  kill "$editor" 2>/dev/null
  wait "$editor" 2>/dev/null
  if ! cmp -s "$work/Rome.civ" "$saved"; then
    echo "  the saved file:" >&2
    od -An -tx1 "$saved" >&2 2>/dev/null || echo "  (none)" >&2
    cat "$work/editor.log" >&2
    return 1
  fi
  return $((1 - ok))
}

menu_entry_installed() {
  local data=$sys$home/.local/share
  inside "$folder/tarnvale-civ-editor" --install-desktop-entry >/dev/null || return 1
  grep -qxF "TryExec=$folder/tarnvale-civ-editor" "$data/applications/org.tarnvale.CivEditor.desktop" &&
    [[ -f $data/icons/hicolor/256x256/apps/org.tarnvale.CivEditor.png ]] &&
    [[ -f $data/mime/packages/org.tarnvale.CivEditor.xml ]] &&
    grep -qF "$folder/tarnvale-civ-editor" \
      "$data/dbus-1/services/TarnvaleCivilizationEditor.Application.service"
}

# Under a Wayland compositor (weston, headless) the window comes up through
# the folder's Wayland plugin and shell integration.
runs_on_wayland() {
  # The compositor runs here, its socket in a runtime folder of the system's user.
  local run=${sys:+/tmp/civ-wayland}
  run=${run:-$work/run}
  mkdir -p -m 700 "$sys$run"
  XDG_RUNTIME_DIR=$sys$run weston --backend=headless-backend.so --socket=wayland-civ \
    --idle-time=0 >"$work/weston.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 50); do [[ -S $sys$run/wayland-civ ]] && break; sleep 0.1; done
  [[ -z $user ]] || chroot "$sys" chown -R "$user:$user" "$run"
  "${inside_cmd[@]}" XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY=wayland-civ XDG_SESSION_TYPE=wayland \
    "$folder/tarnvale-civ-editor" >"$work/editor.log" 2>&1 &
  local editor=$! ok=0
  # The shell integration is loaded when the window is made.
  for _ in $(seq 120); do
    grep -qF "$sys$folder/plugins/wayland-shell-integration/libxdg-shell.so" \
      "/proc/$editor/maps" 2>/dev/null && break
    sleep 0.25
  done
  sleep 0.5
  if kill -0 "$editor" 2>/dev/null &&
    grep -qF "$sys$folder/plugins/platforms/libqwayland-generic.so" "/proc/$editor/maps" &&
    grep -qF "$sys$folder/plugins/wayland-shell-integration/libxdg-shell.so" "/proc/$editor/maps" &&
    maps_inside "$editor"; then
    ok=1
  fi
  kill "$editor" "$weston_pid" 2>/dev/null
  wait "$editor" "$weston_pid" 2>/dev/null
  weston_pid=
  ((ok)) || cat "$work/editor.log" >&2
  ((ok))
}

# A private session bus that knows only the per-user activation files
# starts the folder's copy for a client, and the copy serves it.
serves_automation() {
  local services=$home/.local/share/dbus-1/services
  private_bus_config "$work/bus.conf" "$work/bus" "$services"
  "${inside_cmd[@]}" QT_QPA_PLATFORM=offscreen dbus-daemon --config-file="$work/bus.conf" --nofork \
    --nopidfile --print-address=3 3>"$work/address" 2>"$work/bus.log" &
  bus_pid=$!
  wait_for_private_bus "$work/address" "$work/bus"
  local name=TarnvaleCivilizationEditor.Application path=/TarnvaleCivilizationEditor/Application
  bus --print-reply --dest=$name $path org.freedesktop.DBus.Introspectable.Introspect >/dev/null ||
    return 1
  local copy ok=1
  copy=$(bus --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:$name | awk '{ print $2 }')
  [[ $(readlink "/proc/$copy/exe") == "$folder/tarnvale-civ-editor" ]] || ok=0
  # dbus-send holds the object it asks for until it exits; then the copy
  # has no client left and ends.
  bus --print-reply --dest=$name $path TarnvaleCivilizationEditor.ClassFactory.CreateInstance \
    >/dev/null || ok=0
  for _ in $(seq 50); do kill -0 "$copy" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$copy" 2>/dev/null && { kill "$copy"; ok=0; }
  kill "$bus_pid"
  wait "$bus_pid" 2>/dev/null
  bus_pid=
  ((ok))
}

# Launchers such as Steam start programs with an LD_LIBRARY_PATH of their
# own; a library of the same name there must not take the folder's place.
beats_library_path() {
  mkdir -p "$work/decoy"
  cp -L "$(ldconfig -p | sed -n 's/^\s*libz\.so\.1 (libc6,x86-64) => //p' | head -n1)" \
    "$work/decoy/libQt6Core.so.6"
  test "$(inside LD_LIBRARY_PATH="$work/decoy" "$folder/tarnvale-civ-editor" --version)" = \
    "Tarnvale Civilization Editor $version"
}

# Every check on the folder extracted into $home; $sys is the system's root
# as seen from here, inside (or $inside_cmd, for a job that must be the
# program itself) runs a command there as its user.
inside() { "${inside_cmd[@]}" "$@"; }
try_folder() {
  folder="$home/Portable apps/$name"
  mkdir -p "$sys$home/Portable apps" "$sys$home/incoming" \
    "$sys$home/Games/Tarnvale/Users/default/Civilizations"
  tar -xzf "$tarball" -C "$sys$home/Portable apps"
  printf "$athens" >"$sys$home/incoming/Athens.civ"
  cp "$work/Rome.civ" "$sys$home/incoming/Rome.civ"
  [[ -z $user ]] || chroot "$sys" chown -R "$user:$user" "$home"

  check "ldd finds every library in the folder or the host's" libraries_resolve
  check "--version answers" \
    test "$(inside "$folder/tarnvale-civ-editor" --version)" = "Tarnvale Civilization Editor $version"
  if [[ -z $sys ]]; then
    check "a launcher's LD_LIBRARY_PATH does not replace the folder's libraries" beats_library_path
  fi
  check "--print prints Rome" \
    test "$(inside "$folder/tarnvale-civ-editor" --print "$home/incoming/Rome.civ")" = "$rome_text"
  check "the window takes a typed name and saves Rome in the game folder" types_and_saves
  check "--install-desktop-entry names the folder" menu_entry_installed
  check "the window runs on Wayland with the folder's plugins" runs_on_wayland
  if [[ -z $sys ]]; then # the minimal system has no bus
    check "the session bus starts the folder's copy for an automation client" serves_automation
  fi
}

# On this machine: a home of its own, no variable of the build's.
where=host
sys='' user='' home=$work/home
mkdir -p "$home"
inside_cmd=(env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8)
try_folder
$host_only && exit 0

# A minimal Debian 12, with fontconfig's configuration and a font (which
# every desktop has) and GLVND's libGL/EGL without any driver or X library
# behind them (the host's, on a desktop), made once.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tarnvale-civ-editor/debian12-minbase
mirror=$(apt-cache policy | awk '/ bookworm\/main amd64 Packages/ { print $2; exit }')
mirror=${mirror:-http://deb.debian.org/debian}
include=fontconfig-config,fonts-dejavu-core
gl=(libglvnd0 libegl1 libglx0 libopengl0 libgl1)
stamp="debootstrap --variant=minbase --include=$include bookworm $mirror; ${gl[*]}"
if [[ $(cat "$cache/.civ-stamp" 2>/dev/null) != "$stamp" ]]; then
  echo "test-linux-portable: making a minimal Debian 12 in $cache"
  rm -rf --one-file-system "$cache" "$cache.part"
  mkdir -p "$(dirname "$cache")"
  debootstrap --variant=minbase --include="$include" bookworm "$cache.part" "$mirror" \
    >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
  (cd "$work" && apt-get download -q -o APT::Sandbox::User=root "${gl[@]}" >/dev/null)
  for deb in "$work"/*.deb; do dpkg-deb -x "$deb" "$cache.part"; done
  chroot "$cache.part" ldconfig
  chroot "$cache.part" useradd -m -s /bin/sh player
  echo "$stamp" >"$cache.part/.civ-stamp"
  mv "$cache.part" "$cache"
fi

where="Debian 12 minbase"
root=$work/debian12
cp -a "$cache" "$root"
no_qt_or_x() {
  local found
  found=$(find "$root/usr/lib" "$root/usr/share" \( -name 'libQt6*' -o -name 'libX11*' \
    -o -name 'libxcb*' -o -name 'libxkbcommon*' -o -name 'libwayland-client*' \) -print -quit)
  [[ -z $found ]] || { echo "  found $found" >&2; return 1; }
}
check "the system has no Qt and no X or Wayland library" no_qt_or_x
mount -t proc proc "$root/proc"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
sys=$root user=player home=/home/player
inside_cmd=(chroot --userspec=player:player "$root" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8)
try_folder
