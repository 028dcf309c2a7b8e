/*
 * Tests the editor's start-up from the command line to the window's run, and the D-Bus activation
 * file that a user start writes. The parsing and file functions are called directly with tables of
 * cases. Whole starts go through TestApp, which replaces the message box and the window's run with
 * records and hands the automation service a bus chosen by the test. RunInstance then returns at
 * once, and its exit code, the messages and the steps can be compared. Starts that may write the
 * activation file run with XDG_DATA_HOME pointed at a temporary folder, or at nothing.
 */
#include "app/application.h"
#include "app/automation/autoproxy.h"
#include "app/automation/dbus/activationfile.h"
#include "app/automation/dbus/automationfactory.h"
#include "app/automation/dbus/dbusservice.h"
#include "app/automation/dbus/sessionbus.h"
#include "app/copyplace.h"
#include "privatebus.h"
#include "testenv.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace civ::test {
namespace {

// TakeAutomationSwitches edits the list it is given and returns what it found. From "editor
// -aUtOmAtIoN Rome.civ" it reports an automation start and leaves "editor Rome.civ" for
// ParseCommandLine, which would otherwise meet a switch it has to explain.
TEST(Startup, TakesTheAutomationSwitchesOutOfTheCommandLine) {
    struct Case {
        QStringList arguments;
        bool automation;
        QStringList rest;
    };
    const QString p = QStringLiteral("editor");
    const std::vector<Case> cases = {
        {{p}, false, {p}},
        {{p, "-Embedding"}, true, {p}},
        {{p, "/Embedding"}, true, {p}},
        {{p, "-embedding"}, true, {p}},
        {{p, "/EMBEDDING"}, true, {p}},
        {{p, "-Automation"}, true, {p}},
        {{p, "/automation"}, true, {p}},
        {{p, "-aUtOmAtIoN", "Rome.civ"}, true, {p, "Rome.civ"}},
        {{p, "Rome.civ", "/Embedding"}, true, {p, "Rome.civ"}},
        // Not the switch: another prefix, no prefix, more letters.
        {{p, "--Embedding"}, false, {p, "--Embedding"}},
        {{p, "Embedding"}, false, {p, "Embedding"}},
        {{p, "-Embeddings"}, false, {p, "-Embeddings"}},
        {{p, "\\Automation"}, false, {p, "\\Automation"}},
        // The program's own name is never a switch.
        {{"-Embedding"}, false, {"-Embedding"}},
    };
    for (const Case& c : cases) {
        // A copy, because the call removes entries and the messages below still need the arguments
        // as they were.
        QStringList arguments = c.arguments;
        const StartupOptions options = TakeAutomationSwitches(arguments);
        EXPECT_EQ(options.startedByAutomation, c.automation) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(arguments, c.rest) << c.arguments.join(' ').toStdString();
    }
}

// ParseCommandLine returns nullopt when the start should go on and an exit code when it should
// not. Two file names give 2 and leave fileToOpen empty, while "--" lets a name that begins with a
// dash through as a file.
TEST(Startup, ParsesTheRestOfTheCommandLine) {
    struct Case {
        QStringList arguments;
        std::optional<int> exitCode;
        QString fileToOpen;
    };
    const QString p = QStringLiteral("editor");
    const std::vector<Case> cases = {
        {{p}, std::nullopt, ""},
        {{p, "Rome.civ"}, std::nullopt, "Rome.civ"},
        {{p, "--", "-odd name.civ"}, std::nullopt, "-odd name.civ"},
        {{p, "--no-such-option"}, 2, ""},
        {{p, "Rome.civ", "Other.civ"}, 2, ""},
    };
    for (const Case& c : cases) {
        // Fresh options for each row, so a file name set by one case cannot satisfy the next.
        StartupOptions options;
        EXPECT_EQ(ParseCommandLine(c.arguments, options), c.exitCode)
            << c.arguments.join(' ').toStdString();
        EXPECT_EQ(options.fileToOpen, c.fileToOpen) << c.arguments.join(' ').toStdString();
    }
    // Only --help and --version end the program before a window system is
    // needed; Qt's own options are left for the application object.
    for (const QStringList& qtOptions :
         {QStringList{"-platform", "offscreen"}, QStringList{"-reverse"},
          QStringList{"-stylesheet", "x.qss"}, QStringList{"-platformtheme", "gtk3"},
          QStringList{"-visual", "x"}}) {
        EXPECT_EQ(AnswerInfoOptions(QStringList{p} + qtOptions + QStringList{"Rome.civ"}),
                  std::nullopt)
            << qtOptions.join(' ').toStdString();
    }
    // Google Test allows one capture of stdout at a time, so each one is fetched before the next
    // begins.
    testing::internal::CaptureStdout();
    EXPECT_EQ(AnswerInfoOptions({p, "--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Tarnvale Civilization Editor 1.0.0.5\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(AnswerInfoOptions({p, "-h"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("[options] [file...]"),
              std::string::npos);
}

// A path of plain characters stays as it is; others go into single quotes, where $, \" and % need
// no escape. A single quote cannot stand inside them, so it's becomes it'"'"'s: close, a quote in
// double quotes, open again. A backslash is doubled because the key file has escapes of its own,
// in which \s would be read as a space.
TEST(ActivationFile, QuotesTheExecutableOnlyWhereItMustBeQuoted) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"/usr/bin/tarnvale-civ-editor", "/usr/bin/tarnvale-civ-editor"},
        {"/opt/civ_1.0/editor+x", "/opt/civ_1.0/editor+x"},
        {"/home/a b/editor", "'/home/a b/editor'"},
        {"/home/it's/editor", "'/home/it'\"'\"'s/editor'"},
        // The key file's reader takes one backslash away again.
        {"/x/$HOME/\"q\"/back\\slash", "'/x/$HOME/\"q\"/back\\\\slash'"},
        {"/x/a\\sb/editor", "'/x/a\\\\sb/editor'"},
        {"/x/100%/editor", "'/x/100%/editor'"},
    };
    for (const auto& [path, word] : cases) {
        EXPECT_EQ(QuoteExecWord(path), word) << path.toStdString();
    }
}

