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
#include <sys/resource.h>
#include <sys/stat.h>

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

class DesktopEntry : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Every character the Exec line must quote or escape, and one the
        // key file would read as a space.
        m_exe = Copy(QStringLiteral("Ed's \"q\" $x\\sy"));
        m_data = m_dir.filePath(QStringLiteral("data"));
        ASSERT_FALSE(m_exe.isEmpty());
    }

    // A copy of the editor in the folder `name` of the test's own; its path.
    QString Copy(const QString& name) const {
        const QString folder = m_dir.filePath(name);
        const QString exe = folder + QStringLiteral("/tarnvale-civ-editor");
        if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(CIV_EDITOR_EXE), exe) ||
            !QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            ADD_FAILURE() << "could not copy the editor into " << name.toStdString();
            return {};
        }
        return exe;
    }

    // `env` adds to or (for an empty value) removes from the test's own
    // environment, whose data folder is m_data.
    // `other` runs another program (and its arguments) in the same way.
    Outcome Run(const QStringList& arguments, const std::map<QString, QString>& env = {},
                const std::pair<QString, QStringList>& other = {}) const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            e.remove(QString::fromLatin1(name));
        }
        e.insert(QStringLiteral("XDG_DATA_HOME"), m_data);
        e.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        for (const auto& [name, value] : env) {
            value.isEmpty() ? e.remove(name) : e.insert(name, value);
        }
        QProcess process;
        process.setProcessEnvironment(e);
        process.setWorkingDirectory(m_dir.path());
        // A program that gives up with no display leaves no core file.
        process.setChildProcessModifier([] {
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_CORE, &none);
        });
        other.first.isEmpty() ? process.start(m_exe, arguments)
                              : process.start(other.first, other.second);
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
    QString m_exe, m_data;
};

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
    for (const QByteArray& line :
         ReadAll(CIV_RES_DIR "/org.tarnvale.CivEditor.desktop").split('\n')) {
        if (line.startsWith("Exec=")) {
            expected += "TryExec=" + folder + "/Ed's \"q\" $x\\\\sy/tarnvale-civ-editor\n";
            expected += "Exec=\"" + folder +
                        "/Ed's \\\\\"q\\\\\" \\\\$x\\\\\\\\sy/tarnvale-civ-editor\" %f\n";
        } else if (!line.isEmpty()) {
            expected += line + '\n';
        }
    }
    EXPECT_EQ(entry.toStdString(), expected.toStdString());
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {entryPath});
        ASSERT_TRUE(validate.waitForFinished(60000));
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
    }
    // GLib's launcher loads it and starts the program it names (which,
    // without a display, gives up at once).
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (!gio.isEmpty()) {
        const Outcome launch = Run({}, {}, {gio, {"launch", entryPath}});
        EXPECT_EQ(launch.exitCode, 0) << launch.err.toStdString();
    }

    // The icons and the file type as the package installs them, and the
    // activation file as a start of this copy would write it.
    std::map<QString, QString> same = {
        {"mime/packages/org.tarnvale.CivEditor.xml", "org.tarnvale.CivEditor.mime.xml"},
        {"icons/hicolor/scalable/apps/org.tarnvale.CivEditor.svg",
         "icons/tarnvale-civ-editor.svg"}};
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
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
        EXPECT_TRUE(ReadAll(m_data + "/mime/globs2").contains(":application/x-tarnvale-civ:*.civ"));
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        EXPECT_TRUE(ReadAll(m_data + "/applications/mimeinfo.cache")
                        .contains("application/x-tarnvale-civ=org.tarnvale.CivEditor.desktop;"));
    }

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
        EXPECT_FALSE(path.contains("tarnvale", Qt::CaseInsensitive) ||
                     bytes.toLower().contains("tarnvale"))
            << path.toStdString();
    }
    const Outcome none = Run({"--uninstall-desktop-entry"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out.toStdString(),
              QStringLiteral("No menu entry is installed in %1.\n").arg(m_data).toStdString());
}

TEST_F(DesktopEntry, WithoutToolsDefaultFolderOrRefused) {
    const QString home = m_dir.filePath(QStringLiteral("home"));
    const QString empty = m_dir.filePath(QStringLiteral("no-tools"));
    ASSERT_TRUE(QDir().mkpath(empty));
    ASSERT_TRUE(QFile(m_dir.filePath("file")).open(QIODevice::WriteOnly));
    const QString entry = QStringLiteral("/applications/org.tarnvale.CivEditor.desktop");
    struct Case {
        std::map<QString, QString> env;
        int exitCode;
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
        const std::string what = c.env.begin()->first.toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(c.err.toUtf8())) << what << run.err.toStdString();
        if (!c.entryPath.isEmpty()) {
            EXPECT_TRUE(QFile::exists(c.entryPath)) << what;
        }
        QDir(m_data).removeRecursively();
        QDir(home).removeRecursively();
    }

    // What a desktop entry cannot carry, or GLib's loader would not load (a
    // %, written %% on the Exec line, is looked for unexpanded): refused,
    // nothing written.
    const std::vector<std::pair<QString, QString>> refused = {
        {"line\nbreak", "cannot be written in a desktop entry; move its folder to a path of "
                        "plain characters: "},
        {"100% mods", "holds a '%', which the desktop's launchers cannot run from a menu "
                      "entry; move its folder to a path without one: "},
    };
    for (const auto& [name, why] : refused) {
        const QString exe = Copy(name);
        const Outcome run = Run({}, {}, {exe, {"--install-desktop-entry"}});
        EXPECT_EQ(run.exitCode, 1) << name.toStdString();
        EXPECT_EQ(run.err.toStdString(),
                  (e + "the path of this program " + why + exe + "\n").toStdString());
        EXPECT_FALSE(QDir(m_data).exists()) << name.toStdString();
    }
}

