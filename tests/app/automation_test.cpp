// The real program on a private session bus: which start serves clients, what
// a client can do with its object, and when the copy ends.

#include "app/automation/dbus/activationfile.h"
#include "app/automation/dbus/automationfactory.h"
#include "privatebus.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace civ::test {
namespace {

// Each test runs the editor on a bus of its own and plays the client over D-Bus. A request first
// goes to the well-known service name; the answering copy's own bus name is kept in Created, and
// later calls go there, because the copy gives up the service name once it has served. Tests wait
// for the name or the activation file before going on, since a started process is not yet a ready
// one. How a copy ends is read from its process, or from its bus name where the bus started it.
const QString kService = QLatin1String(CAutomationFactory::kServiceName);
const QString kFactoryPath = QLatin1String(CAutomationFactory::kFactoryPath);
const QString kFactory = QStringLiteral("TarnvaleCivilizationEditor.ClassFactory");

QString EditorPath() {
    return QFileInfo(QStringLiteral(CIV_EDITOR_EXE)).canonicalFilePath();
}

// Blocks for up to two minutes, as the call may first have to start a copy. Failures come back as
// an error message, so callers check type() or errorName().
QDBusMessage Call(QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method, const QVariantList& args = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(args);
    return bus.call(call, QDBus::Block, 120000);
}

// CreateInstance through the service name: the copy that answered and the path.
struct Created {
    // The unique name of the answering connection, such as ":1.5", not the service name.
    QString copy;
    QString path;
};

Created CreateInstance(QDBusConnection& bus) {
    const QDBusMessage reply = Call(bus, kService, kFactoryPath, kFactory, "CreateInstance");
    // A failure is recorded here but does not stop the test; callers must assert that the returned
    // fields are not empty before using them.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        ADD_FAILURE() << "CreateInstance: " << reply.errorMessage().toStdString();
        return {};
    }
    return {reply.service(), qdbus_cast<QDBusObjectPath>(reply.arguments().at(0)).path()};
}

// Addressed to the copy itself: the service name may have no owner by now, or lead to another
// copy. The path is wrapped so that it travels as a D-Bus object path and not as a plain string.
QDBusMessage Release(QDBusConnection& bus, const Created& object) {
    return Call(bus, object.copy, kFactoryPath, kFactory, "Release",
                {QVariant::fromValue(QDBusObjectPath(object.path))});
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only for a normal exit with code 0; a crash, a kill or a timeout gives false. Ask once per
// process: waitForFinished also returns false when the end was already noticed.
bool Ended(QProcess* process) {
    return process->waitForFinished(kLongWaitMs) && process->exitStatus() == QProcess::NormalExit &&
           process->exitCode() == 0;
}

TEST(Automation, OnlyAStartByAutomationTakesTheNameAndOnlyAStartByTheUserWritesTheFile) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Started());
    const QString activationFile = bus.ActivationFile();
    // Arguments, and whether they make an automation start: either switch, with "-" or "/", in any
    // case.
    const std::vector<std::pair<QStringList, bool>> starts = {
        {{}, false},
        {{"-Embedding"}, true},
        {{"/embedding"}, true},
        {{"-AUTOMATION"}, true},
        {{"/Automation"}, true},
        {{"-eMBEDDING"}, true},
    };
    for (const auto& [arguments, automation] : starts) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        // Without this, the file left by the first start would fail the check in the automation
        // starts that follow.
        QFile::remove(activationFile);
        QProcess* copy = bus.StartEditor(arguments);
        if (automation) {
            EXPECT_TRUE(WaitFor([&] { return bus.HasOwner(kService); }));
            EXPECT_FALSE(QFile::exists(activationFile));
        } else {
            EXPECT_TRUE(WaitFor([&] { return QFile::exists(activationFile); }));
            EXPECT_EQ(ReadFile(activationFile), ActivationFileContents(kService, EditorPath()));
            EXPECT_FALSE(bus.HasOwner(kService));
        }
        copy->kill();
        copy->waitForFinished(kLongWaitMs);
        // The bus may drop the name a little after the process dies; a name still owned would pass
        // for the next copy's.
        EXPECT_TRUE(WaitFor([&] { return !bus.HasOwner(kService); }));
    }
}

