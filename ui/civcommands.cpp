/*
 * Undoable steps that swap whole civilization states on the document instead of reversing single
 * edits. The base command keeps the state before and the state after; undo() and redo() pass one
 * of them to Show(), which the commands that also change the name replace with their own. A simple
 * step supplies only Apply(), which works out the new state from the old.
 */
#include "ui/civcommands.h"

#include "ui/appidentity.h"

#include <QCoreApplication>

namespace civ {

// Takes the document's present state as the one undo() returns to, so a command must be built
// before its change is shown.
CCivStepCommand::CCivStepCommand(CCivDocument& document, const QString& text, CivState after)
    : QUndoCommand(text), m_document(document), m_before(document.State()),
      m_after(std::move(after)) {}

CCivilization CCivStepCommand::Apply(const CCivilization& before) const {
    return before;
}

void CCivStepCommand::undo() {
    Show(m_before, false);
}

void CCivStepCommand::redo() {
    // The first redo() computes the result and later ones reuse it: buy, undo, redo calls Apply()
    // once. A command given its result at construction, as CReplaceCommand is, skips this.
    if (!m_after) {
        m_after = std::make_shared<const CCivilization>(Apply(*m_before));
    }
    Show(m_after, true);
}

void CCivStepCommand::Show(const CivState& state, bool /*after*/) {
    ShowOnDocument(state);
}

CBuyCommand::CBuyCommand(CCivDocument& document, std::size_t slot)
    : CCivStepCommand(
          document, QCoreApplication::translate("civ::CivCommands", "Buy %1")
                        .arg(FromLatin1(document.Civilization().BonusTable().at(slot).m_strName))),
      m_slot(slot) {}

CCivilization CBuyCommand::Apply(const CCivilization& before) const {
    CCivilization after = before;
    after.Add(m_slot);
    return after;
}

// The row counts within the chosen rows as they stand now; Apply() later removes it from a copy of
// that same state, so the index still fits.
CGiveBackCommand::CGiveBackCommand(CCivDocument& document, std::size_t row)
    : CCivStepCommand(document,
                      QCoreApplication::translate("civ::CivCommands", "Give Back %1")
                          .arg(FromLatin1(document.Civilization().ChosenRows().at(row).label))),
      m_row(row) {}

CCivilization CGiveBackCommand::Apply(const CCivilization& before) const {
    CCivilization after = before;
    after.Remove(m_row);
    return after;
}

CNewCommand::CNewCommand(CCivDocument& document)
    : CCivStepCommand(document, QCoreApplication::translate("civ::CivCommands", "New")),
      m_strNameBefore(document.Name()) {}

CCivilization CNewCommand::Apply(const CCivilization& /*before*/) const {
    return CCivilization(); // afresh
}

// The name is not part of the state, so it is kept separately and put back on undo.
void CNewCommand::Show(const CivState& state, bool after) {
    if (after) {
        ShowOnDocument(state, QString(), CCivDocument::NameEdit::Clear);
    } else {
        ShowOnDocument(state, m_strNameBefore, CCivDocument::NameEdit::Set);
    }
}

CReplaceCommand::CReplaceCommand(CCivDocument& document, const QString& text, CCivilization civ,
                                 const QString& name)
    : CCivStepCommand(document, text, std::make_shared<const CCivilization>(std::move(civ))),
      m_strNameBefore(document.Name()), m_strNameAfter(name) {}

void CReplaceCommand::Show(const CivState& state, bool after) {
    // Set, not typed in, so the field's undo cannot bring back the previous
    // civilization's name over this one's bonuses.
    ShowOnDocument(state, after ? m_strNameAfter : m_strNameBefore, CCivDocument::NameEdit::Set);
}

} // namespace civ