// The files are the program's own: whatever was planted in a file's place
// (a link to the player's shell start-up file, a FIFO) is replaced by the
// file, and the link's target is never touched; a folder there is left
// alone, with the reason.
TEST_F(DesktopEntry, ReplacesWhatIsPlantedInItsFilesPlaces) {
    const QString bashrc = m_dir.filePath(QStringLiteral("home/.bashrc"));
    const QByteArray shell = "export PATH\n";
    const QString service = QStringLiteral("dbus-1/services/") +
                            QLatin1String(CAutomationFactory::kServiceName) +
                            QStringLiteral(".service");
    enum class Planted { Link, Fifo, Folder };
    const std::vector<std::pair<QString, Planted>> cases = {
        {"applications/org.tarnvale.CivEditor.desktop", Planted::Link},
        {"mime/packages/org.tarnvale.CivEditor.xml", Planted::Link},
        {"icons/hicolor/48x48/apps/org.tarnvale.CivEditor.png", Planted::Link},
        {service, Planted::Link},
        {"applications/org.tarnvale.CivEditor.desktop", Planted::Fifo},
        {service, Planted::Fifo},
        {"applications/org.tarnvale.CivEditor.desktop", Planted::Folder},
        {service, Planted::Folder},
    };
    for (const auto& [file, planted] : cases) {
        SCOPED_TRACE(file.toStdString() + " " + std::to_string(int(planted)));
        QDir(m_data).removeRecursively();
        const QString path = m_data + '/' + file;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(bashrc).path()));
        QFile target(bashrc);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write(shell);
        target.close();
        switch (planted) {
        case Planted::Link:
            ASSERT_TRUE(QFile::link(bashrc, path));
            break;
        case Planted::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Planted::Folder:
            ASSERT_TRUE(QDir().mkpath(path + "/the player's"));
            break;
        }
        const Outcome run = Run({"--install-desktop-entry"});
        EXPECT_EQ(ReadAll(bashrc), shell);
        if (planted == Planted::Folder) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.err.contains(
                (path + ": could not be written: a folder stands in its place\n").toUtf8()))
                << run.err.toStdString();
            EXPECT_TRUE(QFileInfo::exists(path + "/the player's"));
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QFileInfo written(path);
        EXPECT_TRUE(written.isFile() && !written.isSymLink());
        EXPECT_NE(ReadAll(path), shell);
    }
}

// Two copies installed in turn: the menu entry names the later one, and
// the activation file the copy started last. Uninstalling from the other
// copy leaves what names a copy that still exists, and takes what names a
// copy that is gone.
TEST_F(DesktopEntry, UninstallLeavesAnotherLiveCopysFiles) {
    const QString later = Copy(QStringLiteral("later copy"));
    ASSERT_FALSE(later.isEmpty());
    const auto runLater = [&](const QString& exe, const QString& command) {
        return Run({}, {}, {exe, {command}});
    };
    const QString service = m_data + QStringLiteral("/dbus-1/services/") +
                            QLatin1String(CAutomationFactory::kServiceName) +
                            QStringLiteral(".service");
    const QString entry = m_data + QStringLiteral("/applications/org.tarnvale.CivEditor.desktop");

    ASSERT_EQ(Run({"--install-desktop-entry"}).exitCode, 0);
    ASSERT_EQ(runLater(later, "--install-desktop-entry").exitCode, 0);
    const std::map<QString, QByteArray> installed = Files(m_data);
    const Outcome kept = Run({"--uninstall-desktop-entry"});
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_TRUE(Files(m_data) == installed) << "another copy's files were touched";
    EXPECT_EQ(kept.out.toStdString(),
              QStringLiteral("The menu entry in %1 runs another copy, %2, and is left as it "
                             "is.\nThe automation service's activation file %3 starts another "
                             "copy, %2, and is left as it is.\n")
                  .arg(m_data, later, service)
                  .toStdString());

    // The first copy installs again and the later one is started since: the
    // entry is the first's, the activation file the later's.
    const QByteArray laterService = ReadAll(service);
    ASSERT_EQ(Run({"--install-desktop-entry"}).exitCode, 0);
    QFile file(service);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(laterService);
    file.close();
    const Outcome mixed = Run({"--uninstall-desktop-entry"});
    EXPECT_EQ(mixed.exitCode, 0) << mixed.err.toStdString();
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(QFile::exists(m_data + "/mime/packages/org.tarnvale.CivEditor.xml"));
    EXPECT_EQ(ReadAll(service), laterService);

    // Once the later copy is gone, what names it goes too.
    ASSERT_EQ(runLater(later, "--install-desktop-entry").exitCode, 0);
    ASSERT_TRUE(QDir(QFileInfo(later).path()).removeRecursively());
    const Outcome stale = Run({"--uninstall-desktop-entry"});
    EXPECT_EQ(stale.exitCode, 0) << stale.err.toStdString();
    EXPECT_EQ(stale.out.toStdString(),
              QStringLiteral("The menu entry is removed from %1.\n").arg(m_data).toStdString());
    for (const auto& [path, bytes] : Files(m_data)) {
        EXPECT_FALSE(path.contains("tarnvale", Qt::CaseInsensitive)) << path.toStdString();
    }
}

} // namespace
} // namespace civ::test
