#pragma once

#include <QDBusConnection>
#include <QString>

namespace civ {

// The session bus's address the way the bus library finds it, less its last
// resort: with no address set, the library would "autolaunch" a private bus
// of its own (through dbus-launch) that outlives the program and that no
// client can find. `envAddress` is DBUS_SESSION_BUS_ADDRESS, `runtimeDir`
// XDG_RUNTIME_DIR. Empty when there is no bus to reach.
QString SessionBusAddress(const QString& envAddress, const QString& runtimeDir);

// The session bus of this process's environment; not connected when there
// is none. Never starts a bus.
QDBusConnection ConnectSessionBus();

} // namespace civ
