// The command line and the standard streams as Windows has them: file names
// outside the ANSI code page, UTF-8 to pipes and files, characters to a
// console.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace civ::test {
namespace {

// "Zürich" (the name in the file's code page), no bonuses.
const QByteArray kZurich = QByteArray::fromHex("06000000 5A FC 72 69 63 68 00000000");
const QByteArray kZurichText = "Z\xC3\xBCrich (100 points left)\r\n";
const QString kProgram = QStringLiteral("tarnvale-civ-editor.exe");

struct Outcome {
    int exitCode = -1;
    QByteArray out, err;
};

class WindowsCommandLine : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes `bytes` to `name` under the test's folder; the native path.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return QDir::toNativeSeparators(path);
    }
    QString Path(const QString& name) const {
        return QDir::toNativeSeparators(m_dir.filePath(name));
    }

    static QString Editor() {
        return QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(CIV_EDITOR_EXE));
    }

    // Runs the editor; `merged` sends both streams into that file instead.
    Outcome Run(const QStringList& arguments, const QString& merged = {}) const {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        if (!merged.isEmpty()) {
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.setStandardOutputFile(merged);
        }
        process.start(Editor(), arguments);
        EXPECT_TRUE(process.waitForStarted())
            << Editor().toStdString() << ": " << process.errorString().toStdString();
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QTemporaryDir m_dir;
};

TEST_F(WindowsCommandLine, FilesInFoldersOutsideTheAnsiCodePagePrint) {
    for (const QString& folder : {QStringLiteral("Тарнвейл"), QStringLiteral("タルンヴェイル")}) {
        SCOPED_TRACE(folder.toStdString());
        const QString civ = Write(folder + QStringLiteral("/Zürich.civ"), kZurich);

        Outcome o = Run({QStringLiteral("--print"), civ});
        EXPECT_EQ(o.exitCode, 0) << o.err.toStdString();
        EXPECT_EQ(o.out, kZurichText);

        o = Run({QStringLiteral("--json"), civ});
        EXPECT_EQ(o.exitCode, 0) << o.err.toStdString();
        const QJsonObject line = QJsonDocument::fromJson(o.out).object();
        EXPECT_EQ(line.value(QStringLiteral("file")).toString(), civ);
        EXPECT_EQ(line.value(QStringLiteral("name")).toString(), QStringLiteral("Zürich"));

        // The reason names the file as it is, in UTF-8.
        const QString missing = Path(folder + QStringLiteral("/missing.civ"));
        o = Run({QStringLiteral("--print"), missing});
        EXPECT_EQ(o.exitCode, 1);
        EXPECT_EQ(o.err, (kProgram + QStringLiteral(": ") + missing +
                          QStringLiteral(": File not found.\r\n"))
                             .toUtf8());
    }
}

TEST_F(WindowsCommandLine, SlashQuestionMarkAnswersAsHelpDoes) {
    const Outcome help = Run({QStringLiteral("--help")});
    const Outcome asked = Run({QStringLiteral("/?")});
    EXPECT_EQ(asked.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: "));
    EXPECT_EQ(asked.out, help.out);
    EXPECT_EQ(asked.err, QByteArray());
}

TEST_F(WindowsCommandLine, OneFileTakesBothStreamsInUtf8) {
    Write(QStringLiteral("Zürich.civ"), kZurich);
    const QString both = m_dir.filePath(QStringLiteral("both.txt"));
    EXPECT_EQ(
        Run({QStringLiteral("--print"), QStringLiteral("Zürich.civ"), QStringLiteral("Nö.civ")},
            both)
            .exitCode,
        1);
    QFile file(both);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              kZurichText + kProgram.toUtf8() + ": N\xC3\xB6.civ: File not found.\r\n");
}

// A console of the test's own, which the editor writes into; what it shows
// is read back from its screen.
class TestConsole {
public:
    TestConsole() {
        FreeConsole();
        if (!AllocConsole()) {
            return;
        }
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        m_out =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    }
    ~TestConsole() {
        if (m_out != INVALID_HANDLE_VALUE) {
            CloseHandle(m_out);
        }
        FreeConsole();
    }
    TestConsole(const TestConsole&) = delete;
    TestConsole& operator=(const TestConsole&) = delete;

    bool IsValid() const { return m_out != INVALID_HANDLE_VALUE; }

    // Runs the command line with both streams on the console; the exit code.
    DWORD Run(const QString& commandLine, const QString& folder) const {
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = m_out;
        start.hStdError = m_out;
        PROCESS_INFORMATION process{};
        std::wstring line = commandLine.toStdWString();
        const std::wstring dir = QDir::toNativeSeparators(folder).toStdWString();
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, dir.c_str(),
                            &start, &process)) {
            return DWORD(-1);
        }
        WaitForSingleObject(process.hProcess, 60000);
        DWORD code = DWORD(-1);
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return code;
    }

    // The screen's text, its lines joined by "\n" and their right ends trimmed.
    QString Screen() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!GetConsoleScreenBufferInfo(m_out, &info)) {
            return {};
        }
        QStringList lines;
        std::wstring row(std::size_t(info.dwSize.X), L' ');
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            DWORD read = 0;
            ReadConsoleOutputCharacterW(m_out, row.data(), DWORD(row.size()), COORD{0, y}, &read);
            lines << QString::fromWCharArray(row.data(), int(read)).trimmed();
        }
        return lines.join(QLatin1Char('\n'));
    }

private:
    HANDLE m_out = INVALID_HANDLE_VALUE;
};

TEST_F(WindowsCommandLine, AConsoleShowsTheCharactersWhateverItsCodePage) {
    Write(QStringLiteral("Zürich.civ"), kZurich);
    TestConsole console;
    ASSERT_TRUE(console.IsValid());
    // A code page without "ü" (Cyrillic DOS): no bytes could show it.
    SetConsoleOutputCP(866);
    const DWORD code = console.Run(
        QStringLiteral("\"%1\" --print Zürich.civ Nö.civ").arg(QDir::toNativeSeparators(Editor())),
        m_dir.path());
    EXPECT_EQ(code, 1u);
    const QString screen = console.Screen();
    EXPECT_TRUE(screen.contains(QStringLiteral("Zürich (100 points left)\n") + kProgram +
                                QStringLiteral(": Nö.civ: File not found.")))
        << screen.toStdString();
}

} // namespace
} // namespace civ::test
