// The fonts Qt takes from the desktop for its menus, message boxes and
// tooltips: a font that is really there, never Qt's last resort.

#include "qtprint.h"
#include "ui/dialogstyle.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// On Windows the desktop's own font; under the tests' Wine, Wine's Tahoma.
// Fails when the prefix lacks Wine's fonts, whose screenshots and tests
// would then show a look no Windows has.
TEST(SystemFont, MenusMessageBoxesAndTooltipsDrawInTheFontTheDesktopNames) {
    for (const char* className : {"QMenu", "QMessageBox", "QTipLabel"}) {
        const QFont font = QApplication::font(className);
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << className;
    }
}

// The names Windows maps to Tahoma, which a Wine without its fonts gives
// as its desktop font.
TEST(SystemFont, TheDialogFontNamesFallToASans) {
    StandInForTheSystemDialogFont();
    const QStringList standIns = SystemDialogFontStandIns();
    for (const QString& name : {QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2")}) {
        const QString family = QFontInfo(QFont(name)).family();
        EXPECT_TRUE(family == name || standIns.contains(family))
            << name.toStdString() << " -> " << family.toStdString();
    }
}

} // namespace
} // namespace civ::test
