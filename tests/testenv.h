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
#ifdef _WIN32
#include <QRandomGenerator>
#include <QStandardPaths>
#include <windows.h>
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

#ifdef _WIN32
// Windows keeps a user's settings in the registry (HKEY_CURRENT_USER) and
// the recovery file in %LOCALAPPDATA%, one of each per user, which tests
// running side by side would share and a developer's own editor uses. For
// the life of this object HKEY_CURRENT_USER is a sandbox key of the test's
// own, and the application's local data folder one of its own in Qt's test
// folder there; both are removed afterwards.
class PrivateUserState {
public:
    PrivateUserState()
        : m_sandbox(L"Software\\tarnvale-tests\\" +
                    std::to_wstring(QRandomGenerator::global()->generate64())),
          m_applicationName(QCoreApplication::applicationName()) {
        HKEY sandbox = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, m_sandbox.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &sandbox, nullptr) != ERROR_SUCCESS ||
            RegOverridePredefKey(HKEY_CURRENT_USER, sandbox) != ERROR_SUCCESS) {
            ADD_FAILURE() << "no sandbox for HKEY_CURRENT_USER";
        }
        if (sandbox != nullptr) {
            RegCloseKey(sandbox); // the override holds its own handle
        }
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(
            m_applicationName + QStringLiteral("-%1").arg(QRandomGenerator::global()->generate()));
    }
    ~PrivateUserState() {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .removeRecursively();
        QCoreApplication::setApplicationName(m_applicationName);
        QStandardPaths::setTestModeEnabled(false);
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_sandbox.c_str());
        // Fails, as it should, while another test's sandbox is there.
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\tarnvale-tests");
    }
    PrivateUserState(const PrivateUserState&) = delete;
    PrivateUserState& operator=(const PrivateUserState&) = delete;

private:
    std::wstring m_sandbox;
    QString m_applicationName;
};
#else
// Elsewhere the settings and the state folder follow HOME and the XDG
// folders, which RunTestsIn and the tests set.
class PrivateUserState {};
#endif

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
    qputenv("XDG_CACHE_HOME", path + "/.cache");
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