TEST(ActivationFile, NamesTheServiceAndStartsTheExecutableForAutomation) {
    // The whole text is compared, the final newline included, since WriteActivationFile is held to
    // these same bytes in the tests below.
    EXPECT_EQ(ActivationFileContents("TarnvaleCivilizationEditor.Application", "/opt/a b/editor"),
              QByteArray("[D-BUS Service]\n"
                         "Name=TarnvaleCivilizationEditor.Application\n"
                         "Exec='/opt/a b/editor' -Embedding\n"));
    // What cannot stand on the Exec line is not written at all.
    EXPECT_TRUE(ActivationFileContents("N.A", "/opt/a\nExec=/bin/evil/editor").isEmpty());
    // Empty contents are the sign of refusal. A relative path, a name with a byte that is not
    // UTF-8 (which fromUtf8 turns into the replacement character) and an empty path all end there.
    EXPECT_TRUE(ActivationFileContents("N.A", "relative/editor").isEmpty());
    EXPECT_TRUE(ActivationFileContents("N.A", QString::fromUtf8("/x/N\xff/editor")).isEmpty());
    EXPECT_TRUE(ActivationFileContents("N.A", "").isEmpty());
}

TEST(ActivationFile, RewritesTheFileWholeAndMakesTheFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("new/dbus-1/services");
    const QString path = folder + "/N.A.service";
    ASSERT_TRUE(WriteActivationFile(folder, "N.A", "/first/editor"));
    ASSERT_TRUE(WriteActivationFile(folder, "N.A", "/second/editor"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ActivationFileContents("N.A", "/second/editor"));

    // A failure leaves the old file as it was.
    EXPECT_FALSE(WriteActivationFile(folder, "N.A", "/bad\n/editor"));
    // The first readAll left the position at the end; without the seek the second would read
    // nothing.
    file.seek(0);
    EXPECT_EQ(file.readAll(), ActivationFileContents("N.A", "/second/editor"));
}

TEST(ActivationFile, LeavesAFileThatIsAlreadyRightInPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("N.A.service");
    // The inode number tells a file left alone from a new one with the same contents renamed into
    // its place. 0 stands for a failed stat.
    const auto inode = [&path] {
        struct stat st {};
        return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    ASSERT_TRUE(WriteActivationFile(dir.path(), "N.A", "/the/editor"));
    const ino_t first = inode();
    // Two failed stats would compare equal below, so the first has to be a real number.
    ASSERT_NE(first, ino_t(0));
    // The same contents: no new file is renamed over the old one.
    ASSERT_TRUE(WriteActivationFile(dir.path(), "N.A", "/the/editor"));
    EXPECT_EQ(inode(), first);

    // The right contents with more after them are not right.
    QFile file(path);
    // The old contents are now only the beginning of the file, so a check that compares no further
    // than the expected length would wrongly keep it.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("Exec=/bin/other\n");
    file.close();
    ASSERT_TRUE(WriteActivationFile(dir.path(), "N.A", "/the/editor"));
    // Opening again looks the path up anew, so this reads whatever file now stands there and not
    // the one appended to.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ActivationFileContents("N.A", "/the/editor"));
}

// The activation file is the program's own: a link planted in its place
// (to the user's shell start-up file, say) is replaced by the file itself,
// whatever its target holds, and a folder there is left alone.
TEST(ActivationFile, ReplacesALinkInItsPlaceAndNeverWritesThroughIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("N.A.service");
    const QString bashrc = dir.filePath("bashrc");
    const QByteArray right = ActivationFileContents("N.A", "/the/editor");
    // The second target already holds the right text. A check that followed the link would find
    // nothing to do and leave the link in place, so both kinds of target are tried.
    for (const QByteArray& target : {QByteArray("export PATH\n"), right}) {
        // Clears the file that the previous round wrote, since QFile::link fails when the name is
        // taken. In the first round there is nothing to remove, so the result is not checked.
        QFile::remove(path);
        QFile file(bashrc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(target);
        file.close();
        ASSERT_TRUE(QFile::link(bashrc, path));
        ASSERT_TRUE(WriteActivationFile(dir.path(), "N.A", "/the/editor"));
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << target.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The target keeps its bytes, which shows that nothing was written through the link.
        EXPECT_EQ(file.readAll(), target);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), right);
    }
    // A FIFO is replaced without being opened (which would block).
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ASSERT_TRUE(WriteActivationFile(dir.path(), "N.A", "/the/editor"));
    EXPECT_TRUE(QFileInfo(path).isFile());
    // The name has to be free before mkdir. Unlike a link or a FIFO, a folder makes the write
    // fail, and the caller learns of it by false.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(WriteActivationFile(dir.path(), "N.A", "/the/editor"));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// Returns void because ASSERT_TRUE needs that. A failure ends only this helper and not the test
// that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Start-up with the bus, the message box and the window's run stood in for.
int& NoArguments() {
    // Static, so the reference handed to the base constructor outlives each TestApp.
    static int argc = 0;
    return argc;
}

// The program's application class with its outside contacts replaced. Tests set the public members
// after construction and before RunInstance, then read the records once it has returned.
class TestApp : public CTarnvaleCivilizationEditorApp {
public:
    explicit TestApp(QDBusConnection bus)
        : CTarnvaleCivilizationEditorApp(NoArguments(), nullptr), m_bus(bus) {}

    // Counts how often Service asked for a bus; a backend from makeService does not touch it.
    int busRequests = 0;
    std::vector<std::pair<QString, QMessageBox::Icon>> messages;
    int windowRuns = 0;
    // Called from RunModal, so it sees the state at the moment the window would be shown. Checks
    // that must hold before the window closes belong here.
    std::function<void(CTarnvaleCivilizationEditorDlg&)> whileRunning;
    bool realBus = false; // the environment's bus, as the program finds it
    // Another backend in place of the build's own on the test's bus.
    std::function<std::unique_ptr<CAutomationService>(CAutomationHost&)> makeService;
    std::vector<std::string> steps; // the messages and the window's run, in order

protected:
    // The build's own service, on the test's bus.
    class Service : public CDBusAutomationService {
    public:
        Service(TestApp& app, CAutomationHost& host) : CDBusAutomationService(host), m_app(app) {}

    protected:
        // Counts the request before choosing, so a lookup that fails is counted too. With realBus
        // set the program's own lookup runs; otherwise the test's connection is returned,
        // connected or not.
        QDBusConnection SessionBus() override {
            ++m_app.busRequests;
            return m_app.realBus ? CDBusAutomationService::SessionBus() : m_app.m_bus;
        }

    private:
        TestApp& m_app;
    };

    std::unique_ptr<CAutomationService> MakeAutomationService(CAutomationHost& host) override {
        if (makeService) {
            return makeService(host);
        }
        return std::make_unique<Service>(*this, host);
    }
    // A real message box would wait for a click and hold up the test run.
    void ShowMessage(const QString& text, QMessageBox::Icon icon) override {
        steps.push_back("message");
        messages.emplace_back(text, icon);
    }
    // Records the step before the callback and returns straight after it, so to RunInstance it
    // looks as if the user had closed the window.
    void RunModal(CTarnvaleCivilizationEditorDlg& dialog) override {
        steps.push_back("window");
        ++windowRuns;
        if (whileRunning) {
            whileRunning(dialog);
        }
    }

private:
    QDBusConnection m_bus;
};

StartupOptions AutomationStart() {
    StartupOptions options;
    options.startedByAutomation = true;
    return options;
}

// Nothing listens at this path, so the connection is unconnected. The fixed name may be used
// again: every caller wants the same dead connection.
QDBusConnection NoBus() {
    return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/civ-test-bus"),
                                         QStringLiteral("no bus"));
}

// Points XDG_DATA_HOME at a temporary folder, so a start writes its activation file there and not
// into the home of whoever runs the tests.
class StartupWithData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_data.isValid());
        // Held in an optional because the variable may be set only once the folder is known to
        // exist.
        m_env.emplace("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    }
    QString ActivationFile() const {
        return m_data.filePath("dbus-1/services/TarnvaleCivilizationEditor.Application.service");
    }
    QTemporaryDir m_data;
    std::optional<ScopedEnv> m_env;
};

