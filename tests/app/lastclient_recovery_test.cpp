// The last automation client leaving closes the window at once; unsaved work
// goes to the recovery file as on every other close.

#include "app/automation/autoproxy.h"
#include "civio/recovery.h"
#include "testenv.h"
#include "ui/testwindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace civ::test {
namespace {

TEST(AutomationRecovery, TheLastClientLeavingKeepsUnsavedWork) {
    QTemporaryDir state;
    const ScopedEnv stateHome("XDG_STATE_HOME", state.path().toLocal8Bit());
    for (const bool changed : {true, false}) {
        SCOPED_TRACE(changed ? "with changes" : "without changes");
        QFile::remove(RecoveryFilePath());
        CAutomationHost host(true);
        TestWindow w;
        host.SetMainWindow(&w);
        auto proxy = std::make_unique<CTarnvaleCivilizationEditorDlgAutoProxy>(host);
        if (changed) {
            Buy(w, QStringLiteral("- Tanks -"), QStringLiteral("20% Speed"));
            QTest::keyClicks(w.NameEdit(), "Held");
        }
        w.close(); // only hides while the client holds
        EXPECT_FALSE(QFile::exists(RecoveryFilePath()));

        proxy.reset();
        const auto kept = ReadRecoveryFile();
        ASSERT_EQ(kept.has_value(), changed);
        if (changed) {
            EXPECT_EQ(kept->name, "Held");
            EXPECT_EQ(kept->civ.ChosenRows(), w.Civilization().ChosenRows());
        }
    }
}

} // namespace
} // namespace civ::test
