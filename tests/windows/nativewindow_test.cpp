// The main window's native window as the task bar, Alt+Tab and the system
// menu see it, and where a start in the program's own folder goes.

#include "app/startfolder.h"
#include "ui/testwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <windows.h>

namespace civ::test {
namespace {

struct Native {
    LONG_PTR style = 0;
    LONG_PTR exStyle = 0;
    HWND owner = nullptr;
    QString className;
};

Native NativeOf(QWidget& window) {
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    Native n;
    n.style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    n.exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    n.owner = GetWindow(hwnd, GW_OWNER);
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    n.className = QString::fromWCharArray(name);
    return n;
}

// The main window is typed a dialog only to skip Qt's graphics probe; its
// native window must be the one a plain top-level window gets.
TEST(NativeWindow, IsAPlainTopLevelWindowWithATaskBarButtonAndASystemMenu) {
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget plain(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint);
    plain.setFixedSize(w.size());
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));

    const Native main = NativeOf(w), reference = NativeOf(plain);
    EXPECT_EQ(main.style, reference.style);
    EXPECT_EQ(main.exStyle, reference.exStyle);
    EXPECT_EQ(main.className, reference.className);
    // Unowned and no tool window: a task bar button and a place in Alt+Tab.
    EXPECT_EQ(main.owner, nullptr);
    EXPECT_EQ(main.exStyle & WS_EX_TOOLWINDOW, 0);
    EXPECT_NE(main.style & WS_SYSMENU, 0);
    EXPECT_NE(main.style & WS_MINIMIZEBOX, 0);

    // The system menu's Close closes it, as the closing rules say (Qt takes
    // the close request in its own time).
    SendMessageW(reinterpret_cast<HWND>(w.winId()), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 5000));
}

TEST(StartFolder, AStartInTheProgramsFolderMovesToDocumentsAndNoOtherDoes) {
    const QString before = QDir::currentPath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    ASSERT_TRUE(QFileInfo(documents).isDir());

    ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    EXPECT_TRUE(LeaveTheProgramFolder());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(documents).canonicalFilePath());

    ASSERT_TRUE(QDir::setCurrent(before));
    EXPECT_FALSE(LeaveTheProgramFolder());
    EXPECT_EQ(QDir::currentPath(), before);
}

} // namespace
} // namespace civ::test
