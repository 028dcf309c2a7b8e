/*
 * Holds the shown state and name, and routes edits of the model through the undo stack. A push
 * runs the step's redo() at once, which calls back into ShowState(), so the new state is in place
 * and Changed has been emitted before Buy() or its siblings return. Typed names bypass the stack.
 */
#include "ui/civdocument.h"

#include "civfile/civname.h"
#include "ui/civcommands.h"

#include <QUndoStack>

namespace civ {

// Shown and saved start as the same object, so a fresh document has no unsaved changes.
CCivDocument::CCivDocument(QObject* parent)
    : QObject(parent), m_pHistory(new QUndoStack(this)),
      m_pShown(std::make_shared<const CCivilization>()), m_pSaved(m_pShown) {}

CCivDocument::~CCivDocument() = default;

void CCivDocument::SetTypedName(const QString& name) {
    m_strName = name;
}

AddResult CCivDocument::Buy(std::size_t slot) {
    const AddResult check = Civilization().CheckAdd(slot);
    if (check == AddResult::Added) {
        // The stack takes ownership of the step.
        m_pHistory->push(new CBuyCommand(*this, slot));
    }
    return check;
}

bool CCivDocument::GiveBack(std::size_t row) {
    if (!Civilization().CanRemove(row)) {
        return false;
    }
    m_pHistory->push(new CGiveBackCommand(*this, row));
    return true;
}

void CCivDocument::StartNew() {
    m_pHistory->push(new CNewCommand(*this));
}

void CCivDocument::Replace(const QString& stepText, const CCivilization& civ, const QString& name) {
    // The field holds at most this many characters, and so does the name.
    m_pHistory->push(new CReplaceCommand(*this, stepText, civ, name.left(civfile::kMaxNameLength)));
}

void CCivDocument::MarkSaved() {
    m_pHistory->setClean();
    // Takes whatever is shown now, so after opening a file this belongs after Replace(), not
    // before.
    m_pSaved = m_pShown;
    m_strSavedName = m_strName;
}

bool CCivDocument::HasUnsavedChanges() const {
    return m_strName != m_strSavedName || Civilization().ChosenRows() != m_pSaved->ChosenRows() ||
           Civilization().Points() != m_pSaved->Points();
}

void CCivDocument::ShowState(CivState state) {
    m_pShown = std::move(state);
    emit Changed();
}

void CCivDocument::ShowState(CivState state, const QString& name, NameEdit edit) {
    m_pShown = std::move(state);
    m_strName = name;
    m_nameEdit = edit;
    // Emitted last, because listeners read the state, name and edit kind back from the document.
    emit Changed();
}

} // namespace civ
