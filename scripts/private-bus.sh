# shellcheck shell=bash
# A private session bus for trying automation, sourced by the scripts that
# try a build: it knows only the activation files of the folder it is given,
# so no other copy of the program can stand in for the one tried.

private_bus_template=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/private-bus.conf

# private_bus_config FILE SOCKET SERVICE_DIR: the configuration the tests
# use too (private-bus.conf), for this socket and folder.
private_bus_config() {
  local conf
  conf=$(<"$private_bus_template")
  conf=${conf//@SOCKET@/"$2"}
  conf=${conf//@SERVICEDIR@/"$3"}
  printf '%s\n' "$conf" >"$1"
}

# wait_for_private_bus ADDRESS_FILE SOCKET: once the bus has printed its
# address, bus() runs dbus-send on it.
wait_for_private_bus() {
  private_bus_socket=$2
  for _ in $(seq 50); do [[ -s $1 ]] && break; sleep 0.1; done
}

bus() {
  DBUS_SESSION_BUS_ADDRESS="unix:path=$private_bus_socket" dbus-send --session \
    --reply-timeout=60000 "$@"
}