TEST(Automation, AClientCreatesAnObjectThatAnswersNothingAndItsReleaseEndsTheCopy) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Started());
    QProcess* copy = bus.StartEditor({"-Embedding"});
    ASSERT_TRUE(WaitFor([&] { return bus.HasOwner(kService); }));

    QDBusConnection client = bus.Connect();
    const Created object = CreateInstance(client);
    ASSERT_FALSE(object.path.isEmpty());
    // Single use: the next client would get a copy of its own.
    EXPECT_FALSE(bus.HasOwner(kService));

    // No method or property by any name; only the standard interfaces answer.
    const std::vector<std::pair<QString, QString>> calls = {
        {"", "Quit"},
        {"TarnvaleCivilizationEditor.Application", "Visible"},
        {"org.freedesktop.DBus.Properties", "GetAll"},
    };
    for (const auto& [interface, method] : calls) {
        const QDBusMessage reply = Call(client, object.copy, object.path, interface, method);
        EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.UnknownMethod")
            << method.toStdString();
    }
    const QDBusMessage introspection =
        Call(client, object.copy, object.path, "org.freedesktop.DBus.Introspectable", "Introspect");
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains("org.freedesktop.DBus.Peer"));
    EXPECT_FALSE(xml.contains("org.freedesktop.DBus.Properties"));
    EXPECT_EQ(Call(client, object.copy, object.path, "org.freedesktop.DBus.Peer", "Ping").type(),
              QDBusMessage::ReplyMessage);

    // The copy serves no one else, nor its own client a second time: each is
    // told to ask again, which would start a copy of its own.
    QDBusConnection stranger = bus.Connect();
    for (QDBusConnection* asker : {&stranger, &client}) {
        EXPECT_EQ(Call(*asker, object.copy, kFactoryPath, kFactory, "CreateInstance")
                      .errorName()
                      .toStdString(),
                  CAutomationFactory::kTryAgainError);
    }

    // Only the holder releases, and only what exists.
    EXPECT_EQ(Release(stranger, object).errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(Release(client, {object.copy, "/TarnvaleCivilizationEditor/Object/99"}).errorName(),
              "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(copy->state(), QProcess::Running);

    EXPECT_EQ(Release(client, object).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(Ended(copy));
}

TEST(Automation, AClientKilledWhileHoldingEndsTheCopy) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Started());
    QProcess* copy = bus.StartEditor({"/Automation"});
    ASSERT_TRUE(WaitFor([&] { return bus.HasOwner(kService); }));

    QProcess* holder =
        bus.Start(QCoreApplication::applicationFilePath(), {"--hold-client", bus.Address()});
    // The holder prints its line only after CreateInstance has succeeded, so from here on the
    // object is held. Killing it earlier might leave nothing to clean up.
    ASSERT_TRUE(holder->waitForReadyRead(kLongWaitMs));
    EXPECT_FALSE(holder->readLine().trimmed().isEmpty());
    EXPECT_EQ(copy->state(), QProcess::Running);

    holder->kill();
    EXPECT_TRUE(Ended(copy));
}

TEST(Automation, ACopyWhoseBusGoesAwayEnds) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Started());
    QProcess* copy = bus.StartEditor({"-Embedding"});
    ASSERT_TRUE(WaitFor([&] { return bus.HasOwner(kService); }));
    QProcess* holder =
        bus.Start(QCoreApplication::applicationFilePath(), {"--hold-client", bus.Address()});
    ASSERT_TRUE(holder->waitForReadyRead(kLongWaitMs));

    // The holder is still alive, so no release is asked for; losing the bus alone must lead to a
    // normal exit.
    bus.KillDaemon();
    EXPECT_TRUE(Ended(copy));
}

// The pid of the process on the bus under `name`, and its command line.
std::pair<uint, QByteArrayList> Process(QDBusConnection& bus, const QString& name) {
    const QDBusReply<uint> pid = bus.interface()->servicePid(name);
    if (!pid.isValid()) {
        return {0, {}};
    }
    QByteArrayList commandLine = ReadFile(QString("/proc/%1/cmdline").arg(pid.value())).split('\0');
    commandLine.removeAll(QByteArray());
    return {pid.value(), commandLine};
}

