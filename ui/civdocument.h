#pragma once

// The civilization being edited, as the window shows it: the model, its
// name (kept here only), the history of its changes and the state last
// saved. Every change goes through a step of the history, and `Changed`
// tells the views to show the model again; nothing else changes it.

#include "catalog/civilization.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>

class QUndoStack;

namespace civ {

using CivState = std::shared_ptr<const CCivilization>;

class CCivDocument : public QObject {
    Q_OBJECT
public:
    // How the name field takes a name that a step sets.
    enum class NameEdit {
        Set,   // replaced whole; the field's own undo starts afresh
        Clear, // emptied through the selection, so the field's undo brings it back
    };

    explicit CCivDocument(QObject* parent = nullptr);
    ~CCivDocument() override;

    const CCivilization& Civilization() const { return *m_pShown; }
    const CivState& State() const { return m_pShown; }
    const QString& Name() const { return m_strName; }
    NameEdit LastNameEdit() const { return m_nameEdit; }
    QUndoStack& History() const { return *m_pHistory; }

    // The player's typing in the name field: not a step (the field has an
    // undo of its own), and no refresh.
    void SetTypedName(const QString& name);

    // Each records one step ("Buy <label>", "Give Back <label>", "New", or
    // `stepText`), or nothing where the rules refuse the change.
    AddResult Buy(std::size_t slot);
    bool GiveBack(std::size_t row);
    void StartNew();
    void Replace(const QString& stepText, const CCivilization& civ, const QString& name);

    // The state on screen is the one the file holds (saved or opened).
    void MarkSaved();
    // By what is shown, not by the history: a purchase given back, or New on
    // a fresh window, leaves nothing to keep.
    bool HasUnsavedChanges() const;

signals:
    // The model, and maybe the name, changed: the views show them again.
    void Changed();

private:
    // Only the steps of the history show a state, with or without a name.
    friend class CCivStepCommand;
    void ShowState(CivState state);
    void ShowState(CivState state, const QString& name, NameEdit edit);

    QUndoStack* m_pHistory;
    CivState m_pShown;
    CivState m_pSaved; // when last saved, opened or started
    QString m_strName;
    QString m_strSavedName;
    NameEdit m_nameEdit = NameEdit::Set;
};

} // namespace civ
