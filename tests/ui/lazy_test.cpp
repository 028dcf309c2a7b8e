// What the start does not need is built when first used, so the window's
// first frame waits for none of it.

#include "testwindow.h"
#include "ui/aboutbox.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

TEST(Startup, BuildsNeitherTheDialogsNorTheMenu) {
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.findChildren<CAboutBoxDlg*>().isEmpty());
    EXPECT_TRUE(w.findChildren<QFileDialog*>().isEmpty());
    EXPECT_TRUE(w.findChildren<QMenu*>().isEmpty());
}

TEST(Startup, SetsTheIconOnceTheFirstFrameIsOut) {
    QApplication::setWindowIcon(QIcon());
    TestWindow w;
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // The sizes a title bar, task bar and switcher show at 100 % to 300 %.
    EXPECT_EQ(QApplication::windowIcon().availableSizes(),
              QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}, {96, 96}}));
    EXPECT_EQ(w.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace
} // namespace civ::test
