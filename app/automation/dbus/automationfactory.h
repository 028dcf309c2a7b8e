#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <map>
#include <memory>

namespace civ {

class CAutomationHost;
class CTarnvaleCivilizationEditorDlgAutoProxy;
class CAutomationObject;

// The automation class on the session bus: the class factory, the objects it
// made and the client holding each. A client holds an object from its
// CreateInstance until its Release, or until it leaves the bus.
class CAutomationFactory : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static constexpr auto kServiceName = "TarnvaleCivilizationEditor.Application";
    static constexpr auto kFactoryPath = "/TarnvaleCivilizationEditor/Application";
    static constexpr auto kObjectPathPrefix = "/TarnvaleCivilizationEditor/Object/";

    CAutomationFactory(const QDBusConnection& connection, CAutomationHost& host);
    ~CAutomationFactory() override;

    // Exports the factory and takes the service name, so that clients reach
    // this copy. False when either fails.
    bool RegisterAll();

    // Writes the activation file for the running executable, so that the bus
    // can start a copy for a client. False when it could not be written.
    static bool UpdateRegistryAll();

    // Reached through the generated adaptor.
    QDBusObjectPath CreateInstance();
    void Release(const QDBusObjectPath& object);

private slots:
    void BusLost();

private:
    struct HeldObject {
        QString client; // unique bus name of the client holding it
        std::unique_ptr<CAutomationObject> exported;
        std::unique_ptr<CTarnvaleCivilizationEditorDlgAutoProxy> proxy;
    };

    void ClientGone(const QString& client);
    void Drop(std::map<QString, HeldObject>::iterator it);
    void DropAll();

    QDBusConnection m_connection;
    CAutomationHost& m_host;
    QDBusServiceWatcher m_clients;
    std::map<QString, HeldObject> m_objects; // by object path
    quint64 m_nextObject = 1;
    bool m_bServiceRegistered = false;
};

} // namespace civ
