#include "ui/windowactions.h"

#include "ui/mainwindow.h"
#include "ui/systemmenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QUndoStack>

namespace civ {

namespace {

QList<QKeySequence> WithKeys(QKeySequence::StandardKey standard, QList<QKeySequence> extra) {
    // The menu shows the first.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : extra) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

// "&Undo Buy 20% Attack"; the verb alone when there is no step.
QString StepEntry(bool undo, const QString& step) {
    if (step.isEmpty()) {
        return undo ? CWindowActions::tr("&Undo") : CWindowActions::tr("&Redo");
    }
    return (undo ? CWindowActions::tr("&Undo %1") : CWindowActions::tr("&Redo %1"))
        .arg(MenuText(step));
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
QAction* HistoryAction(QAction* action, bool undo, const QUndoStack& history,
                       void (QUndoStack::*textChanged)(const QString&),
                       QString (QUndoStack::*text)() const) {
    const auto setText = [action, undo](const QString& step) {
        action->setText(StepEntry(undo, step));
    };
    setText((history.*text)());
    QObject::connect(&history, textChanged, action, setText);
    return action;
}

} // namespace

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

QString MenuText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

CWindowActions::CWindowActions(CTarnvaleCivilizationEditorDlg& window, QUndoStack& history,
                               QListWidget* available, QListWidget* chosen)
    : QObject(&window), m_history(history) {
    using Dlg = CTarnvaleCivilizationEditorDlg;
    // The keyboard's letters: U, R and S are free in the menu's other entries.
    m_undo = AddCommand(&window,
                        HistoryAction(history.createUndoAction(&window), true, history,
                                      &QUndoStack::undoTextChanged, &QUndoStack::undoText),
                        QStringLiteral("action Undo"), UndoKeys(), Qt::WindowShortcut);
    m_redo = AddCommand(&window,
                        HistoryAction(history.createRedoAction(&window), false, history,
                                      &QUndoStack::redoTextChanged, &QUndoStack::redoText),
                        QStringLiteral("action Redo"), RedoKeys(), Qt::WindowShortcut);

    // Named after the English text, for tests; shown in the current language.
    const auto command = [this, &window](QWidget* owner, const char* text,
                                         const QList<QKeySequence>& keys,
                                         Qt::ShortcutContext context, auto receiver, auto handler) {
        auto* action = new QAction(tr(text), &window);
        connect(action, &QAction::triggered, receiver, handler);
        m_texts.emplace_back(action, text);
        return AddCommand(owner, action,
                          QStringLiteral("action ") + QString::fromLatin1(text).remove('&'), keys,
                          context);
    };
    command(&window, QT_TR_NOOP("Save"), QKeySequence::keyBindings(QKeySequence::Save),
            Qt::WindowShortcut, &window, &Dlg::OnSave);
    command(&window, QT_TR_NOOP("Open"), QKeySequence::keyBindings(QKeySequence::Open),
            Qt::WindowShortcut, &window, &Dlg::OnOpen);
    command(&window, QT_TR_NOOP("New"), QKeySequence::keyBindings(QKeySequence::New),
            Qt::WindowShortcut, &window, &Dlg::OnNew);
    // Window-wide, yet the name field keeps its own Copy and Paste: a line
    // edit claims these keys before any shortcut sees them.
    m_copyText = command(&window, QT_TR_NOOP("Copy as &Text"),
                         QKeySequence::keyBindings(QKeySequence::Copy), // Ctrl+C, Ctrl+Insert
                         Qt::WindowShortcut, &window, &Dlg::OnCopyAsText);
    m_paste = command(&window, QT_TR_NOOP("&Paste"),
                      QKeySequence::keyBindings(QKeySequence::Paste), // Ctrl+V, Shift+Insert
                      Qt::WindowShortcut, &window, &Dlg::OnPaste);
    command(available, QT_TR_NOOP("Buy"),
            {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Right)},
            Qt::WidgetShortcut, &window, &Dlg::OnAdd);
    command(chosen, QT_TR_NOOP("Give Back"),
            {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace),
             QKeySequence(Qt::CTRL | Qt::Key_Left)},
            Qt::WidgetShortcut, &window, &Dlg::OnRemove);
    // A shortcut, not a key handler: a focused list would take the Space.
    command(&window, QT_TR_NOOP("Window Menu"),
            {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, Qt::WindowShortcut,
            this, &CWindowActions::WindowMenuAsked);
    if (!HasNativeSystemMenu()) {
        command(&window, QT_TR_NOOP("System Menu"), {QKeySequence(Qt::ALT | Qt::Key_Space)},
                Qt::WindowShortcut, this, &CWindowActions::SystemMenuAsked);
    }
}

void CWindowActions::Retranslate() {
    m_undo->setText(StepEntry(true, m_history.undoText()));
    m_redo->setText(StepEntry(false, m_history.redoText()));
    for (const auto& [action, text] : m_texts) {
        action->setText(tr(text));
    }
}

} // namespace civ
