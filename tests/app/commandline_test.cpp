// The commands for scripts and the usage errors, run as a user's script runs
// them: the real executable, with no display at all.

#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace civ::test {
namespace {

// Little-endian 32-bit numbers around the name: length 4, the letters "Rome", 2 bonuses, then
// their ids 0x10 = 16 and 0x444 = 1092, the same ids the JSON case expects. fromHex skips the
// spaces, which just mark the fields.
const QByteArray kRome = QByteArray::fromHex("04000000 526F6D65 02000000 10000000 44040000");
// The smallest useful file: a name of length 1 and a bonus count of 0, so it prints with all 100
// points left.
const QByteArray kA = QByteArray::fromHex("01000000 41 00000000");

// What --print gives for kRome, byte for byte, and also valid input for --from-text. The two
// bonuses take 13 of the 100 points, hence 87. The labels are matched exactly when read back, so a
// change here must also agree with the JSON case.
const QByteArray kRomeText = "Rome (87 points left)\n"
                             "- Civ - General -\n"
                             "  50% Conversion Resistance\n"
                             "- Tanks -\n"
                             "  10% Armor\n";

// The second line of every English usage error, which goes to standard error with exit code 2.
const QByteArray kTry = "Try 'tarnvale-civ-editor --help' for more information.\n";

// What one run left behind. The exit code is -1 when the process did not end normally, so a crash
// cannot pass for one of the expected codes 0, 1 or 2.
struct Outcome {
    int exitCode = -1;
    QByteArray out, err;
};

// Runs the editor as a child process in a temporary folder. Google Test builds a new fixture for
// each test, so files written and locales set by one test are not seen by the next; the cases
// within one test do share the folder.
class CommandLine : public ::testing::Test {
protected:
    // Fills the folder with the inputs the cases name. A fatal failure here, also one inside
    // Write, keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        Write("Rome.civ", kRome);
        Write("A.civ", kA);
        // Six bytes are the length field and "Ro": the file promises four letters and holds two,
        // so reading stops within the name.
        Write("damaged.civ", kRome.left(6));
        // Stands for a file the user already has. Failing conversions aim at it, and its bytes are
        // compared with kA afterwards.
        Write("keep.civ", kA);
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
        Write("rome.txt", kRomeText);
        // As copied from a forum post: CRLF, no indentation, stray blanks.
        Write("forum.txt", "\xEF\xBB\xBF  Rome  (87 points left)\r\n\r\n- Tanks -\r\n"
                           "10% Armor \r\n - Civ - General -\r\n\t50% Conversion Resistance\r\n");
        Write("typo.txt", "Rome\n- Tanks -\n  10% Armor\n  10% Armr\n- Civ - General -\n"
                          "  50% Conversion Resistance\n");
        Write("chat.txt", "see you at eight\n");
        // The colon is the one fault in this text: the name is short enough and the header is well
        // formed.
        Write("badname.txt", "Ro:me (100 points left)\n");
        // The name is 23 characters long, one more than the limit of 22, so this checks the
        // boundary itself.
        Write("longname.txt", "Twenty-three characters (100 points left)\n");
    }

    // ASSERT needs a function returning void, and on failure it leaves this helper, not the
    // caller.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray Read(const QString& name) const {
        QFile file(m_dir.filePath(name));
        // A marker instead of empty bytes, so a comparison tells a file that was never written
        // from one written empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    Outcome Start(const QStringList& arguments, const QByteArray& input = {}) const {
        return Run(QStringLiteral(CIV_EDITOR_EXE), arguments, input);
    }
    // A shell line with the editor as "$0", for arguments that are bytes
    // rather than text.
    Outcome StartInShell(const QString& line) const {
        // With -c, the shell takes the argument after the line as $0. QProcess arguments are
        // QStrings and could not carry a byte such as 0xFF unchanged; the shell's printf makes it
        // inside the child.
        return Run(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), line, QStringLiteral(CIV_EDITOR_EXE)});
    }

    // Sets up the environment, feeds the input, waits for the end and collects both outputs. Start
    // and StartInShell both come through here, so they run under the same conditions.
    Outcome Run(const QString& program, const QStringList& arguments,
                const QByteArray& input = {}) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these the child has no display to find and no platform chosen for it, so a
        // command that tried to open a window would fail here even on a developer's desktop.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            env.remove(QString::fromLatin1(name));
        }
        env.insert("LC_ALL", "C"); // the system's reasons in English
        // LANGUAGE can choose the translation by itself, so one inherited from the developer's
        // shell must not reach the child.
        env.remove("LANGUAGE");
        // The player's settings (a chosen language) are not the tests'.
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
        // Applied last, so a test's values win over the defaults above. Removing differs from
        // setting to empty: a test that wants LANG to count lists LC_ALL with an empty value,
        // since LC_ALL would override it.
        for (const auto& [name, value] : m_locale) {
            if (value.isEmpty()) {
                env.remove(name);
            } else {
                env.insert(name, value);
            }
        }
        process.setProcessEnvironment(env);
        // Lets the cases use bare file names, which the messages then repeat, so no temporary path
        // appears in the expected texts.
        process.setWorkingDirectory(m_dir.path());
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        // Sends end of file even when there is no input. Without it, a run reading "-" would wait
        // for more until the time limit.
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        // The exit code has a meaning only after a normal exit; for a crash, -1 takes its place.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    TemporaryFolder m_dir; // some cases name files with bytes that are no UTF-8
    // The locale's variables of the next runs, over LC_ALL=C; empty removes.
    std::vector<std::pair<QString, QString>> m_locale;
};