TEST_F(StartupWithData, AutomationStartWithoutTheBusShowsTheFailureAndNoWindow) {
    TestApp app(NoBus());
    EXPECT_EQ(app.RunInstance(AutomationStart()), 1);
    // An ASSERT, since messages[0] below would read past the end of an empty list.
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].first, "OLE initialization failed.  Make sure that the OLE "
                                     "libraries are the correct version.");
    EXPECT_EQ(app.messages[0].second, QMessageBox::Warning);
    EXPECT_EQ(app.windowRuns, 0);
    // Only a user start writes the file; an automation start registers with the bus instead.
    EXPECT_FALSE(QFile::exists(ActivationFile()));
}

// What start-up asks of any backend, and in which order: one of the two
// registrations, the window, then the service's end once the window is gone.
TEST(Startup, DrivesTheAutomationServiceOneWayForEveryBackend) {
    class Recording : public CAutomationService {
    public:
        Recording(std::vector<std::string>& steps, CAutomationHost& host, bool initializes,
                  bool registers)
            : m_steps(steps), m_host(host), m_initializes(initializes), m_registers(registers) {}
        ~Recording() override {
            // The service must outlive the window. If it were destroyed while the host still had a
            // main window, the step would read "end with the window" and match no row.
            m_steps.push_back(m_host.MainWindow() == nullptr ? "end" : "end with the window");
        }
        bool Initialize() override {
            m_steps.push_back("initialize");
            return m_initializes;
        }
        bool RegisterAll() override {
            m_steps.push_back("register");
            return m_registers;
        }
        void UpdateRegistryAll() override { m_steps.push_back("update registry"); }

    private:
        std::vector<std::string>& m_steps;
        CAutomationHost& m_host;
        bool m_initializes, m_registers;
    };
    // In the failing rows "end" comes before "message": the service is already gone when the user
    // reads about the failure. For example, an automation start whose RegisterAll returns false
    // gives initialize, register, end, message and exit code 1, with no window.
    const struct {
        bool automation, initializes, registers;
        int exitCode;
        std::vector<std::string> steps;
    } cases[] = {
        {false, true, true, 0, {"initialize", "update registry", "window", "end"}},
        {true, true, true, 0, {"initialize", "register", "window", "end"}},
        {true, true, false, 1, {"initialize", "register", "end", "message"}},
        {true, false, true, 1, {"initialize", "end", "message"}},
        {false, false, true, 1, {"initialize", "end", "message"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.automation ? "automation" : "user") << " start, initializes "
                     << c.initializes << ", registers " << c.registers);
        TestApp app(NoBus());
        app.makeService = [&](CAutomationHost& host) {
            return std::make_unique<Recording>(app.steps, host, c.initializes, c.registers);
        };
        StartupOptions options;
        options.startedByAutomation = c.automation;
        EXPECT_EQ(app.RunInstance(options), c.exitCode);
        // Compared after RunInstance has returned, so finding "end" in the list also shows that
        // the service did not wait for the application's destructor.
        EXPECT_EQ(app.steps, c.steps);
        EXPECT_EQ(app.busRequests, 0);
        if (c.exitCode != 0) {
            ASSERT_EQ(app.messages.size(), 1u);
            EXPECT_EQ(app.messages[0].first, AutomationFailedText());
        }
    }
}

