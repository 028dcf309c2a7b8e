// The handlers of the point budget: the category view, buying, giving back
// and starting over.

#include "ui/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace civ {

namespace {

// Catalog labels are plain ASCII.
QString FromLabel(std::string_view label) {
    return QString::fromLatin1(label.data(), qsizetype(label.size()));
}

int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

void CTarnvaleCivilizationEditorDlg::OnSelchangeCategory() {
    m_listAvail->clear();
    m_listAvailCost->clear();
    const QByteArray category = m_comboCategory->currentText().toLatin1();
    for (const ViewRow& row :
         m_civ.CategoryView(std::string_view(category.data(), category.size()))) {
        m_listAvail->addItem(FromLabel(row.name));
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
    const QByteArray category = m_comboCategory->currentText().toLatin1();
    const QByteArray bonus = m_listAvail->item(selected)->text().toLatin1();
    const AddResult result = m_civ.Add(std::string_view(category.data(), category.size()),
                                       std::string_view(bonus.data(), bonus.size()));
    if (result == AddResult::NotEnoughPoints) {
        // The selection stays, so the user can pick another or give one back.
        ShowMessage(QStringLiteral("Not enough points!"), QMessageBox::NoIcon);
    } else if (result == AddResult::Added) {
        ShowPoints();
        OnSelchangeCategory();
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
}

void CTarnvaleCivilizationEditorDlg::OnNew() {
    ResetCivilization();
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
                                             QStringLiteral("   ") + FromLabel(row.label),
                                         m_listChosen);
        // The longer category labels do not fit the list's width.
        item->setToolTip(item->text());
    }
}

} // namespace civ
