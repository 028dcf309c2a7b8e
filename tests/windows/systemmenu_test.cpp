// The About entry of the window's native system menu, on a real window.

#include "ui/testwindow.h"

#include <QTest>
#include <gtest/gtest.h>
#include <windows.h>

namespace civ::test {
namespace {

// Describes the tail of a system menu; the defaults for the last entries stay when there is no
// menu or fewer than two entries.
struct MenuEnd {
    int items = 0;
    bool separatorBeforeLast = false;
    UINT lastId = 0;
    QString lastText;
};

MenuEnd ReadSystemMenu(QWidget& window) {
    MenuEnd end;
    // FALSE asks for the window's own menu as it stands; TRUE would reset it and drop the added
    // entry.
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window.winId()), FALSE);
    if (menu == nullptr) {
        return end;
    }
    end.items = GetMenuItemCount(menu);
    if (end.items < 2) {
        return end;
    }
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    end.separatorBeforeLast =
        GetMenuItemInfoW(menu, UINT(end.items - 2), TRUE, &info) && (info.fType & MFT_SEPARATOR);
    end.lastId = GetMenuItemID(menu, end.items - 1);
    wchar_t text[128] = {};
    GetMenuStringW(menu, UINT(end.items - 1), text, 128, MF_BYPOSITION);
    end.lastText = QString::fromWCharArray(text);
    return end;
}

// Returns how many About boxes the command opened. SendMessageW comes back after the window has
// handled it, so the count is final.
int SendSysCommand(TestWindow& w, WPARAM command) {
    const int before = w.aboutBoxes;
    SendMessageW(reinterpret_cast<HWND>(w.winId()), WM_SYSCOMMAND, command, 0);
    return w.aboutBoxes - before;
}

TEST(SystemMenu, EndsWithTheAboutEntryWhichShowsTheAboutBox) {
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const MenuEnd end = ReadSystemMenu(w);
    EXPECT_TRUE(end.separatorBeforeLast);
    EXPECT_EQ(end.lastId, 16u);
    EXPECT_EQ(end.lastText, QStringLiteral("&About Tarnvale Civilization Editor..."));

    // The system may set the lowest four bits of a command.
    EXPECT_EQ(SendSysCommand(w, 16), 1);
    // 16 | 15 is 31, which is 16 again once the low four bits are dropped; 32 below is the next
    // value that stays different.
    EXPECT_EQ(SendSysCommand(w, 16 | 0xF), 1);
    // Other commands stay the system's.
    EXPECT_EQ(SendSysCommand(w, 32), 0);
    EXPECT_EQ(SendSysCommand(w, SC_RESTORE), 0);
    EXPECT_TRUE(w.isVisible());
}

TEST(SystemMenu, ANativeWindowMadeAnewGetsTheEntryOnce) {
    // destroy is protected in QWidget; the derived type opens it to the test.
    struct Window : TestWindow {
        using QWidget::destroy;
    } w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int items = ReadSystemMenu(w).items;
    const WId first = w.winId();
    w.hide();
    w.destroy(); // as a change of the window's flags can
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // An unchanged handle would mean that no new window was made and the checks below proved
    // nothing.
    ASSERT_NE(w.winId(), first);
    const MenuEnd end = ReadSystemMenu(w);
    EXPECT_EQ(end.items, items);
    EXPECT_EQ(end.lastId, 16u);
    EXPECT_EQ(SendSysCommand(w, 16), 1);
}

// Alt+Space opens the system menu on Windows, and an action with that shortcut would take the key
// away.
TEST(SystemMenu, AltSpaceIsLeftToTheSystem) {
    TestWindow w;
    for (const QAction* action : w.findChildren<QAction*>()) {
        EXPECT_FALSE(action->shortcuts().contains(QKeySequence(Qt::ALT | Qt::Key_Space)))
            << action->objectName().toStdString();
    }
}

} // namespace
} // namespace civ::test
