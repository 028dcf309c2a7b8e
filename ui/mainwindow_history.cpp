// The history of the civilization (undo and redo), the keys of the window's
// commands, and the recovery file kept when the window closes unsaved.

#include "civio/recovery.h"
#include "ui/appidentity.h"
#include "ui/civcommands.h"
#include "ui/mainwindow.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QUndoStack>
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

QShortcut* AddKeys(QWidget* owner, const QList<QKeySequence>& keys, Qt::ShortcutContext context) {
    auto* shortcut = new QShortcut(owner);
    shortcut->setKeys(keys);
    shortcut->setContext(context);
    return shortcut;
}

QString MenuText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// "&Undo Buy 20% Attack"; the verb alone when there is no step.
QString StepEntry(const QString& verb, const QString& step) {
    return step.isEmpty() ? verb : verb + QLatin1Char(' ') + MenuText(step);
}

} // namespace

void CTarnvaleCivilizationEditorDlg::SetUpHistory() {
    m_pHistory = new QUndoStack(this);
    m_pShownState = std::make_shared<const CCivilization>(m_civ);
    m_pSavedState = m_pShownState;
    m_strSavedName = m_editCivName->text();
    // Every way the window closes (the faces, Enter, Escape, a close request,
    // the last automation client leaving) ends in done(), which emits this.
    connect(this, &QDialog::finished, this, &CTarnvaleCivilizationEditorDlg::KeepUnsavedWork);
    SetUpKeys();
}

void CTarnvaleCivilizationEditorDlg::SetUpKeys() {
    connect(AddKeys(this, UndoKeys(), Qt::WindowShortcut), &QShortcut::activated, m_pHistory,
            &QUndoStack::undo);
    connect(AddKeys(this, RedoKeys(), Qt::WindowShortcut), &QShortcut::activated, m_pHistory,
            &QUndoStack::redo);

    connect(AddKeys(this, QKeySequence::keyBindings(QKeySequence::Save), Qt::WindowShortcut),
            &QShortcut::activated, this, &CTarnvaleCivilizationEditorDlg::OnSave);
    connect(AddKeys(this, QKeySequence::keyBindings(QKeySequence::Open), Qt::WindowShortcut),
            &QShortcut::activated, this, &CTarnvaleCivilizationEditorDlg::OnOpen);
    connect(AddKeys(this, QKeySequence::keyBindings(QKeySequence::New), Qt::WindowShortcut),
            &QShortcut::activated, this, &CTarnvaleCivilizationEditorDlg::OnNew);

    connect(AddKeys(m_listAvail,
                    {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_Right)},
                    Qt::WidgetShortcut),
            &QShortcut::activated, this, &CTarnvaleCivilizationEditorDlg::OnAdd);
    connect(AddKeys(m_listChosen,
                    {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace),
                     QKeySequence(Qt::CTRL | Qt::Key_Left)},
                    Qt::WidgetShortcut),
            &QShortcut::activated, this, &CTarnvaleCivilizationEditorDlg::OnRemove);

    // The context menu from the keyboard, at the control being worked in.
    auto showMenuAtFocus = [this] {
        const QWidget* at = focusWidget() != nullptr ? focusWidget() : this;
        ShowSystemMenu(at->mapToGlobal(QPoint(0, at->height() / 2)));
    };
    connect(AddKeys(this, {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
                    Qt::WindowShortcut),
            &QShortcut::activated, this, showMenuAtFocus);
    new CNameFieldKeys(m_editCivName, showMenuAtFocus);
}

void CTarnvaleCivilizationEditorDlg::AddHistoryEntries(QMenu& menu) {
    // The keyboard's letters: U, R and S are free in the menu's other entries.
    QAction* undo = menu.addAction(StepEntry(QStringLiteral("&Undo"), m_pHistory->undoText()),
                                   m_pHistory, &QUndoStack::undo);
    undo->setShortcuts(UndoKeys());
    undo->setEnabled(m_pHistory->canUndo());
    QAction* redo = menu.addAction(StepEntry(QStringLiteral("&Redo"), m_pHistory->redoText()),
                                   m_pHistory, &QUndoStack::redo);
    redo->setShortcuts(RedoKeys());
    redo->setEnabled(m_pHistory->canRedo());

    if (auto recovered = ReadRecoveryFile()) {
        const QString text =
            QStringLiteral("Restore Unsaved %1")
                .arg(recovered->name.isEmpty() ? QStringLiteral("Civilization") : recovered->name);
        QString entry = MenuText(text);
        entry.insert(2, QLatin1Char('&')); // "Re&store"
        menu.addAction(entry, this, [this, text, recovered = std::move(*recovered)] {
            ReplaceCivilization(text, recovered.civ, recovered.name);
        });
    }
    menu.addSeparator();
}

