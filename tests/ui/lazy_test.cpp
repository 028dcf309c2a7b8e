// What the start does not need is built when first used, so the window's
// first frame waits for none of it.

#include "testwindow.h"
#include "ui/aboutbox.h"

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

} // namespace
} // namespace civ::test
