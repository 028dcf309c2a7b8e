/*
 * Gives a test a D-Bus daemon in a temporary folder, plus an environment that points programs at
 * that daemon and folder. The constructor writes the daemon's configuration and starts it as
 * leader of a process group; Start puts further programs into the same group. An empty m_address
 * is the sign of failure, so a test checks Started() before it connects or starts anything. The
 * destructor closes the client connections, kills the group and then reaps the processes held
 * here.
 */
#include "privatebus.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace civ::test {

namespace {

// Every process started here joins the bus's process group, so one signal
// ends the bus, the copies it started and the ones started directly; and it
// dies with the test process should that be killed first.
void JoinGroup(pid_t group) {
    // Runs in the child between fork and exec. With group 0 the child leads a new group whose
    // number is its own pid, which is how the daemon founds the group the others join.
    setpgid(0, group);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

PrivateBus::PrivateBus() {
    // Each early return leaves m_address empty and m_group 0, so Started() is false and the
    // destructor has no group to signal.
    if (!m_dir.isValid()) {
        return;
    }
    const QString services = DataHome() + QStringLiteral("/dbus-1/services");
    QDir().mkpath(services);
    QDir().mkpath(m_dir.filePath(QStringLiteral("home")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The configuration the scripts use too, for this socket and folder.
    QFile templateFile(QStringLiteral(CIV_PRIVATE_BUS_CONF));
    if (!templateFile.open(QIODevice::ReadOnly)) {
        return;
    }
    const QString socket = m_dir.filePath(QStringLiteral("bus"));
    QString text = QString::fromUtf8(templateFile.readAll());
    text.replace(QStringLiteral("@SOCKET@"), socket);
    text.replace(QStringLiteral("@SERVICEDIR@"), services);
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        return;
    }
    file.close();

    // Set before Environment() is called, which copies it into DBUS_SESSION_BUS_ADDRESS.
    m_address = QStringLiteral("unix:path=") + socket;
    m_daemon.setProcessEnvironment(Environment());
    m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_daemon.setChildProcessModifier([] { JoinGroup(0); });
    m_daemon.start(QStringLiteral(CIV_DBUS_DAEMON),
                   {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                    QStringLiteral("--config-file=") + config});
    // It prints its address once it listens.
    if (!m_daemon.waitForStarted(kLongWaitMs) || !m_daemon.waitForReadyRead(kLongWaitMs)) {
        m_address.clear();
    }
    // The daemon leads the group; the group outlives it if it is killed.
    m_group = pid_t(m_daemon.processId());
}

PrivateBus::~PrivateBus() {
    for (const QString& name : m_connections) {
        QDBusConnection::disconnectFromBus(name);
    }
    // A group of 0 would make kill signal the test's own process group.
    if (m_group > 0) {
        ::kill(-m_group, SIGKILL);
    }
    // Start() with m_group 0 puts a program into a group of its own, which the signal above does
    // not reach.
    for (auto& process : m_processes) {
        process->kill();
        process->waitForFinished(kLongWaitMs);
    }
    m_daemon.waitForFinished(kLongWaitMs);
}

QString PrivateBus::ActivationFile() const {
    return DataHome() +
           QStringLiteral("/dbus-1/services/TarnvaleCivilizationEditor.Application.service");
}

void PrivateBus::KillDaemon() {
    m_daemon.kill();
    m_daemon.waitForFinished(kLongWaitMs);
}

QProcessEnvironment PrivateBus::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
    env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    return env;
}

QDBusConnection PrivateBus::Connect() {
    // Qt hands back the existing connection when a name is used again, so one counter serves all
    // PrivateBus objects of the process.
    static int counter = 0;
    const QString name = QStringLiteral("test client %1").arg(++counter);
    m_connections.push_back(name);
    return QDBusConnection::connectToBus(m_address, name);
}

QProcess* PrivateBus::Start(const QString& program, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(Environment());
    // Sanitizer reports of a copy show in the test's output.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setChildProcessModifier([group = m_group] { JoinGroup(group); });
    process->start(program, arguments);
    // A program that fails to start is still stored and returned. The pointer stays good when the
    // vector grows, since only the unique_ptr moves.
    process->waitForStarted(kLongWaitMs);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

QProcess* PrivateBus::StartEditor(const QStringList& arguments) {
    return Start(QStringLiteral(CIV_EDITOR_EXE), arguments);
}

bool PrivateBus::HasOwner(const QString& name) {
    if (m_probe.isEmpty()) {
        m_probe = Connect().name();
    }
    return QDBusConnection(m_probe).interface()->isServiceRegistered(name).value();
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    // The condition is asked before the deadline, so it runs at least once even with ms 0, and
    // once more after the last wait. qWait runs the event loop, so replies and timers still
    // arrive.
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

} // namespace civ::test
