#include "ui/civcommands.h"

#include "ui/mainwindow.h"

namespace civ {

CCivStepCommand::CCivStepCommand(CTarnvaleCivilizationEditorDlg& window, CivState before,
                                 CivState after, const QString& text)
    : QUndoCommand(text), m_window(window), m_before(std::move(before)), m_after(std::move(after)) {
}

void CCivStepCommand::undo() {
    m_window.ShowState(m_before);
    m_bDone = false;
}

void CCivStepCommand::redo() {
    if (!m_bDone) {
        m_window.ShowState(m_after);
        m_bDone = true;
    }
}

CBuyCommand::CBuyCommand(CTarnvaleCivilizationEditorDlg& window, CivState before, CivState after,
                         const QString& label)
    : CCivStepCommand(window, std::move(before), std::move(after),
                      QStringLiteral("Buy %1").arg(label)) {}

CGiveBackCommand::CGiveBackCommand(CTarnvaleCivilizationEditorDlg& window, CivState before,
                                   CivState after, const QString& label)
    : CCivStepCommand(window, std::move(before), std::move(after),
                      QStringLiteral("Give Back %1").arg(label)) {}

CNewCommand::CNewCommand(CTarnvaleCivilizationEditorDlg& window, CivState before, CivState after,
                         const QString& nameBefore)
    : CCivStepCommand(window, std::move(before), std::move(after), QStringLiteral("New")),
      m_strNameBefore(nameBefore) {}

void CNewCommand::undo() {
    CCivStepCommand::undo();
    m_window.SetNameText(m_strNameBefore);
}

void CNewCommand::redo() {
    if (Done()) {
        return;
    }
    CCivStepCommand::redo();
    // As New itself does: through the selection, so the field's own undo
    // can still bring the name back.
    m_window.ClearNameThroughSelection();
}

CReplaceCommand::CReplaceCommand(CTarnvaleCivilizationEditorDlg& window, CivState before,
                                 CivState after, const QString& text, const QString& nameBefore,
                                 const QString& nameAfter)
    : CCivStepCommand(window, std::move(before), std::move(after), text),
      m_strNameBefore(nameBefore), m_strNameAfter(nameAfter) {}

void CReplaceCommand::undo() {
    CCivStepCommand::undo();
    m_window.SetNameText(m_strNameBefore);
}

void CReplaceCommand::redo() {
    if (Done()) {
        return;
    }
    CCivStepCommand::redo();
    m_window.SetNameText(m_strNameAfter);
}

} // namespace civ
