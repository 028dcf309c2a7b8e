// What Qt takes from the desktop for its menus, message boxes and tooltips:
// a font that is really there, never Qt's last resort, and text that reads.

#include "ui/dialogstyle.h"
#include "ui/imagemeasure.h"
#include "ui/tooltiptext.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// On Windows the desktop's own font; under the tests' Wine, Wine's Tahoma.
// Fails when the prefix lacks Wine's fonts, whose screenshots and tests
// would then show a look no Windows has.
TEST(DesktopLook, MenusMessageBoxesAndTooltipsDrawInTheFontTheDesktopNames) {
    for (const char* className : {"QMenu", "QMessageBox", "QTipLabel"}) {
        const QFont font = QApplication::font(className);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), font.family().toStdString()) << className;
    }
}

// The names Windows maps to Tahoma, which a Wine without its fonts gives
// as its desktop font.
TEST(DesktopLook, TheDialogFontNamesFallToASans) {
    StandInForTheSystemDialogFont();
    const QStringList standIns = SystemDialogFontStandIns();
    for (const QString& name : {QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2")}) {
        const QString family = QFontInfo(QFont(name)).family();
        EXPECT_TRUE(family == name || standIns.contains(family))
            << name.toStdString() << " -> " << family.toStdString();
    }
}

// Measured on the tooltip as painted: Wine's light style colours its text
// #A6A6A6 on white.
TEST(DesktopLook, TooltipTextReadsOnItsGround) {
    KeepToolTipsReadable();
    QWidget w;
    w.resize(200, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QToolTip::showText(w.mapToGlobal(QPoint(10, 10)),
                       QStringLiteral("Files are saved in Documents"), &w);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            tip = top;
        }
    }
    ASSERT_NE(tip, nullptr);
    const QImage img = tip->grab().toImage();
    // Inside the frame.
    const QRect area = img.rect().adjusted(2, 2, -2, -2);
    const QColor ground = Background(img, area);
    const QColor ink = StrongestInk(img, area, ground);
    EXPECT_GE(Contrast(ink, ground), 4.5)
        << qPrintable(ink.name()) << " on " << qPrintable(ground.name());
    QToolTip::hideText();
}

} // namespace
} // namespace civ::test