bool CTarnvaleCivilizationEditorDlg::HasUnsavedChanges() const {
    // By what is shown, not by the history: a purchase given back, or New on
    // a fresh window, leaves nothing to keep, and must not replace the
    // recovery file of an earlier session.
    return m_editCivName->text() != m_strSavedName ||
           m_civ.ChosenRows() != m_pSavedState->ChosenRows() ||
           m_civ.Points() != m_pSavedState->Points();
}

void CTarnvaleCivilizationEditorDlg::MarkSaved() {
    m_pHistory->setClean();
    m_pSavedState = m_pShownState;
    m_strSavedName = m_editCivName->text();
}

void CTarnvaleCivilizationEditorDlg::KeepUnsavedWork() {
    if (!HasUnsavedChanges() || RecoveryFilePath().isEmpty()) {
        return; // the last recovery file stays; without a home there is none
    }
    const QString failure = WriteRecoveryFile(m_editCivName->text(), m_civ);
    if (!failure.isEmpty()) {
        // The window is going; a message box now would stand over nothing.
        qWarning("Could not keep the unsaved civilization in %s: %s",
                 qUtf8Printable(RecoveryFilePath()), qUtf8Printable(failure));
    }
}

void CTarnvaleCivilizationEditorDlg::RecordBuy(const QString& label) {
    auto after = std::make_shared<const CCivilization>(m_civ);
    m_pHistory->push(new CBuyCommand(*this, std::exchange(m_pShownState, after), after, label));
}

void CTarnvaleCivilizationEditorDlg::RecordGiveBack(std::size_t row) {
    // The row is gone from the list; the state before the step still has it.
    const QString label = FromLatin1(m_pShownState->ChosenRows().at(row).label);
    auto after = std::make_shared<const CCivilization>(m_civ);
    m_pHistory->push(
        new CGiveBackCommand(*this, std::exchange(m_pShownState, after), after, label));
}

void CTarnvaleCivilizationEditorDlg::RecordNew(const QString& nameBefore) {
    auto after = std::make_shared<const CCivilization>(m_civ);
    m_pHistory->push(
        new CNewCommand(*this, std::exchange(m_pShownState, after), after, nameBefore));
}

void CTarnvaleCivilizationEditorDlg::RecordReplace(const QString& stepText,
                                                   const QString& nameBefore) {
    auto after = std::make_shared<const CCivilization>(m_civ);
    m_pHistory->push(new CReplaceCommand(*this, std::exchange(m_pShownState, after), after,
                                         stepText, nameBefore, m_editCivName->text()));
}

void CTarnvaleCivilizationEditorDlg::ShowState(const std::shared_ptr<const CCivilization>& state) {
    m_pShownState = state;
    m_civ = *state;
    RefreshFromModel();
}

void CTarnvaleCivilizationEditorDlg::RefreshFromModel() {
    ShowPoints();
    OnSelchangeCategory();
    RebuildChosenList();
}

void CTarnvaleCivilizationEditorDlg::SetNameText(const QString& name) {
    m_editCivName->setText(name);
}

void CTarnvaleCivilizationEditorDlg::ClearNameThroughSelection() {
    m_editCivName->selectAll();
    m_editCivName->del();
}

void CTarnvaleCivilizationEditorDlg::ApplyOpenedCivilization(const QString& stepText,
                                                             const QString& name,
                                                             const std::vector<std::int32_t>& ids) {
    CCivilization opened; // afresh, then the ids in catalog order, each once
    opened.ApplyFileIds(ids);
    ReplaceCivilization(stepText, opened, name);
}

void CTarnvaleCivilizationEditorDlg::ReplaceCivilization(const QString& stepText,
                                                         const CCivilization& civ,
                                                         const QString& name) {
    const QString nameBefore = m_editCivName->text();
    m_civ = civ;
    // The field keeps at most its own length. Set, not typed in, so its undo
    // cannot bring back the previous civilization's name over this one's
    // bonuses.
    m_editCivName->setText(name);
    RefreshFromModel();
    RecordReplace(stepText, nameBefore);
}

} // namespace civ