// An address given in the environment wins over the runtime folder. Without one, a "bus" entry in
// that folder is used, and without that the result is empty. The folder's name holds a space on
// purpose: in a D-Bus address it has to be written as %20.
TEST(SessionBus, IsFoundAsTheBusLibraryFindsItButNeverLaunched) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QTemporaryDir withBus(QDir::tempPath() + QStringLiteral("/civ bus-XXXXXX"));
    ASSERT_TRUE(withBus.isValid());
    WriteFile(withBus.filePath("bus"), ""); // stands in for the socket
    const struct {
        QString address, runtimeDir, expected;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", withBus.path(), "unix:path=/run/user/1000/bus"},
        {"", withBus.path(), "unix:path=" + QString(withBus.path()).replace(' ', "%20") + "/bus"},
        {"", runtime.path(), ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SessionBusAddress(c.address, c.runtimeDir).toStdString(),
                  c.expected.toStdString())
            << c.address.toStdString() << " / " << c.runtimeDir.toStdString();
    }
}

// With no address and no per-user bus the bus library would start a private
// bus of its own; the copy fails as when the bus cannot be reached.
TEST_F(StartupWithData, AutomationStartWithNoBusAddressLaunchesNothingAndFails) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const ScopedEnv noAddress("DBUS_SESSION_BUS_ADDRESS", QByteArray());
    const ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    // The library's launch of a bus works through an X display. With none named it would not try,
    // and the test could not tell a prevented launch from an impossible one.
    const ScopedEnv display("DISPLAY", ":0");
    TestApp app(NoBus());
    // Sends Service to the program's own lookup; the dead connection given to the constructor is
    // not used.
    app.realBus = true;
    EXPECT_EQ(app.RunInstance(AutomationStart()), 1);
    EXPECT_EQ(app.busRequests, 1);
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.messages[0].first, AutomationFailedText());
    EXPECT_EQ(app.windowRuns, 0);
    // The library's own session bus lookup, which would have launched one
    // (and here failed to), never ran: its connection is as one never made.
    EXPECT_EQ(QDBusConnection(QStringLiteral("qt_default_session_bus")).lastError().message(),
              QDBusConnection(QStringLiteral("civ-never-connected")).lastError().message());
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
    EXPECT_TRUE(QDir(runtime.path()).isEmpty());
}

