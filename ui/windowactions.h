#pragma once

// The window's commands, each a QAction defined once with its keys; the
// keys work whether or not a menu shows them, and the context menu is built
// from the same actions. F1 and Enter are the window's key handler's.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class QAction;
class QKeyEvent;
class QListWidget;
class QUndoStack;

namespace civ {

class CTarnvaleCivilizationEditorDlg;

// The platform's undo and redo keys first, then the ones players expect
// everywhere, once each.
QList<QKeySequence> UndoKeys();
QList<QKeySequence> RedoKeys();
bool IsOneOf(const QKeyEvent* event, const QList<QKeySequence>& keys);

// A menu entry shows its text as it is: "&" is no mnemonic there.
QString MenuText(QString text);

class CWindowActions : public QObject {
    Q_OBJECT
public:
    // Buy works on `available`, Give Back on `chosen`, the rest window-wide.
    CWindowActions(CTarnvaleCivilizationEditorDlg& window, QUndoStack& history,
                   QListWidget* available, QListWidget* chosen);

    QAction* Undo() const { return m_undo; }
    QAction* Redo() const { return m_redo; }
    QAction* CopyAsText() const { return m_copyText; }
    QAction* Paste() const { return m_paste; }

    // Every action's text again, in the current language.
    void Retranslate();

signals:
    // The context menu from the keyboard: at the control being worked in,
    // or at the window's corner (Alt+Space where the window system has no
    // system menu of its own to open).
    void WindowMenuAsked();
    void SystemMenuAsked();

private:
    // The actions with the English of their texts, for Retranslate.
    std::vector<std::pair<QAction*, const char*>> m_texts;
    QUndoStack& m_history;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_copyText = nullptr;
    QAction* m_paste = nullptr;
};

} // namespace civ
