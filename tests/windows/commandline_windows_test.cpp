// The program as Windows runs it: what it reads from the .exe first (the
// manifest, the icon), the command line and the standard streams (file
// names outside the ANSI code page, UTF-8 to pipes and files, characters to
// a console).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace civ::test {
namespace {

// "Zürich" (the name in the file's code page), no bonuses.
const QByteArray kZurich = QByteArray::fromHex("06000000 5A FC 72 69 63 68 00000000");
// The same name as the editor prints it: the file's single byte FC for "ü" comes out as C3 BC, and
// the line ends in CR LF.
const QByteArray kZurichText = "Z\xC3\xBCrich (100 points left)\r\n";
const QString kProgram = QStringLiteral("tarnvale-civ-editor.exe");

// Result of one run. An exitCode of -1 marks a crash; with merged output both arrays stay empty,
// because the text went to the file.
struct Outcome {
    int exitCode = -1;
    QByteArray out, err;
};

// Gives each test a folder of its own, which is also the editor's working directory, so relative
// file names on a command line resolve to what Write put there.
class WindowsCommandLine : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes `bytes` to `name` under the test's folder; the native path.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        // The name may hold a folder part, as in "Тарнвейл/Zürich.civ", which has to exist before
        // the file can be opened.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        // The file closes on return, so its buffer is written out by the time a caller starts the
        // editor.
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
            // Merging has to come along with the file: without it the error stream would stay in a
            // pipe and miss the file.
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.setStandardOutputFile(merged);
        }
        process.start(Editor(), arguments);
        EXPECT_TRUE(process.waitForStarted())
            << Editor().toStdString() << ": " << process.errorString().toStdString();
        EXPECT_TRUE(process.waitForFinished(60000));
        // A crashed process reports -1, which neither of the expected codes 0 and 1 can equal.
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
        // Output that is no valid JSON in UTF-8 gives an empty object here, and both comparisons
        // below then fail against an empty string.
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

// Checks order as well as encoding: the good file's line comes before the message for the missing
// one, and one missing file is enough for exit code 1. The message keeps the relative name as
// typed, with "ö" as C3 B6.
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
    // A process can be attached to one console at most, so the inherited one has to go before
    // AllocConsole can succeed. On failure m_out stays invalid and IsValid tells the test.
    TestConsole() {
        FreeConsole();
        if (!AllocConsole()) {
            return;
        }
        // TRUE makes the handle inheritable; without it the editor could not write to it.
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
    // A copy would close the same handle a second time.
    TestConsole(const TestConsole&) = delete;
    TestConsole& operator=(const TestConsole&) = delete;

    bool IsValid() const { return m_out != INVALID_HANDLE_VALUE; }

    // Runs the command line with both streams on the console; the exit code.
    DWORD Run(const QString& commandLine, const QString& folder) const {
        STARTUPINFOW start{};
        start.cb = sizeof start;
        // Without this flag the two handles set below are ignored.
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = m_out;
        start.hStdError = m_out;
        PROCESS_INFORMATION process{};
        // CreateProcessW may write into its command line, so it needs a buffer of its own instead
        // of a constant string.
        std::wstring line = commandLine.toStdWString();
        const std::wstring dir = QDir::toNativeSeparators(folder).toStdWString();
        // With no application name given, the program is the first token of the line; a path with
        // spaces must be quoted there.
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, dir.c_str(),
                            &start, &process)) {
            return DWORD(-1);
        }
        // After a timeout the exit code reads 259, STILL_ACTIVE, so a hanging editor fails the
        // check for 1.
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
        // One buffer serves all rows; it is as wide as the screen buffer, so a longer line of
        // output would wrap and be read as two.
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
    // Both messages have to stand on neighbouring rows; at 24 and 48 characters they fit a usual
    // console row without wrapping.
    EXPECT_TRUE(screen.contains(QStringLiteral("Zürich (100 points left)\n") + kProgram +
                                QStringLiteral(": Nö.civ: File not found.")))
        << screen.toStdString();
}

// Returns resource 1 of the given type, or an empty array when there is none. The bytes are
// copied, so the result stays valid after FreeLibrary.
QByteArray Resource(HMODULE module, LPCWSTR type) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    return QByteArray(static_cast<const char*>(LockResource(loaded)),
                      qsizetype(SizeofResource(module, found)));
}

TEST_F(WindowsCommandLine, TheExeCarriesItsManifestAndItsIconInEverySize) {
    const std::wstring exe = QDir::toNativeSeparators(Editor()).toStdWString();
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    const QByteArray manifest = Resource(module, MAKEINTRESOURCEW(24)); // RT_MANIFEST
    for (const char* part :
         {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
          "PerMonitorV2</dpiAwareness>",
          "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
          "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>", // Windows 10 and 11
          "<requestedExecutionLevel level=\"asInvoker\""}) {
        EXPECT_TRUE(manifest.contains(part)) << part;
    }

    // The icon group: a 6-byte head, then 14 bytes an image, the width first
    // (0 for 256).
    const QByteArray group = Resource(module, MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    std::vector<int> sizes;
    // Six images make 6 + 6 * 14 = 90 bytes, with entries at 6, 20, 34, 48, 62 and 76. A cut-off
    // entry at the end is not read.
    for (qsizetype at = 6; at + 14 <= group.size(); at += 14) {
        // Through unsigned char, or a width from 128 up could turn negative where char is signed.
        const int width = static_cast<unsigned char>(group[at]);
        sizes.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
    FreeLibrary(module);
}

} // namespace
} // namespace civ::test