TEST(Automation, TheBusStartsACopyPerRequestThroughTheActivationFile) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Started());
    QDBusConnection client = bus.Connect();

    // Folders whose names the Exec line must quote, and escape for the key
    // file's reader below it (which reads \s as a space): the copy the bus
    // starts is exactly the one the user started, from each.
    QString editor;
    for (const QString name : {"x\\sy", "x\\\\y", "x\\y", "\\", "it's \"quoted\"", "a b"}) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = bus.Folder() + '/' + name;
        editor = folder + "/tarnvale-civ-editor";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(EditorPath(), editor));

        // One start by the user writes the file and serves no one.
        QFile::remove(bus.ActivationFile());
        QProcess* user = bus.Start(editor, {});
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(bus.ActivationFile()); }));
        user->kill();
        user->waitForFinished(kLongWaitMs);

        const Created object = CreateInstance(client);
        ASSERT_FALSE(object.copy.isEmpty());
        EXPECT_EQ(Process(client, object.copy).second,
                  QByteArrayList({QFile::encodeName(editor), "-Embedding"}));
        EXPECT_EQ(Release(client, object).type(), QDBusMessage::ReplyMessage);
        EXPECT_TRUE(WaitFor([&] { return !bus.HasOwner(object.copy); }));
    }

    auto leaver = std::make_optional(bus.Connect());
    const QString leaverName = leaver->name();
    const Created first = CreateInstance(client);
    const Created second = CreateInstance(*leaver);
    ASSERT_FALSE(first.copy.isEmpty());
    ASSERT_FALSE(second.copy.isEmpty());
    EXPECT_NE(first.copy, second.copy);
    for (const Created& object : {first, second}) {
        EXPECT_EQ(Process(client, object.copy).second,
                  QByteArrayList({QFile::encodeName(editor), "-Embedding"}));
    }

    // A release ends the first; the second ends when its client leaves the bus.
    EXPECT_EQ(Release(client, first).type(), QDBusMessage::ReplyMessage);
    leaver.reset(); // the connection closes with its last handle
    QDBusConnection::disconnectFromBus(leaverName);
    EXPECT_TRUE(WaitFor([&] { return !bus.HasOwner(first.copy); }));
    EXPECT_TRUE(WaitFor([&] { return !bus.HasOwner(second.copy); }));
}

// Clients that ask at once: the bus queues them all onto the copy it starts,
// which serves one and tells the rest to ask again, until each has a copy
// of its own. Counted by the copies' processes.
TEST(Automation, ThirtyClientsAtOnceGetThirtyCopies) {
    PrivateBus bus;
    ASSERT_TRUE(bus.Started());
    QProcess* user = bus.StartEditor({});
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(bus.ActivationFile()); }));
    user->kill();
    user->waitForFinished(kLongWaitMs);

    constexpr int kClients = 30;
    struct Client {
        QDBusConnection bus{QString()};
        std::unique_ptr<QDBusPendingCallWatcher> call;
        Created object;
        int tries = 0;
    };
    std::vector<Client> clients(kClients);
    int pending = kClients;
    int failures = 0;
    std::function<void(Client&)> ask = [&](Client& c) {
        ++c.tries;
        QDBusMessage message =
            QDBusMessage::createMethodCall(kService, kFactoryPath, kFactory, "CreateInstance");
        c.call = std::make_unique<QDBusPendingCallWatcher>(c.bus.asyncCall(message, 120000));
        QObject::connect(c.call.get(), &QDBusPendingCallWatcher::finished, [&](auto* watcher) {
            const QDBusMessage reply = watcher->reply();
            if (reply.errorName() == QLatin1String(CAutomationFactory::kTryAgainError)) {
                // Later, not from inside the watcher that is replaced.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&] { ask(c); }, Qt::QueuedConnection);
                return;
            }
            if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1) {
                c.object = {reply.service(),
                            qdbus_cast<QDBusObjectPath>(reply.arguments().at(0)).path()};
            } else {
                ADD_FAILURE() << "CreateInstance: " << reply.errorMessage().toStdString();
                ++failures;
            }
            --pending;
        });
    };
    for (Client& c : clients) {
        c.bus = bus.Connect();
        ask(c);
    }
    ASSERT_TRUE(WaitFor([&] { return pending == 0; }, 10 * kLongWaitMs));
    ASSERT_EQ(failures, 0);

    std::set<QString> copies;
    std::set<uint> pids;
    int retried = 0;
    for (Client& c : clients) {
        copies.insert(c.object.copy);
        pids.insert(Process(c.bus, c.object.copy).first);
        retried += c.tries > 1;
    }
    EXPECT_EQ(copies.size(), std::size_t(kClients));
    EXPECT_EQ(pids.size(), std::size_t(kClients));
    EXPECT_EQ(pids.count(0), 0u);
    // The bus did queue clients onto one copy, so the rule was put to work.
    EXPECT_GT(retried, 0);

    for (Client& c : clients) {
        EXPECT_EQ(Release(c.bus, c.object).type(), QDBusMessage::ReplyMessage);
    }
    for (const QString& copy : copies) {
        EXPECT_TRUE(WaitFor([&] { return !bus.HasOwner(copy); }));
    }
}

} // namespace
} // namespace civ::test
