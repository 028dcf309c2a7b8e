#include "app/automation/dbus/automationfactory.h"

#include "app/automation/autoproxy.h"
#include "app/automation/dbus/activationfile.h"
#include "classfactoryadaptor.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <algorithm>

namespace civ {

// What a client sees at an object's path: no method and no property, so
// every call fails as an unknown method. Introspection lists only the
// standard interfaces; the bus library answers Peer itself.
class CAutomationObject : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (!message.isReplyRequired()) {
            return true;
        }
        const bool introspect =
            message.member() == QLatin1String("Introspect") && message.signature().isEmpty() &&
            (message.interface().isEmpty() ||
             message.interface() == QLatin1String("org.freedesktop.DBus.Introspectable"));
        if (introspect) {
            connection.send(message.createReply(QString::fromLatin1(kIntrospection)));
            return true;
        }
        const QString where = message.interface().isEmpty()
                                  ? QStringLiteral("any interface")
                                  : QStringLiteral("interface '%1'").arg(message.interface());
        connection.send(
            message.createErrorReply(QDBusError::UnknownMethod,
                                     QStringLiteral("No such method '%1' in %2 at object path '%3'")
                                         .arg(message.member(), where, message.path())));
        return true;
    }

private:
    static constexpr auto kIntrospection =
        "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
        "<node>\n"
        "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
        "    <method name=\"Introspect\">\n"
        "      <arg name=\"xml_data\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "  </interface>\n"
        "  <interface name=\"org.freedesktop.DBus.Peer\">\n"
        "    <method name=\"Ping\"/>\n"
        "    <method name=\"GetMachineId\">\n"
        "      <arg name=\"machine_uuid\" type=\"s\" direction=\"out\"/>\n"
        "    </method>\n"
        "  </interface>\n"
        "</node>\n";
};

CAutomationFactory::CAutomationFactory(const QDBusConnection& connection, CAutomationHost& host)
    : m_connection(connection), m_host(host),
      m_clients(QString(), connection, QDBusServiceWatcher::WatchForUnregistration) {
    new CClassFactoryAdaptor(this);
    connect(&m_clients, &QDBusServiceWatcher::serviceUnregistered, this,
            &CAutomationFactory::ClientGone);
    // A bus that goes away takes every client with it; without this a copy
    // whose window only hides would run on, unseen, for ever. The bus's own
    // signal has only this string form of connection.
    m_connection.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                         QStringLiteral("org.freedesktop.DBus.Local"),
                         QStringLiteral("Disconnected"), this, SLOT(BusLost()));
}

CAutomationFactory::~CAutomationFactory() {
    DropAll();
    m_connection.unregisterObject(QLatin1String(kFactoryPath));
    if (m_bServiceRegistered) {
        m_connection.unregisterService(QLatin1String(kServiceName));
    }
}

bool CAutomationFactory::RegisterAll() {
    if (!m_connection.isConnected() ||
        !m_connection.registerObject(QLatin1String(kFactoryPath), this,
                                     QDBusConnection::ExportAdaptors)) {
        return false;
    }
    m_bServiceRegistered = m_connection.registerService(QLatin1String(kServiceName));
    return m_bServiceRegistered;
}

bool CAutomationFactory::UpdateRegistryAll() {
    return WriteActivationFile(UserServicesFolder(), QLatin1String(kServiceName),
                               QCoreApplication::applicationFilePath());
}

QDBusObjectPath CAutomationFactory::CreateInstance() {
    // One copy, one client: the bus hands every request that was waiting
    // for the name to the copy it started, all at once. The first is served
    // and the name let go; the others are told to ask again, and the next
    // request starts a copy of its own.
    if (m_bServed) {
        sendErrorReply(QLatin1String(kTryAgainError),
                       QStringLiteral("This copy of the editor serves another client; call "
                                      "CreateInstance on %1 again, and the bus starts a copy "
                                      "for this one.")
                           .arg(QLatin1String(kServiceName)));
        return {};
    }
    const QString client = message().service();
    const QString path = QLatin1String(kObjectPathPrefix) + QString::number(m_nextObject++);
    HeldObject held{client, std::make_unique<CAutomationObject>(), nullptr};
    if (!m_connection.registerVirtualObject(path, held.exported.get())) {
        sendErrorReply(QDBusError::Failed, QStringLiteral("The object could not be created."));
        return {};
    }
    held.proxy = std::make_unique<CTarnvaleCivilizationEditorDlgAutoProxy>(m_host);
    m_objects.emplace(path, std::move(held));
    m_clients.addWatchedService(client);
    m_bServed = true;

    // Single use: the next request makes the bus start another copy. This
    // copy's objects stay reachable at its own connection name.
    if (m_bServiceRegistered) {
        m_connection.unregisterService(QLatin1String(kServiceName));
        m_bServiceRegistered = false;
    }

    // A client that left before it was watched would hold the object for ever.
    const QDBusReply<bool> present = m_connection.interface()->isServiceRegistered(client);
    if (present.isValid() && !present.value()) {
        ClientGone(client);
    }
    return QDBusObjectPath(path);
}

void CAutomationFactory::Release(const QDBusObjectPath& object) {
    const auto it = m_objects.find(object.path());
    if (it == m_objects.end() || it->second.client != message().service()) {
        sendErrorReply(QDBusError::InvalidArgs,
                       QStringLiteral("The caller holds no object at '%1'.").arg(object.path()));
        return;
    }
    Drop(it);
}

void CAutomationFactory::ClientGone(const QString& client) {
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        const auto next = std::next(it);
        if (it->second.client == client) {
            Drop(it);
        }
        it = next;
    }
}

void CAutomationFactory::BusLost() {
    DropAll(); // the clients went with the bus
}

void CAutomationFactory::DropAll() {
    while (!m_objects.empty()) {
        Drop(m_objects.begin());
    }
}

void CAutomationFactory::Drop(std::map<QString, HeldObject>::iterator it) {
    const QString path = it->first;
    HeldObject held = std::move(it->second);
    m_objects.erase(it);
    m_connection.unregisterObject(path);
    if (std::none_of(m_objects.begin(), m_objects.end(),
                     [&](const auto& entry) { return entry.second.client == held.client; })) {
        m_clients.removeWatchedService(held.client);
    }
    // Last: with the last object gone, a copy started by automation ends its
    // window's run.
    held.proxy.reset();
}

} // namespace civ
