#pragma once

// The main window with its seams stood in for: message boxes are recorded
// instead of shown, the open dialog answers a prepared path, and the About
// box is counted (and, where a test asks for it, really shown).

#include "ui/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>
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
}

inline void SelectCategory(QComboBox* combo, const QString& label) {
    combo->setCurrentIndex(combo->findText(label));
}

} // namespace civ::test
