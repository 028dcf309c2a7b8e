#pragma once

// What the tests of the Qt layers share about their process: an environment
// of their own, so no test reads or writes the user's files.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

namespace civ::test {

// Sets an environment variable (or unsets it, for a null value) for the life
// of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnv() {
        if (m_wasSet) {
            qputenv(m_name, m_old);
        } else {
            qunsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_old;
};

// Runs the tests with a home, data, config and state folder and Wine prefix
// of their own, and no game folder, in an application object of the kind
// given.
template <class Application> int RunTestsIn(int argc, char** argv) {
    QTemporaryDir home;
    if (!home.isValid()) {
        return 1;
    }
    const QByteArray path = home.path().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_STATE_HOME", path + "/.local/state");
    qputenv("WINEPREFIX", path + "/.wine");
    qunsetenv("TARNVALE_DIR");
    // Whatever a test leaves in the current directory goes with the home.
    if (!QDir::setCurrent(home.path())) {
        return 1;
    }

    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#ifdef QT_WIDGETS_LIB
// The same with widgets, on the offscreen platform (no display needed).
inline int RunWidgetTests(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return RunTestsIn<QApplication>(argc, argv);
}
#endif

} // namespace civ::test
