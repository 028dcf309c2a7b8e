// The handlers of the point budget: another category, buying, giving back
// and starting over. The views show the answer on the document's Changed.

#include "catalog/pricepreview.h"
#include "ui/catalogview.h"
#include "ui/chosenview.h"
#include "ui/mainwindow.h"

namespace civ {

void CTarnvaleCivilizationEditorDlg::OnSelchangeCategory() {
    m_catalogView->ShowCategory();
}

void CTarnvaleCivilizationEditorDlg::OnAdd() {
    const auto slot = m_catalogView->SelectedSlot();
    // The selection stays when the points do not reach, so the user can pick
    // another or give one back.
    if (slot && m_pDocument->Buy(*slot) == AddResult::NotEnoughPoints) {
        ShowMessage(tr("Not enough points!"), QMessageBox::NoIcon);
    }
}

void CTarnvaleCivilizationEditorDlg::OnRemove() {
    // A header row carries no slot: nothing to give back.
    const auto slot = m_chosenView->SelectedSlot();
    if (const auto row = slot ? ChosenRowOfSlot(Civilization(), *slot) : std::nullopt) {
        m_pDocument->GiveBack(*row);
    }
}

void CTarnvaleCivilizationEditorDlg::OnNew() {
    // The lists start afresh, at the top and with nothing selected.
    m_chosenView->Clear();
    m_catalogView->Clear();
    m_pDocument->StartNew();
}

void CTarnvaleCivilizationEditorDlg::ApplyOpenedCivilization(const QString& stepText,
                                                             const QString& name,
                                                             const std::vector<std::int32_t>& ids) {
    CCivilization opened; // afresh, then the ids in catalog order, each once
    opened.ApplyFileIds(ids);
    m_pDocument->Replace(stepText, opened, name);
}

} // namespace civ