TEST_F(CommandLine, AnswersWithoutADisplay) {
    // One command line with its standard input and all it must answer. Both outputs are compared
    // whole, so an extra warning from the program fails the case too.
    struct Case {
        QStringList arguments;
        QByteArray input;
        int exitCode;
        QByteArray out, err;
    };
    // The prefix of each message on standard error, kept apart from the texts so that the rows
    // stay readable.
    const QByteArray e = "tarnvale-civ-editor: ";
    // The rows run in order in one folder. Exit code 0 means done, 1 that a file or text failed, 2
    // a usage error. Successful conversions write out1 to out4, failing ones aim at keep.civ or
    // the folder, and usage errors that name an output use x.civ; the checks after the loop rely
    // on this division.
    const std::vector<Case> cases = {
        {{"--print", "Rome.civ", "A.civ"}, {}, 0, kRomeText + "\nA (100 points left)\n", ""},
        // A damaged file is named; the others still print.
        {{"--print", "Rome.civ", "damaged.civ", "missing.civ", "folder", "A.civ"},
         {},
         1,
         kRomeText + "\nA (100 points left)\n",
         e + "damaged.civ: not a Civilization file: it ends within the name.\n" + e +
             "missing.civ: No such file or directory.\n" + e +
             "folder: It is a folder, not a file.\n"},
        {{"--json", "Rome.civ", "damaged.civ", "A.civ"},
         {},
         1,
         R"({"bonuses":[{"category":"- Civ - General -","id":16,"label":"50% Conversion )"
         R"(Resistance"},{"category":"- Tanks -","id":1092,"label":"10% Armor"}],)"
         R"("file":"Rome.civ","name":"Rome","pointsLeft":87})"
         "\n"
         R"({"bonuses":[],"file":"A.civ","name":"A","pointsLeft":100})"
         "\n",
         e + "damaged.civ: not a Civilization file: it ends within the name.\n"},
        {{"--print", "--json", "A.civ"},
         {},
         0,
         R"({"bonuses":[],"file":"A.civ","name":"A","pointsLeft":100})"
         "\n",
         ""},
        {{"--from-text", "rome.txt", "--output", "out1.civ"}, {}, 0, "", ""},
        {{"--from-text", "forum.txt", "--output", "out2.civ"}, {}, 0, "", ""},
        {{"--from-text", "-", "--output", "out3.civ"}, kRomeText, 0, "", ""},
        {{"--from-text", "typo.txt", "--output", "keep.civ"},
         {},
         1,
         "",
         e + "typo.txt:4: not recognised: 10% Armr\n" + e +
             "keep.civ: not written, since some lines were not recognised (--lenient writes the "
             "rest).\n"},
        {{"--lenient", "--from-text", "typo.txt", "--output", "out4.civ"},
         {},
         0,
         "",
         e + "typo.txt:4: not recognised: 10% Armr\n"},
        {{"--from-text", "chat.txt", "--output", "keep.civ"},
         {},
         1,
         "",
         e + "chat.txt: nothing in it was recognised as a civilization; nothing was written.\n"},
        {{"--from-text", "-", "--output", "keep.civ"},
         {},
         1,
         "",
         e + "standard input: nothing in it was recognised as a civilization; nothing was "
             "written.\n"},
        {{"--from-text", "badname.txt", "--output", "keep.civ"},
         {},
         1,
         "",
         e + "badname.txt: A Civilization name cannot contain the character \":\".\n"},
        {{"--from-text", "longname.txt", "--output", "keep.civ"},
         {},
         1,
         "",
         e + "longname.txt: the name \"Twenty-three characters\" is longer than 22 "
             "characters.\n"},
        {{"--from-text", "missing.txt", "--output", "keep.civ"},
         {},
         1,
         "",
         e + "missing.txt: No such file or directory.\n"},
        {{"--from-text", "rome.txt", "--output", "folder"},
         {},
         1,
         "",
         e + "folder: could not be saved: Filename refers to a directory\n"},
        // Usage errors, each before any display is opened.
        {{"--bogus"}, {}, 2, "", e + "unknown option '--bogus'\n" + kTry},
        {{"-bogus", "Rome.civ"}, {}, 2, "", e + "unknown option '-bogus'\n" + kTry},
        {{"--print", "--bogus=1", "Rome.civ"}, {}, 2, "", e + "unknown option '--bogus'\n" + kTry},
        {{"Rome.civ", "A.civ"}, {}, 2, "", e + "only one file can be opened at a time\n" + kTry},
        {{"--print"}, {}, 2, "", e + "'--print' needs at least one file\n" + kTry},
        {{"--json"}, {}, 2, "", e + "'--json' needs at least one file\n" + kTry},
        {{"--from-text"}, {}, 2, "", e + "option '--from-text' requires an argument\n" + kTry},
        {{"--from-text", "rome.txt"},
         {},
         2,
         "",
         e + "'--from-text' needs '--output FILE'\n" + kTry},
        {{"--from-text", "rome.txt", "--output"},
         {},
         2,
         "",
         e + "option '--output' requires an argument\n" + kTry},
        {{"--output", "x.civ", "Rome.civ"},
         {},
         2,
         "",
         e + "'--output' goes with '--from-text'\n" + kTry},
        {{"--lenient"}, {}, 2, "", e + "'--lenient' goes with '--from-text'\n" + kTry},
        {{"--print", "--from-text", "rome.txt", "--output", "x.civ"},
         {},
         2,
         "",
         e + "'--from-text' cannot be used with '--print'\n" + kTry},
        {{"--from-text", "rome.txt", "--output", "x.civ", "Rome.civ"},
         {},
         2,
         "",
         e + "unexpected argument 'Rome.civ'\n" + kTry},
        {{"--print=yes", "Rome.civ"}, {}, 2, "", e + "unexpected value after '--print'\n" + kTry},
        {{"--install-desktop-entry", "Rome.civ"},
         {},
         2,
         "",
         e + "'--install-desktop-entry' takes no other options or files\n" + kTry},
        {{"--uninstall-desktop-entry", "--print", "A.civ"},
         {},
         2,
         "",
         e + "'--uninstall-desktop-entry' takes no other options or files\n" + kTry},
        // Qt's own options are no usage error.
        {{"-platform", "offscreen", "--print", "A.civ"}, {}, 0, "A (100 points left)\n", ""},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the others; the joined arguments
    // tell which row failed.
    for (const Case& c : cases) {
        const Outcome run = Start(c.arguments, c.input);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what;
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(run.out.toStdString(), c.out.toStdString()) << what;
        EXPECT_EQ(run.err.toStdString(), c.err.toStdString()) << what;
    }
    // The byte-exact Rome file, from the text, a forum post and standard input.
    for (const char* written : {"out1.civ", "out2.civ", "out3.civ"}) {
        // forum.txt lists Tanks before Civ, yet the file must hold id 16 before 1092: the order of
        // the text does not carry over into the bytes.
        EXPECT_EQ(Read(written), kRome) << written;
    }
    EXPECT_EQ(Read("out4.civ"), kRome); // the rest of the text, when lenient
    EXPECT_EQ(Read("keep.civ"), kA);    // no failure touched the old file
    // The usage errors above named x.civ as output, some with a valid rome.txt to read, so its
    // absence shows that they stopped before converting.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("x.civ")));
    // The atomic write leaves no temporary file behind.
    const QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
    for (const QString& name : left) {
        // A leftover with anything added after ".civ" would fail here. The subfolder is not
        // listed, since only files are asked for.
        EXPECT_TRUE(name.endsWith(".civ") || name.endsWith(".txt")) << name.toStdString();
    }
}

