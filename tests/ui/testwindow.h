#pragma once

// The main window with its seams stood in for: message boxes are recorded
// instead of shown, the open dialog answers a prepared path, and the About
// box is counted (and, where a test asks for it, really shown).

#include "ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace civ::test {

struct ShownMessage {
    QString text;
    QMessageBox::Icon icon;
};

class TestWindow : public CTarnvaleCivilizationEditorDlg {
public:
    std::vector<ShownMessage> messages;
    QString nextOpenPath; // empty: the user cancels the dialog
    QString askedFolder;  // the folder the open dialog started in
    int aboutBoxes = 0;
    int systemMoves = 0;
    bool showRealAboutBox = false;
    bool showRealMessages = false;
    QString nextGameFolder;   // what the game folder dialog answers; empty: cancelled
    QStringList shownFolders; // what "Show Civilizations Folder" handed the file manager
    bool fileManagerOpens = true;

    template <typename T> T* Find(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }
    QListWidget* List(const char* name) const { return Find<QListWidget>(name); }
    QComboBox* Combo() const { return Find<QComboBox>("m_comboCategory"); }
    QLineEdit* NameEdit() const { return Find<QLineEdit>("m_editCivName"); }
    QPushButton* Button(const QString& text) const {
        return findChild<QPushButton*>(QStringLiteral("button ") + text);
    }

protected:
    void ShowMessage(const QString& text, QMessageBox::Icon icon) override {
        messages.push_back({text, icon});
        if (showRealMessages) {
            CTarnvaleCivilizationEditorDlg::ShowMessage(text, icon);
        }
    }
    QString AskOpenPath(const QString& folder) override {
        askedFolder = folder;
        return nextOpenPath;
    }
    void ShowAboutBox() override {
        ++aboutBoxes;
        if (showRealAboutBox) {
            CTarnvaleCivilizationEditorDlg::ShowAboutBox();
        }
    }
    void BeginSystemMove() override { ++systemMoves; }
    QString AskGameFolder(const QString&) override { return nextGameFolder; }
    bool OpenInFileManager(const QUrl& folder) override {
        shownFolders << folder.toLocalFile();
        return fileManagerOpens;
    }
};

inline QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

// Clicks land on a list's viewport, as a user's would.
inline void ClickRow(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// A real double-click: press and release, then the second press.
inline void DoubleClickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // Or QTest would go on thinking the button held.
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

inline void SelectCategory(QComboBox* combo, const QString& label) {
    combo->setCurrentIndex(combo->findText(label));
}

// Selects a bonus of the shown category and presses ">>".
inline void Buy(TestWindow& w, const QString& category, const QString& bonus) {
    SelectCategory(w.Combo(), category);
    QListWidget* avail = w.List("m_listAvail");
    const auto found = avail->findItems(bonus, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << bonus.toStdString();
    ClickRow(avail, avail->row(found.first()));
    QTest::mouseClick(w.Button(">>"), Qt::LeftButton);
}

// Picks the context menu's Close as a user would, once the menu is open; a
// menu without it is closed, so the test fails instead of hanging.
inline void CloseFromTheContextMenu(TestWindow& w) {
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* close = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("&Close")) {
                close = action;
            }
        }
        if (close == nullptr) {
            menu->close();
            FAIL() << "the context menu has no Close";
        }
        menu->setActiveAction(close);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &event);
}

struct CloseWay {
    const char* name;
    std::function<void(TestWindow&)> close;
};

// Every way a user can close the window.
inline const std::vector<CloseWay>& CloseWays() {
    static const std::vector<CloseWay> ways = {
        {"the Exit face",
         [](TestWindow& w) {
             QTest::mouseClick(w.Button("Ok"), Qt::LeftButton);
         }},
        {"Enter in the name field",
         [](TestWindow& w) {
             QTest::keyClick(w.NameEdit(), Qt::Key_Return);
         }},
        {"Enter in a list",
         [](TestWindow& w) {
             QTest::keyClick(w.List("m_listAvail"), Qt::Key_Enter);
         }},
        {"Enter in the drop-down",
         [](TestWindow& w) {
             QTest::keyClick(w.Combo(), Qt::Key_Return);
         }},
        {"Escape",
         [](TestWindow& w) {
             QTest::keyClick(w.List("m_listChosen"), Qt::Key_Escape);
         }},
        {"a close request (Alt+F4)",
         [](TestWindow& w) {
             w.close();
         }},
        {"the context menu's Close", CloseFromTheContextMenu},
    };
    return ways;
}

} // namespace civ::test
