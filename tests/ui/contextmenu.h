#pragma once

// Reading the window's context menu as a user sees it, and picking from it.

#include "testwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace civ::test {

struct MenuEntry {
    QString text; // as shown, without the mnemonic's "&"; "-" for a separator
    bool enabled = false;
    QKeySequence shortcut;

    bool operator==(const MenuEntry&) const = default;
};

struct OpenedMenu {
    bool opened = false;
    bool windowMenu = false; // the window's own, not a control's
    std::vector<MenuEntry> entries;

    // The entry with that text, or null.
    const MenuEntry* Find(const QString& text) const {
        for (const MenuEntry& e : entries) {
            if (e.text == text) {
                return &e;
            }
        }
        return nullptr;
    }
};

// An entry's text as the user sees it: "&&" shows as "&", a lone "&" marks
// the underlined letter.
inline QString Shown(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

inline void OpenByRightClick(TestWindow& w) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &event);
}

// Opens the menu with `open`, reads it, then picks the entry with the text
// `pick` (or closes the menu when there is none).
inline OpenedMenu ReadContextMenu(TestWindow& w, const QString& pick = {},
                                  const std::function<void(TestWindow&)>& open = OpenByRightClick) {
    auto result = std::make_shared<OpenedMenu>();
    QTimer::singleShot(0, [result, pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        result->opened = true;
        result->windowMenu = menu->objectName() == QStringLiteral("systemMenu");
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            result->entries.push_back(
                {action->isSeparator() ? QStringLiteral("-") : Shown(action->text()),
                 action->isEnabled(), action->shortcut()});
            if (!pick.isEmpty() && Shown(action->text()) == pick) {
                chosen = action;
            }
        }
        if (chosen == nullptr) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QWidget* focus = QApplication::focusWidget();
    open(w);
    QCoreApplication::processEvents(); // a menu that never opened: the timer goes now
    // The offscreen platform gives the activation back to no window once a
    // popup closes; a desktop gives it back to the window.
    if (w.isVisible() && QApplication::activeWindow() == nullptr) {
        w.activateWindow();
        if (QTest::qWaitForWindowActive(&w) && focus != nullptr) {
            focus->setFocus();
        }
    }
    return *result;
}

// The window shown and active, as for a user at the keyboard: the window's
// own keys answer only then.
inline bool ShowActive(TestWindow& w) {
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

} // namespace civ::test
