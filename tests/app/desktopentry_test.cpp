// --install-desktop-entry and --uninstall-desktop-entry as a player runs
// them from an extracted folder: the real executable, copied into a folder
// whose name needs quoting, with a data folder of its own and no display.

#include "app/automation/dbus/activationfile.h"
#include "app/automation/dbus/automationfactory.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace civ::test {
namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out, err;
};

// Reads bytes unchanged; "(missing)" stands for a file that cannot be opened, so it differs from
// an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Each test gets a new temporary folder with its own copy of the executable and its own data
// folder. The copy matters because the installed entry names the path of the program that ran, and
// the tests choose that path.
class DesktopEntry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Every character the Exec line must quote or escape.
        m_folder = m_dir.filePath(QStringLiteral("Ed's \"50%\" $x\\y"));
        m_exe = m_folder + QStringLiteral("/tarnvale-civ-editor");
        m_data = m_dir.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
        ASSERT_TRUE(QFile::copy(QStringLiteral(CIV_EDITOR_EXE), m_exe));
        // The copy must be executable for its owner whatever mode the source had, or no run would
        // start.
        ASSERT_TRUE(
            QFile::setPermissions(m_exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // `env` adds to or (for an empty value) removes from the test's own
    // environment, whose data folder is m_data.
    Outcome Run(const QStringList& arguments, const std::map<QString, QString>& env = {}) const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            e.remove(QString::fromLatin1(name));
        }
        e.insert(QStringLiteral("XDG_DATA_HOME"), m_data);
        // Lies inside the temporary folder too, so a run that falls back from XDG_DATA_HOME to
        // HOME still writes nothing into the real home.
        e.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        // Applied last, so a case can override or remove even the two folders set above.
        for (const auto& [name, value] : env) {
            value.isEmpty() ? e.remove(name) : e.insert(name, value);
        }
        QProcess process;
        process.setProcessEnvironment(e);
        process.setWorkingDirectory(m_dir.path());
        process.start(m_exe, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // Every file below `folder`, by its path there, with what it holds.
    static std::map<QString, QByteArray> Files(const QString& folder) {
        std::map<QString, QByteArray> files;
        // Hidden and System bring in dot files and special entries, so a leftover of that kind
        // shows in a comparison too.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Paths relative to `folder` make the keys, so two snapshots compare equal when both
            // names and contents agree.
            files[QDir(folder).relativeFilePath(path)] = ReadAll(path);
        }
        return files;
    }

    QTemporaryDir m_dir;
    QString m_folder, m_exe, m_data;
};

// Follows one data folder through install, second install, removal and second removal. The order
// matters: each step is judged by the files the one before it left.
TEST_F(DesktopEntry, InstallsOnceRemovesWhole) {
    const Outcome install = Run({"--install-desktop-entry"});
    EXPECT_EQ(install.exitCode, 0) << install.err.toStdString();
    EXPECT_EQ(install.out.toStdString(),
              QStringLiteral("The menu entry for %1 is installed in %2.\n")
                  .arg(m_exe, m_data)
                  .toStdString());
    EXPECT_EQ(install.err.toStdString(), "");

    // The package's desktop entry, running this copy by its absolute path:
    // quoted and escaped by hand here as the desktop entry rules say.
    const QString entryPath =
        m_data + QStringLiteral("/applications/org.tarnvale.CivEditor.desktop");
    const QByteArray entry = ReadAll(entryPath);
    const QByteArray folder = m_dir.path().toUtf8();
    QByteArray expected;
    // Takes the packaged entry line by line. Its Exec line is replaced by a TryExec and an Exec
    // line and the others stay as they are. Empty pieces are dropped, among them the one split()
    // gives after a final line break.
    for (const QByteArray& line :
         ReadAll(CIV_RES_DIR "/org.tarnvale.CivEditor.desktop").split('\n')) {
        if (line.startsWith("Exec=")) {
            // TryExec holds a plain path, so only the backslash is escaped: x\y becomes x\\y in
            // the file, and quotes, $ and % stay as they are.
            expected += "TryExec=" + folder + "/Ed's \"50%\" $x\\\\y/tarnvale-civ-editor\n";
            expected += "Exec=\"" + folder +
                        "/Ed's \\\\\"50%%\\\\\" \\\\$x\\\\\\\\y/tarnvale-civ-editor\" %f\n";
        } else if (!line.isEmpty()) {
            expected += line + '\n';
        }
    }
    EXPECT_EQ(entry.toStdString(), expected.toStdString());
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The outside check of the same file runs only where the tool is installed; the comparison
    // above holds without it.
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {entryPath});
        ASSERT_TRUE(validate.waitForFinished(60000));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    }

    // The icons and the file type as the package installs them, and the
    // activation file as a start of this copy would write it.
    std::map<QString, QString> same = {
        {"mime/packages/org.tarnvale.CivEditor.xml", "org.tarnvale.CivEditor.mime.xml"},
        {"icons/hicolor/scalable/apps/org.tarnvale.CivEditor.svg",
         "icons/tarnvale-civ-editor.svg"}};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // arg() replaces both %1 at once: size 16 gives icons/hicolor/16x16/apps/.
        same[QStringLiteral("icons/hicolor/%1x%1/apps/org.tarnvale.CivEditor.png").arg(size)] =
            QStringLiteral("icons/tarnvale-civ-editor-%1.png").arg(size);
    }
    for (const auto& [installed, source] : same) {
        EXPECT_EQ(ReadAll(m_data + '/' + installed), ReadAll(CIV_RES_DIR "/" + source))
            << installed.toStdString();
    }
    const QString serviceName = QLatin1String(CAutomationFactory::kServiceName);
    EXPECT_EQ(ReadAll(m_data + "/dbus-1/services/" + serviceName + ".service").toStdString(),
              ActivationFileContents(serviceName, m_exe).toStdString());

    // The desktop's databases know of them where their tools exist.
    if (!QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty()) {
        // These tools build their databases from the installed files, so the type and the entry
        // appear there only if the install ran them.
        EXPECT_TRUE(ReadAll(m_data + "/mime/globs2").contains(":application/x-tarnvale-civ:*.civ"));
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        EXPECT_TRUE(ReadAll(m_data + "/applications/mimeinfo.cache")
                        .contains("application/x-tarnvale-civ=org.tarnvale.CivEditor.desktop;"));
    }

    // Taken after the first install, databases included, so the second one must leave the same set
    // of files with the same bytes.
    const std::map<QString, QByteArray> installed = Files(m_data);
    const Outcome again = Run({"--install-desktop-entry"});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, install.out);
    EXPECT_TRUE(Files(m_data) == installed) << "a second install changed the files";

    const Outcome remove = Run({"--uninstall-desktop-entry"});
    EXPECT_EQ(remove.exitCode, 0) << remove.err.toStdString();
    EXPECT_EQ(remove.out.toStdString(),
              QStringLiteral("The menu entry is removed from %1.\n").arg(m_data).toStdString());
    // What is left (the databases, rebuilt) names nothing of ours.
    for (const auto& [path, bytes] : Files(m_data)) {
        // Searches paths and contents in lower case, so a stale database line that still names the
        // program fails as surely as a file left behind.
        EXPECT_FALSE(path.contains("tarnvale", Qt::CaseInsensitive) ||
                     bytes.toLower().contains("tarnvale"))
            << path.toStdString();
    }
    // Removing what is not there is no error: the exit code stays 0 and only the message differs.
    const Outcome none = Run({"--uninstall-desktop-entry"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out.toStdString(),
              QStringLiteral("No menu entry is installed in %1.\n").arg(m_data).toStdString());
}

