#include "app/automation/dbus/automationfactory.h"
#include "testenv.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A client in a process of its own, for the tests that kill a client while it
// holds an object: creates one and prints the serving copy's bus name and the
// object's path, then stays on the bus until killed.
int HoldClient(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[2]), QStringLiteral("holder"));
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(QLatin1String(civ::CAutomationFactory::kServiceName),
                                       QLatin1String(civ::CAutomationFactory::kFactoryPath),
                                       QStringLiteral("TarnvaleCivilizationEditor.ClassFactory"),
                                       QStringLiteral("CreateInstance")),
        QDBus::Block, 120000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "holder: %s\n", qPrintable(reply.errorMessage()));
        return 2;
    }
    std::printf("%s\n", qPrintable(reply.service()));
    std::fflush(stdout);
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hold-client") == 0) {
        return HoldClient(argc, argv);
    }
    return civ::test::RunWidgetTests(argc, argv);
}
