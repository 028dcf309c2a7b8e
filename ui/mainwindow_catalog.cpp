// The handlers of the point budget: the category view, buying, giving back
// and starting over.

#include "ui/appidentity.h"
#include "ui/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace civ {

namespace {

int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

void CTarnvaleCivilizationEditorDlg::OnSelchangeCategory() {
    m_listAvail->clear();
    m_listAvailCost->clear();
    for (const ViewRow& row : m_civ.CategoryView(ToLatin1(m_comboCategory->currentText()))) {
        m_listAvail->addItem(FromLatin1(row.name));
        auto* cost = new QListWidgetItem(QString::number(row.cost), m_listAvailCost);
        cost->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Written only while the category lists a bonus, so a category with
        // nothing left keeps showing the last increment.
        m_listIncrement->clear();
        m_listIncrement->addItem(QString::number(row.increment));
    }
}

void CTarnvaleCivilizationEditorDlg::OnAdd() {
    const int selected = SelectedRow(m_listAvail);
    if (selected < 0) {
        return;
    }
    const QString label = m_listAvail->item(selected)->text();
    const AddResult result = m_civ.Add(ToLatin1(m_comboCategory->currentText()), ToLatin1(label));
    if (result == AddResult::NotEnoughPoints) {
        // The selection stays, so the user can pick another or give one back.
        ShowMessage(QStringLiteral("Not enough points!"), QMessageBox::NoIcon);
    } else if (result == AddResult::Added) {
        ShowPoints();
        OnSelchangeCategory();
        RecordBuy(label);
    }
    RebuildChosenList();
}

void CTarnvaleCivilizationEditorDlg::OnRemove() {
    const int selected = SelectedRow(m_listChosen);
    if (selected < 0 || !m_civ.Remove(std::size_t(selected))) {
        return; // nothing selected, or a header row: nothing to give back
    }
    ShowPoints();
    OnSelchangeCategory();
    RebuildChosenList();
    RecordGiveBack(std::size_t(selected));
}

void CTarnvaleCivilizationEditorDlg::OnNew() {
    const QString nameBefore = m_editCivName->text();
    ResetCivilization();
    RecordNew(nameBefore);
}

void CTarnvaleCivilizationEditorDlg::ResetCivilization() {
    m_listChosen->clear();
    m_listAvail->clear();
    m_listAvailCost->clear();
    m_listPoints->clear();
    // Through the selection, so the field's own undo brings the name back.
    m_editCivName->selectAll();
    m_editCivName->del();
    m_civ.FillBonusTable();
    ShowPoints();
    OnSelchangeCategory();
}

void CTarnvaleCivilizationEditorDlg::RebuildChosenList() {
    m_listChosen->clear();
    for (const ChosenRow& row : m_civ.ChosenRows()) {
        auto* item = new QListWidgetItem(QString::fromStdString(row.costText) +
                                             QStringLiteral("   ") + FromLatin1(row.label),
                                         m_listChosen);
        // The longer category labels do not fit the list's width.
        item->setToolTip(item->text());
    }
}

} // namespace civ
