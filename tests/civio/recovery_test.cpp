// The recovery file's form and place; the window's use of it is tested with
// the window.

#include "civio/recovery.h"
#include "qtprint.h"
#include "testenv.h"

#include <gtest/gtest.h>

namespace civ::test {
namespace {

// A round trip with names that hold a percent sign, line breaks, letters outside Latin-1 or
// nothing: text that a form built on lines or on % escapes could mix up with its own marks.
TEST(RecoveryFile, KeepsNamesAndRowsWhole) {
    CCivilization civ;
    civ.Add("- Civ - Economy -", "20% Hunting & Foraging");
    civ.Add("- Tanks -", "20% Speed");
    for (const QString& name : {QStringLiteral("Rome"), QStringLiteral("50% off\nend\n"),
                                QStringLiteral("Ĉu ĝi? 100%"), QString()}) {
        const auto back = DecodeRecovery(EncodeRecovery(name, civ));
        ASSERT_TRUE(back.has_value()) << name.toStdString();
        // In Qt a null QString equals an empty one, so the last name only has to come back empty.
        EXPECT_EQ(back->name, name);
        EXPECT_EQ(back->civ.ChosenRows(), civ.ChosenRows());
        EXPECT_EQ(back->civ.Points(), civ.Points());
    }
}

#ifdef _WIN32
// Windows has no XDG folders: the file lives in the user's local
// application data, whatever they say.
TEST(RecoveryFile, LivesInTheLocalApplicationData) {
    const ScopedEnv state("XDG_STATE_HOME", "C:/somewhere/state");
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    ASSERT_FALSE(local.isEmpty());
    // Both sides are lowered because Windows paths are commonly matched without regard to case, so
    // a different spelling still names the same file.
    EXPECT_EQ(RecoveryFilePath().toLower(),
              (local + QLatin1Char('/') + QCoreApplication::applicationName() +
               QStringLiteral("/unsaved-civilization"))
                  .toLower());
}
#else
TEST(RecoveryFile, LivesInTheStateFolderAndNowhereWithoutAHome) {
    {
        // The braces end each ScopedEnv before the next one sets the same variable.
        const ScopedEnv state("XDG_STATE_HOME", "/somewhere/state");
        EXPECT_EQ(RecoveryFilePath(), "/somewhere/state/" + QCoreApplication::applicationName() +
                                          "/unsaved-civilization");
    }
    {
        // A relative value counts as unset, so the path falls back to .local/state below HOME.
        const ScopedEnv state("XDG_STATE_HOME", "relative/is/ignored");
        const ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(RecoveryFilePath(), "/home/player/.local/state/" +
                                          QCoreApplication::applicationName() +
                                          "/unsaved-civilization");
    }
    const ScopedEnv state("XDG_STATE_HOME", QByteArray());
    const ScopedEnv home("HOME", QByteArray());
    // With neither variable giving a folder, the answer is an empty path instead of one relative
    // to the working folder.
    EXPECT_EQ(RecoveryFilePath(), QString());
}
#endif

} // namespace
} // namespace civ::test
