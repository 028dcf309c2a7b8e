#include "app/automation/dbus/sessionbus.h"

#include <QFileInfo>

namespace civ {

namespace {

// A value in a bus address: bytes outside the few plain ones are %-escaped.
QString EscapeAddressValue(const QString& value) {
    QString escaped;
    for (const char c : value.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= 'A' && byte <= 'Z') || byte == '-' || byte == '_' ||
                           byte == '/' || byte == '.' || byte == '\\' || byte == '*';
        escaped += plain ? QString(QLatin1Char(c))
                         : QStringLiteral("%%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return escaped;
}

} // namespace

QString SessionBusAddress(const QString& envAddress, const QString& runtimeDir) {
    if (!envAddress.isEmpty()) {
        return envAddress;
    }
    // The per-user bus of a systemd session, which the library also tries.
    if (!runtimeDir.isEmpty()) {
        const QString socket = runtimeDir + QStringLiteral("/bus");
        if (QFileInfo(socket).exists()) {
            return QStringLiteral("unix:path=") + EscapeAddressValue(socket);
        }
    }
    return {};
}

QDBusConnection ConnectSessionBus() {
    const QString envAddress = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const QString address = SessionBusAddress(envAddress, qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (address.isEmpty()) {
        // A connection by a name that was never connected: every call fails.
        return QDBusConnection(QStringLiteral("civ-no-session-bus"));
    }
    if (address == envAddress) {
        return QDBusConnection::sessionBus();
    }
    return QDBusConnection::connectToBus(address, QStringLiteral("civ-session-bus"));
}

} // namespace civ