// What is not a regular file is never replaced by --output, standard output
// takes "-", and the controls in a name or a file name reach no terminal.
#ifndef _WIN32
TEST_F(CommandLine, NeverReplacesWhatIsNotAFileAndShowsControls) {
    const QByteArray e = "tarnvale-civ-editor: ";
    // A pipe with no reader: opening it for writing would block, so the program must look at what
    // the path is before it opens it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir.filePath("pipe")).constData(), 0600), 0);
    // The && keeps mknod from being tried without root, and a mknod that fails, as in a restricted
    // container, also just drops the row. On Linux the numbers 1 and 3 name the null device.
    const bool device =
        ::geteuid() == 0 &&
        ::mknod(QFile::encodeName(m_dir.filePath("null")).constData(), S_IFCHR | 0600,
                makedev(1, 3)) == 0; // as root only; the row is left out otherwise
    // The length 7 counts ESC, the four characters "[31m", BEL and the byte 0x90; the last four
    // bytes say there are no bonuses. The zeros come through fromHex because a plain literal would
    // end at the first of them.
    Write("esc.civ",
          QByteArray::fromHex("07000000") + "\x1B[31m\a\x90" + QByteArray::fromHex("00000000"));
    const QByteArray notAFile =
        ": could not be saved: it is not a regular file ('--output -' writes to standard "
        "output)\n";
    struct Case {
        QStringList arguments;
        int exitCode;
        QByteArray out, err;
    };
    std::vector<Case> cases = {
        {{"--from-text", "rome.txt", "--output", "pipe"}, 1, "", e + "pipe" + notAFile},
        // Standard output is a pipe here.
        {{"--from-text", "rome.txt", "--output", "/dev/stdout"},
         1,
         "",
         e + "/dev/stdout" + notAFile},
        {{"--from-text", "rome.txt", "--output", "-"}, 0, kRome, ""},
        {{"--print", "esc.civ"}, 0, "<U+001B>[31m<U+0007><U+0090> (100 points left)\n", ""},
        {{"--json", "esc.civ"},
         0,
         R"({"bonuses":[],"file":"esc.civ","name":"\u001b[31m\u0007)"
         "\xC2\x90"
         R"(","pointsLeft":100})"
         "\n",
         ""},
        {{"--print", "\x1B]0;owned\a.civ"},
         1,
         "",
         e + "<U+001B>]0;owned<U+0007>.civ: No such file or directory.\n"},
    };
    if (device) {
        cases.push_back(
            {{"--from-text", "rome.txt", "--output", "null"}, 1, "", e + "null" + notAFile});
    }
    for (const Case& c : cases) {
        const Outcome run = Start(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what;
        // The row with "-" expects kRome, which has zero bytes in it; toStdString keeps the full
        // length, so the bytes after the first zero are compared too.
        EXPECT_EQ(run.out.toStdString(), c.out.toStdString()) << what;
        EXPECT_EQ(run.err.toStdString(), c.err.toStdString()) << what;
    }
    struct stat st {};
    // lstat looks at the entry itself and follows no link. A save that renamed a new file over the
    // pipe would leave a regular file here, even if the message had been right.
    ASSERT_EQ(::lstat(QFile::encodeName(m_dir.filePath("pipe")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    if (device) {
        ASSERT_EQ(::lstat(QFile::encodeName(m_dir.filePath("null")).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
}

// Bytes that are no UTF-8 reach the program as U+FFFD: such a name would be
// another file's, so it is refused as the window refuses it.
TEST_F(CommandLine, RefusesFileNamesThatAreNotText) {
    // Each of the two bytes 0xFF and 0xFE turns into one U+FFFD, which is EF BF BD in UTF-8, so
    // the message shows two of them.
    const QByteArray refused = "tarnvale-civ-editor: \xEF\xBF\xBD\xEF\xBF\xBD.civ: its name is "
                               "not valid text in the system's encoding.\n";
    // The name is refused in each role it can have: output, file to print, file for JSON and text
    // to read. In printf, \377 and \376 are the octal forms of 0xFF and 0xFE.
    const struct {
        QString line;
        QByteArray err;
    } cases[] = {
        {R"sh("$0" --from-text rome.txt --output "$(printf 'o\377.civ')")sh",
         "tarnvale-civ-editor: o\xEF\xBF\xBD.civ: its name is not valid text in the system's "
         "encoding.\n"},
        {R"sh("$0" --print "$(printf '\377\376.civ')")sh", refused},
        {R"sh("$0" --json "$(printf '\377\376.civ')")sh", refused},
        {R"sh("$0" --from-text "$(printf '\377\376.civ')" --output x.civ)sh", refused},
    };
    // A file with exactly these bytes in its name does exist, so the refusal is about the name and
    // not about a missing file.
    ASSERT_EQ(StartInShell(R"sh(cp rome.txt "$(printf '\377\376.civ')")sh").exitCode, 0);
    // Taken after the copy, so that the copy itself does not count as a change.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    for (const auto& c : cases) {
        const Outcome run = StartInShell(c.line);
        // The editor is the last command of the line, so the shell's exit code is the editor's.
        EXPECT_EQ(run.exitCode, 1) << c.line.toStdString();
        EXPECT_EQ(run.out.toStdString(), "") << c.line.toStdString();
        EXPECT_EQ(run.err.toStdString(), c.err.toStdString()) << c.line.toStdString();
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), before); // nothing written
}
#endif

TEST_F(CommandLine, PrintsWhatItWritesBack) {
    // A script's round trip: print a file, write the text back, compare.
    const Outcome printed = Start({"--print", "Rome.civ"});
    // Stops here on failure, since an empty text would make the second run fail for a misleading
    // reason.
    ASSERT_EQ(printed.exitCode, 0);
    // The output goes in as raw bytes, with no conversion in between that could mend a difference.
    const Outcome written = Start({"--from-text", "-", "--output", "again.civ"}, printed.out);
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_EQ(Read("again.civ"), kRome);
}

// The system's language: German from LANG or LANGUAGE, Russian, and the C
// locale's English. Human texts follow it; the JSON and the file bytes never.
TEST_F(CommandLine, AnswersInThePlayersLanguageButNotItsData) {
    // The same civilization as rome.txt, with the header as a German player's --print writes it.
    // The bonus lines stay English, as they do in each language tested here.
    Write("de.txt", "Rome (87 Punkte übrig)\n- Civ - General -\n  50% Conversion Resistance\n"
                    "- Tanks -\n  10% Armor\n");
    // Both reference runs use the C locale, as m_locale is still empty; the loop compares the
    // other locales with them.
    const Outcome json = Start({"--json", "Rome.civ", "A.civ"});
    ASSERT_EQ(json.exitCode, 0);
    const Outcome written = Start({"--from-text", "rome.txt", "--output", "-"});
    ASSERT_EQ(written.exitCode, 0);
    // Each row chooses the language by another variable. Those relying on a weaker one than LC_ALL
    // remove it first; the Chinese row sets LC_ALL itself. In the LANGUAGE row, German must win
    // although LANG says English.
    const struct {
        const char* what;
        std::vector<std::pair<QString, QString>> locale;
        QByteArray header;
    } cases[] = {
        {"C", {}, "Rome (87 points left)\n"},
        {"LANG", {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "Rome (87 Punkte übrig)\n"},
        {"LANGUAGE",
         {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:en"}},
         "Rome (87 Punkte übrig)\n"},
        {"LC_MESSAGES",
         {{"LC_ALL", ""}, {"LC_MESSAGES", "ru_RU.UTF-8"}},
         "Rome (осталось 87 очков)\n"},
        {"Chinese", {{"LC_ALL", "zh_CN.UTF-8"}}, "Rome (剩余 87 点)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the whole list, so nothing of the row before remains.
        m_locale = c.locale;
        EXPECT_EQ(Start({"--json", "Rome.civ", "A.civ"}).out, json.out);
        EXPECT_EQ(Start({"--from-text", "rome.txt", "--output", "-"}).out, written.out);
        // A text of another language reads the same.
        const Outcome german = Start({"--from-text", "de.txt", "--output", "-"});
        EXPECT_EQ(german.exitCode, 0) << german.err.constData();
        EXPECT_EQ(german.out, written.out);
        const Outcome printed = Start({"--print", "Rome.civ"});
        // Swaps the first line of kRomeText for the row's header: indexOf finds the first line end
        // and + 1 steps past it. The rest must be unchanged in each language.
        EXPECT_EQ(printed.out, c.header + kRomeText.mid(kRomeText.indexOf('\n') + 1));
    }
}

// --help and the usage errors are German for a German player, Qt's own
// parts of the help too.
TEST_F(CommandLine, HelpsInThePlayersLanguage) {
    // LC_ALL has to go, or the C that Run sets would override LANG.
    m_locale = {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}};
    const Outcome help = Start({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Looks for the one sentence of the editor's own, with the blank line after it, so the option
    // list can grow without a change here.
    EXPECT_TRUE(help.out.contains(
        "Eine Tarnvale-Zivilisation zusammenstellen und als .civ-Datei speichern.\n\n"))
        << help.out.constData();
    EXPECT_TRUE(help.out.contains("Optionen:")) << help.out.constData(); // Qt's
    const Outcome wrong = Start({"--bogus"});
    EXPECT_EQ(wrong.exitCode, 2);
    // The program's name, the option as typed and the exit code 2 stay as in English; the
    // sentences around them, with the hint that kTry holds in English, are translated.
    EXPECT_EQ(wrong.err, "tarnvale-civ-editor: unbekannte Option '--bogus'\n"
                         "Mehr dazu mit 'tarnvale-civ-editor --help'.\n");
}

} // namespace
} // namespace civ::test
