#pragma once

// A session bus of the test's own, with an activation folder of its own, and
// the editor copies started on it. Everything started here, copies that the
// bus started included, is killed when the object goes, also on failure.

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace civ::test {

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool Started() const { return !m_address.isEmpty(); }
    QString Address() const { return m_address; }
    QString Folder() const { return m_dir.path(); }
    // XDG_DATA_HOME of every copy; the bus reads its activation files below it.
    QString DataHome() const { return m_dir.filePath(QStringLiteral("data")); }
    QString ActivationFile() const;

    // A client connection of this process.
    QDBusConnection Connect();

    // Starts a program with the copies' environment. Killed with the bus.
    QProcess* Start(const QString& program, const QStringList& arguments);
    QProcess* StartEditor(const QStringList& arguments);

    bool HasOwner(const QString& name);

    // The bus itself goes away, as when the session ends; what it started
    // stays, and is still killed with this object.
    void KillDaemon();

private:
    QProcessEnvironment Environment() const;

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    std::vector<std::unique_ptr<QProcess>> m_processes;
    std::vector<QString> m_connections;
    QString m_probe;   // the connection HasOwner asks through
    pid_t m_group = 0; // the process group of everything started here
};

// Waits until `done` holds, at most `ms` milliseconds; an upper bound only.
bool WaitFor(const std::function<bool()>& done, int ms = 60000);

inline constexpr int kLongWaitMs = 60000;

} // namespace civ::test