// XDG_DATA_HOME counts only when it is absolute; otherwise .local/share below HOME is taken, under
// the same condition. So "relative/data" with "/home/u" gives
// "/home/u/.local/share/dbus-1/services", and two relative values give an empty string, never a
// folder below the current directory.
TEST(ActivationFile, GoesIntoTheDataFolderOrNowhere) {
    const struct {
        QByteArray dataHome, home;
        QString expected;
    } cases[] = {
        {"/data", "/home/u", "/data/dbus-1/services"},
        {"relative/data", "/home/u", "/home/u/.local/share/dbus-1/services"},
        {QByteArray(), "/home/u", "/home/u/.local/share/dbus-1/services"},
        {QByteArray(), QByteArray(), ""},
        {"", "", ""},
        {"relative/data", "relative/home", ""},
    };
    for (const auto& c : cases) {
        const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(UserServicesFolder().toStdString(), c.expected.toStdString())
            << c.dataHome.constData() << " / " << c.home.constData();
    }
}

// An empty HOME simply put in front of the rest would give a path below the root folder, so that
// is where a stray file is looked for.
TEST(ActivationFile, AUserStartWithoutAHomeWritesNothing) {
    const QString underRoot = QDir::rootPath() + ".local/share/dbus-1/services/"
                                                 "TarnvaleCivilizationEditor.Application.service";
    // Compared with the state before, so the test also holds on a machine where such a file
    // exists.
    const bool wasThere = QFile::exists(underRoot);
    const ScopedEnv dataHome("XDG_DATA_HOME", QByteArray());
    const ScopedEnv home("HOME", QByteArray());
    TestApp app(NoBus());
    // Having nowhere to write the file does not stop a user start: the exit code is 0 and the
    // window runs.
    EXPECT_EQ(app.RunInstance({}), 0);
    EXPECT_EQ(app.windowRuns, 1);
    EXPECT_EQ(QFile::exists(underRoot), wasThere);
    EXPECT_FALSE(CAutomationFactory::UpdateRegistryAll());
}

