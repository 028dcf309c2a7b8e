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
    : QObject(&window) {
    using Dlg = CTarnvaleCivilizationEditorDlg;
    // The keyboard's letters: U, R and S are free in the menu's other entries.
    m_undo = AddCommand(&window,
                        HistoryAction(history.createUndoAction(&window), QStringLiteral("&Undo"),
                                      history, &QUndoStack::undoTextChanged, &QUndoStack::undoText),
                        QStringLiteral("action Undo"), UndoKeys(), Qt::WindowShortcut);
    m_redo = AddCommand(&window,
                        HistoryAction(history.createRedoAction(&window), QStringLiteral("&Redo"),
                                      history, &QUndoStack::redoTextChanged, &QUndoStack::redoText),
                        QStringLiteral("action Redo"), RedoKeys(), Qt::WindowShortcut);

    const auto command = [&window](QWidget* owner, const QString& text,
                                   const QList<QKeySequence>& keys, Qt::ShortcutContext context,
                                   auto receiver, auto handler) {
        auto* action = new QAction(text, &window);
        connect(action, &QAction::triggered, receiver, handler);
        return AddCommand(owner, action, QStringLiteral("action ") + QString(text).remove('&'),
                          keys, context);
    };
    command(&window, QStringLiteral("Save"), QKeySequence::keyBindings(QKeySequence::Save),
            Qt::WindowShortcut, &window, &Dlg::OnSave);
    command(&window, QStringLiteral("Open"), QKeySequence::keyBindings(QKeySequence::Open),
            Qt::WindowShortcut, &window, &Dlg::OnOpen);
    command(&window, QStringLiteral("New"), QKeySequence::keyBindings(QKeySequence::New),
            Qt::WindowShortcut, &window, &Dlg::OnNew);
    // Window-wide, yet the name field keeps its own Copy and Paste: a line
    // edit claims these keys before any shortcut sees them.
    m_copyText = command(&window, QStringLiteral("Copy as &Text"),
                         QKeySequence::keyBindings(QKeySequence::Copy), // Ctrl+C, Ctrl+Insert
                         Qt::WindowShortcut, &window, &Dlg::OnCopyAsText);
    m_paste = command(&window, QStringLiteral("&Paste"),
                      QKeySequence::keyBindings(QKeySequence::Paste), // Ctrl+V, Shift+Insert
                      Qt::WindowShortcut, &window, &Dlg::OnPaste);
    command(available, QStringLiteral("Buy"),
            {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Right)},
            Qt::WidgetShortcut, &window, &Dlg::OnAdd);
    command(chosen, QStringLiteral("Give Back"),
            {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace),
             QKeySequence(Qt::CTRL | Qt::Key_Left)},
            Qt::WidgetShortcut, &window, &Dlg::OnRemove);
    // A shortcut, not a key handler: a focused list would take the Space.
    command(&window, QStringLiteral("Window Menu"),
            {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, Qt::WindowShortcut,
            this, &CWindowActions::WindowMenuAsked);
    if (!HasNativeSystemMenu()) {
        command(&window, QStringLiteral("System Menu"), {QKeySequence(Qt::ALT | Qt::Key_Space)},
                Qt::WindowShortcut, this, &CWindowActions::SystemMenuAsked);
    }
}

} // namespace civ
