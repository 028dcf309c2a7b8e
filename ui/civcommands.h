#pragma once

// The steps of the window's history. Each step holds the whole civilization
// before and after it (shared with the neighbouring steps), so undoing and
// redoing only show a state again and never repeat the rules of buying.

#include "catalog/civilization.h"

#include <QString>
#include <QUndoCommand>
#include <memory>

namespace civ {

class CTarnvaleCivilizationEditorDlg;

using CivState = std::shared_ptr<const CCivilization>;

// Recorded after the change was made on screen, so its first redo (from the
// push) does nothing.
class CCivStepCommand : public QUndoCommand {
public:
    CCivStepCommand(CTarnvaleCivilizationEditorDlg& window, CivState before, CivState after,
                    const QString& text);

    void undo() override;
    void redo() override;

protected:
    // True while the state after the step is the one shown.
    bool Done() const { return m_bDone; }

    CTarnvaleCivilizationEditorDlg& m_window;

private:
    CivState m_before;
    CivState m_after;
    bool m_bDone = true;
};

// ">>", a double-click or a key on an available bonus: "Buy <label>".
class CBuyCommand : public CCivStepCommand {
public:
    CBuyCommand(CTarnvaleCivilizationEditorDlg& window, CivState before, CivState after,
                const QString& label);
};

// "<<", a double-click or a key on a chosen bonus: "Give Back <label>".
class CGiveBackCommand : public CCivStepCommand {
public:
    CGiveBackCommand(CTarnvaleCivilizationEditorDlg& window, CivState before, CivState after,
                     const QString& label);
};

// "New": undoing it brings the name back too.
class CNewCommand : public CCivStepCommand {
public:
    CNewCommand(CTarnvaleCivilizationEditorDlg& window, CivState before, CivState after,
                const QString& nameBefore);

    void undo() override;
    void redo() override;

private:
    QString m_strNameBefore;
};

// A civilization replaced wholesale (Open, a restored recovery, a paste):
// named by the caller, the name changes with it.
class CReplaceCommand : public CCivStepCommand {
public:
    CReplaceCommand(CTarnvaleCivilizationEditorDlg& window, CivState before, CivState after,
                    const QString& text, const QString& nameBefore, const QString& nameAfter);

    void undo() override;
    void redo() override;

private:
    QString m_strNameBefore;
    QString m_strNameAfter;
};

} // namespace civ
