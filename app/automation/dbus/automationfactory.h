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
//
// One copy serves one client, as a single-use class on Windows does. The
// bus starts a copy when a request finds no owner of the name, but it
// queues every request that arrives meanwhile and hands them all to that
// copy once it owns the name; so the copy serves the first CreateInstance,
// lets the name go at once, and answers every later one (however it was
// addressed) with kTryAgainError. A client that gets it calls again: the
// name has no owner by then, so the bus starts a copy for it. With many
// clients at once, each round serves one more of them.
class CAutomationFactory : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static constexpr auto kServiceName = "TarnvaleCivilizationEditor.Application";
    static constexpr auto kFactoryPath = "/TarnvaleCivilizationEditor/Application";
    static constexpr auto kObjectPathPrefix = "/TarnvaleCivilizationEditor/Object/";
    // The answer to a CreateInstance that reached a copy already serving a
    // client: the caller asks again.
    static constexpr auto kTryAgainError = "TarnvaleCivilizationEditor.Error.TryAgain";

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
    bool m_bServed = false; // a CreateInstance has made this copy's object
};

} // namespace civ
