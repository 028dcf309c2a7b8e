#pragma once

// The steps of a civilization's history, one class per kind of change. Each
// makes its change in redo() from the state shown when it was recorded, and
// keeps the state before and after it (shared with the neighbouring steps),
// so undoing and redoing only show a state again and never repeat the rules.

#include "ui/civdocument.h"

#include <QString>
#include <QUndoCommand>
#include <cstddef>

namespace civ {

class CCivStepCommand : public QUndoCommand {
public:
    // `after` is given where the step's result is known up front.
    CCivStepCommand(CCivDocument& document, const QString& text, CivState after = nullptr);

    void undo() override;
    void redo() override;

protected:
    // For the steps below: the document shows what they hand it.
    void ShowOnDocument(const CivState& state) { m_document.ShowState(state); }
    void ShowOnDocument(const CivState& state, const QString& name, CCivDocument::NameEdit edit) {
        m_document.ShowState(state, name, edit);
    }
    // The state after the step, made from the state before it.
    virtual CCivilization Apply(const CCivilization& before) const;
    // Shows a state of this step; the steps that change the name show it too.
    virtual void Show(const CivState& state, bool after);

    CCivDocument& m_document;
    const CivState m_before;

private:
    CivState m_after; // made by the first redo
};

// ">>", a double-click or a key on an available bonus: "Buy <label>".
class CBuyCommand : public CCivStepCommand {
public:
    CBuyCommand(CCivDocument& document, std::size_t slot);

protected:
    CCivilization Apply(const CCivilization& before) const override;

private:
    std::size_t m_slot;
};

// "<<", a double-click or a key on a chosen bonus: "Give Back <label>".
class CGiveBackCommand : public CCivStepCommand {
public:
    CGiveBackCommand(CCivDocument& document, std::size_t row);

protected:
    CCivilization Apply(const CCivilization& before) const override;

private:
    std::size_t m_row;
};

// "New": the name goes through the field's selection, so the field's own
// undo can still bring it back; undoing the step brings it back too.
class CNewCommand : public CCivStepCommand {
public:
    explicit CNewCommand(CCivDocument& document);

protected:
    CCivilization Apply(const CCivilization& before) const override;
    void Show(const CivState& state, bool after) override;

private:
    QString m_strNameBefore;
};

// A civilization replaced wholesale (Open, a restored recovery, a paste),
// named by the caller; the name changes with it.
class CReplaceCommand : public CCivStepCommand {
public:
    CReplaceCommand(CCivDocument& document, const QString& text, CCivilization civ,
                    const QString& name);

protected:
    void Show(const CivState& state, bool after) override;

private:
    QString m_strNameBefore;
    QString m_strNameAfter;
};

} // namespace civ
