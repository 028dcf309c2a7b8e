// The window's commands: each defined once, with its keys, and the context
// menu built from them.

#include "civio/pathtext.h"
#include "civio/recovery.h"
#include "ui/aboutbox.h"
#include "ui/appidentity.h"
#include "ui/mainwindow.h"
#include "ui/systemmenu.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QUndoStack>
#include <QWindow>
#include <functional>

namespace civ {

namespace {

QList<QKeySequence> WithKeys(QKeySequence::StandardKey standard, QList<QKeySequence> extra) {
    // The platform's own keys first (the menu shows the first), then the ones
    // players expect everywhere, once each.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : extra) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

QList<QKeySequence> UndoKeys() {
    return WithKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
}

QList<QKeySequence> RedoKeys() {
    return WithKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                         QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

bool IsOneOf(const QKeyEvent* event, const QList<QKeySequence>& keys) {
    const QKeySequence pressed(event->keyCombination().key() |
                               (event->modifiers() & ~Qt::KeypadModifier));
    return keys.contains(pressed);
}

// The name field keeps the undo and redo keys for its own typing, as every
// editor's field does, whatever keys the platform's field knows itself; a
// context menu asked for from the keyboard is the window's.
class CNameFieldKeys : public QObject {
public:
    CNameFieldKeys(QLineEdit* field, std::function<void()> showWindowMenu)
        : QObject(field), m_field(field), m_showWindowMenu(std::move(showWindowMenu)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_field) {
            return false;
        }
        if (event->type() == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
            // The Menu key (some platforms send it as this event ahead of the
            // key itself) and a screen reader's request: the window's menu,
            // as everywhere else; a right-click keeps the field's own.
            m_showWindowMenu();
            return true;
        }
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = IsOneOf(key, UndoKeys());
        const bool redo = !undo && IsOneOf(key, RedoKeys());
        if (!undo && !redo) {
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // not the window's history
            return true;
        }
        if (undo) {
            m_field->undo();
        } else {
            m_field->redo();
        }
        return true;
    }

private:
    QLineEdit* m_field;
    std::function<void()> m_showWindowMenu;
};

QString MenuText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "&Undo Buy 20% Attack"; the verb alone when there is no step.
QString StepEntry(const QString& verb, const QString& step) {
    return step.isEmpty() ? verb : verb + QLatin1Char(' ') + MenuText(step);
}

// A command of the window: its keys work on `owner` (the window, or the one
// list it acts on) whether or not a menu shows it.
QAction* AddCommand(QWidget* owner, QAction* action, const QString& objectName,
                    const QList<QKeySequence>& keys, Qt::ShortcutContext context) {
    action->setObjectName(objectName);
    action->setShortcuts(keys);
    action->setShortcutContext(context);
    owner->addAction(action);
    return action;
}

// The history's entries name the step they take back or again, with the
// label's own ampersands kept as text.
QAction* HistoryAction(QAction* action, const QString& verb, const QUndoStack& history,
                       void (QUndoStack::*textChanged)(const QString&),
                       QString (QUndoStack::*text)() const) {
    const auto setText = [action, verb](const QString& step) {
        action->setText(StepEntry(verb, step));
    };
    setText((history.*text)());
    QObject::connect(&history, textChanged, action, setText);
    return action;
}

} // namespace

void CTarnvaleCivilizationEditorDlg::CreateActions() {
    QUndoStack& history = History();
    // The keyboard's letters: U, R and S are free in the menu's other entries.
    m_actionUndo =
        AddCommand(this,
                   HistoryAction(history.createUndoAction(this), QStringLiteral("&Undo"), history,
                                 &QUndoStack::undoTextChanged, &QUndoStack::undoText),
                   QStringLiteral("action Undo"), UndoKeys(), Qt::WindowShortcut);
    m_actionRedo =
        AddCommand(this,
                   HistoryAction(history.createRedoAction(this), QStringLiteral("&Redo"), history,
                                 &QUndoStack::redoTextChanged, &QUndoStack::redoText),
                   QStringLiteral("action Redo"), RedoKeys(), Qt::WindowShortcut);

    const auto command = [this](QWidget* owner, const QString& text,
                                const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                                auto handler) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, handler);
        return AddCommand(owner, action, QStringLiteral("action ") + QString(text).remove('&'),
                          keys, context);
    };
    command(this, QStringLiteral("Save"), QKeySequence::keyBindings(QKeySequence::Save),
            Qt::WindowShortcut, &CTarnvaleCivilizationEditorDlg::OnSave);
    command(this, QStringLiteral("Open"), QKeySequence::keyBindings(QKeySequence::Open),
            Qt::WindowShortcut, &CTarnvaleCivilizationEditorDlg::OnOpen);
    command(this, QStringLiteral("New"), QKeySequence::keyBindings(QKeySequence::New),
            Qt::WindowShortcut, &CTarnvaleCivilizationEditorDlg::OnNew);
    // Window-wide, yet the name field keeps its own Copy and Paste: a line
    // edit claims these keys before any shortcut sees them.
    m_actionCopyText = command(this, QStringLiteral("Copy as &Text"),
                               QKeySequence::keyBindings(QKeySequence::Copy), // Ctrl+C, Ctrl+Insert
                               Qt::WindowShortcut, &CTarnvaleCivilizationEditorDlg::OnCopyAsText);
    m_actionPaste = command(this, QStringLiteral("&Paste"),
                            QKeySequence::keyBindings(QKeySequence::Paste), // Ctrl+V, Shift+Insert
                            Qt::WindowShortcut, &CTarnvaleCivilizationEditorDlg::OnPaste);
    command(m_listAvail, QStringLiteral("Buy"),
            {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Right)},
            Qt::WidgetShortcut, &CTarnvaleCivilizationEditorDlg::OnAdd);
    command(m_listChosen, QStringLiteral("Give Back"),
            {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace),
             QKeySequence(Qt::CTRL | Qt::Key_Left)},
            Qt::WidgetShortcut, &CTarnvaleCivilizationEditorDlg::OnRemove);
    // The context menu from the keyboard: at the control being worked in, or
    // (Alt+Space, where the window system has no system menu of its own to
    // open) at the window's corner. A shortcut, not a key handler: a focused
    // list would take the Space.
    command(this, QStringLiteral("Window Menu"),
            {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, Qt::WindowShortcut,
            &CTarnvaleCivilizationEditorDlg::ShowSystemMenuAtFocus);
    if (!HasNativeSystemMenu()) {
        command(this, QStringLiteral("System Menu"), {QKeySequence(Qt::ALT | Qt::Key_Space)},
                Qt::WindowShortcut, [this] { ShowSystemMenu(mapToGlobal(QPoint(0, 0))); });
    }
    new CNameFieldKeys(m_editCivName, [this] { ShowSystemMenuAtFocus(); });
}