// A copy started while another shows opens its window apart from the other.
TEST(Startup, ASecondCopysWindowGoesOneStepDownAndRight) {
    // The block ends the first application before place 0 is taken by hand below, so the two
    // starts differ only in whether that place is occupied.
    QPoint first, second;
    {
        TestApp app(NoBus());
        app.whileRunning = [&](CTarnvaleCivilizationEditorDlg& dialog) {
            first = dialog.pos();
        };
        EXPECT_EQ(app.RunInstance({}), 0);
    }
    const CCopyPlace other; // as another copy running holds it
    // Index 0 shows that no other copy held a place. With a higher one the expected offset of one
    // step would not follow.
    ASSERT_EQ(other.Index(), 0);
    TestApp app(NoBus());
    app.whileRunning = [&](CTarnvaleCivilizationEditorDlg& dialog) {
        second = dialog.pos();
    };
    EXPECT_EQ(app.RunInstance({}), 0);
    EXPECT_EQ(second, first + QPoint(kCascadeStep, kCascadeStep));
}

TEST_F(StartupWithData, UserStartNeedsNoBusAndWritesTheActivationFile) {
    TestApp app(NoBus());
    // Read while the window runs, which shows that the file is written before the window and not
    // at exit. The ASSERT leaves only the lambda; the check of windowRuns below makes sure that
    // the lambda ran at all.
    app.whileRunning = [&](CTarnvaleCivilizationEditorDlg&) {
        QFile file(ActivationFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), ActivationFileContents("TarnvaleCivilizationEditor.Application",
                                                         QCoreApplication::applicationFilePath()));
    };
    EXPECT_EQ(app.RunInstance({}), 0);
    EXPECT_EQ(app.busRequests, 0);
    EXPECT_TRUE(app.messages.empty());
    EXPECT_EQ(app.windowRuns, 1);
}

// A source build's start leaves a file naming its executable; once that
// build is gone, the start of another copy (the installed one) makes the
// file name it instead, so the bus does not try the missing one.
TEST_F(StartupWithData, AUserStartReplacesAFileNamingAProgramThatIsGone) {
    const QString service = QStringLiteral("TarnvaleCivilizationEditor.Application");
    // The program named here does not exist, and the write succeeds all the same: the path is only
    // put into words, not looked up.
    ASSERT_TRUE(
        WriteActivationFile(m_data.filePath("dbus-1/services"), service,
                            m_data.filePath("deleted-clone/build/app/tarnvale-civ-editor")));
    TestApp app(NoBus());
    EXPECT_EQ(app.RunInstance({}), 0);
    QFile file(ActivationFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              ActivationFileContents(service, QCoreApplication::applicationFilePath()));
}

TEST_F(StartupWithData, AutomationStartFailsWhenAnotherCopyHasTheName) {
    // Declared before the application, so the bus is still there when the application is
    // destroyed.
    PrivateBus bus;
    ASSERT_TRUE(bus.Started());
    QDBusConnection other = bus.Connect();
    // The name is held on one connection and asked for on another, because the bus tells owners
    // apart by connection. The start then fails with a message, as it does without a bus.
    ASSERT_TRUE(other.registerService(QLatin1String(CAutomationFactory::kServiceName)));

    TestApp app(bus.Connect());
    EXPECT_EQ(app.RunInstance(AutomationStart()), 1);
    ASSERT_EQ(app.messages.size(), 1u);
    EXPECT_EQ(app.windowRuns, 0);
}

TEST_F(StartupWithData, AFileOnTheCommandLineOpensOnceTheWindowRuns) {
    const QString path = m_data.filePath("Rome.civ");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // fromHex skips the spaces, which only group the digits.
    file.write(QByteArray::fromHex("0400000052 6F6D65 02000000 10000000 44040000"));
    file.close();

    TestApp app(NoBus());
    // A value that no civilization here has, so a callback that never ran cannot pass for an
    // opened file.
    int points = -1;
    app.whileRunning = [&](CTarnvaleCivilizationEditorDlg& dialog) {
        // The file's opening is queued for the event loop. When the window starts to run the
        // points are still 100, and processing the events brings the 87 of the file, so opening it
        // earlier would fail here.
        EXPECT_EQ(dialog.Civilization().Points(), 100);
        QCoreApplication::processEvents();
        points = dialog.Civilization().Points();
    };
    StartupOptions options;
    options.fileToOpen = path;
    EXPECT_EQ(app.RunInstance(options), 0);
    EXPECT_EQ(points, 87);
}

} // namespace
} // namespace civ::test