// Changes one part of the environment per row to see where the entry lands or why it is refused,
// then moves the program to a path that no entry can hold.
TEST_F(DesktopEntry, WithoutToolsDefaultFolderOrRefused) {
    const QString home = m_dir.filePath(QStringLiteral("home"));
    const QString empty = m_dir.filePath(QStringLiteral("no-tools"));
    // An empty folder as PATH hides the database tools. The editor itself still starts, since Run
    // gives its absolute path.
    ASSERT_TRUE(QDir().mkpath(empty));
    // Opening creates the file. As XDG_DATA_HOME it makes the write fail, because no folder can be
    // made below a regular file.
    ASSERT_TRUE(QFile(m_dir.filePath("file")).open(QIODevice::WriteOnly));
    const QString entry = QStringLiteral("/applications/org.tarnvale.CivEditor.desktop");
    struct Case {
        std::map<QString, QString> env;
        int exitCode;
        // Compared with startsWith: the last row stops before the system's reason, whose wording
        // and language can vary.
        QString err;       // its beginning
        QString entryPath; // where the entry lands, or empty
    };
    const QString e = QStringLiteral("tarnvale-civ-editor: ");
    const std::vector<Case> cases = {
        // The databases' tools are missing: the files are all that is needed.
        {{{"PATH", empty}}, 0, "", m_data + entry},
        {{{"XDG_DATA_HOME", ""}}, 0, "", home + "/.local/share" + entry},
        {{{"XDG_DATA_HOME", ""}, {"HOME", ""}},
         1,
         e + "neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu "
             "entry\n",
         ""},
        {{{"XDG_DATA_HOME", m_dir.filePath("file")}},
         1,
         e + m_dir.filePath("file") + entry + ": could not be written: ",
         ""},
    };
    for (const Case& c : cases) {
        const Outcome run = Run({"--install-desktop-entry"}, c.env);
        // Names the row by its first variable in sorted order, so the row that clears both folders
        // reports as HOME. Each row needs at least one variable for this.
        const std::string what = c.env.begin()->first.toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(c.err.toUtf8())) << what << run.err.toStdString();
        if (!c.entryPath.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.entryPath)) << what;
        }
        // Each row starts without the entry of an earlier one, so finding it proves that this run
        // wrote it. The last pass also clears the way for the final check that m_data does not
        // exist.
        QDir(m_data).removeRecursively();
        QDir(home).removeRecursively();
    }

    // A line break cannot stand in a desktop entry: nothing is written.
    const QString broken = m_dir.filePath(QStringLiteral("line\nbreak"));
    ASSERT_TRUE(QDir().mkpath(broken));
    ASSERT_TRUE(QFile::rename(m_exe, broken + QStringLiteral("/tarnvale-civ-editor")));
    // Run starts whatever m_exe names, so it must follow the move; the expected message quotes the
    // new path, line break included.
    m_exe = broken + QStringLiteral("/tarnvale-civ-editor");
    const Outcome run = Run({"--install-desktop-entry"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(),
              (e +
               "the path of this program cannot be written in a desktop entry; move its "
               "folder to a path of plain characters: " +
               m_exe + "\n")
                  .toStdString());
    // Not even the data folder may appear: the path has to be refused before anything is created.
    EXPECT_FALSE(QDir(m_data).exists());
}

} // namespace
} // namespace civ::test