void CTarnvaleCivilizationEditorDlg::ShowSystemMenuAtFocus() {
    const QWidget* at = focusWidget() != nullptr ? focusWidget() : this;
    ShowSystemMenu(at->mapToGlobal(QPoint(0, at->height() / 2)));
}

void CTarnvaleCivilizationEditorDlg::ShowSystemMenu(const QPoint& globalPos) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("systemMenu"));
    // The editor's own commands come first, each group with its separator.
    AddHistoryEntries(menu);
    AddClipboardEntries(menu);
    AddGameFolderEntries(menu);
    // The window's own entries; their keys are the window system's, so they
    // work only while the menu shows them.
    menu.addAction(tr("&Move"), this, &CTarnvaleCivilizationEditorDlg::BeginSystemMove);
    menu.addAction(tr("Mi&nimize"), this, &QWidget::showMinimized);
    menu.addSeparator();
    QAction* close = menu.addAction(tr("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    menu.addSeparator();
    menu.addAction(AboutEntryText(), this, &CTarnvaleCivilizationEditorDlg::ShowAboutBox);
    menu.exec(globalPos);
}

void CTarnvaleCivilizationEditorDlg::AddHistoryEntries(QMenu& menu) {
    menu.addAction(m_actionUndo);
    menu.addAction(m_actionRedo);
    if (auto recovered = ReadRecoveryFile()) {
        const QString text = QStringLiteral("Restore Unsaved %1")
                                 .arg(recovered->name.isEmpty() ? QStringLiteral("Civilization")
                                                                : ShownText(recovered->name));
        QString entry = MenuText(text);
        entry.insert(2, QLatin1Char('&')); // "Re&store"
        menu.addAction(entry, this, [this, text, recovered = std::move(*recovered)] {
            ReplaceCivilization(text, recovered.civ, recovered.name);
        });
    }
    menu.addSeparator();
}

void CTarnvaleCivilizationEditorDlg::AddClipboardEntries(QMenu& menu) {
    menu.addAction(m_actionCopyText);
    menu.addAction(m_actionPaste);
    AddQuickOpenEntries(menu);
    menu.addSeparator();
}

} // namespace civ
