// The handlers of the point budget: the category view, buying, giving back
// and starting over, and what the lists tell the player about each price.

#include "catalog/pricepreview.h"
#include "ui/appidentity.h"
#include "ui/mainwindow.h"
#include "ui/pricerows.h"
#include "ui/valuebox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace civ {

namespace {

int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// The catalog slot a row shows; none for a chosen list's header row.
std::optional<std::size_t> RowSlot(const QListWidget* list, int row) {
    const QVariant slot = row < 0 ? QVariant() : list->item(row)->data(kSlotRole);
    return slot.isValid() ? std::optional<std::size_t>(slot.toUInt()) : std::nullopt;
}

} // namespace

void CTarnvaleCivilizationEditorDlg::SetUpPriceHelp() {
    // Screen readers on Linux name a drop-down by its value and find its
    // name in the label that points to it; the picture shows the caption,
    // so the label stays hidden.
    auto* caption = new QLabel(QStringLiteral("Category"), this);
    caption->setObjectName(QStringLiteral("categoryCaption"));
    caption->setBuddy(m_comboCategory);
    caption->hide();
    for (QListWidget* list : {m_listPoints, m_listIncrement}) {
        MakeValueBox(list);
    }
    m_listPoints->setToolTip(PointsHelpText());
    m_listPoints->setAccessibleDescription(PointsHelpText());
    m_listIncrement->setToolTip(IncrementHelpText());
    m_listIncrement->setAccessibleDescription(IncrementHelpText());
    ShowValueBoxToolTips(this);
    // The painted face says "Exit"; the button keeps its template text.
    findChild<QPushButton*>(QStringLiteral("button Ok"))->setAccessibleName(QStringLiteral("Exit"));
}

void CTarnvaleCivilizationEditorDlg::OnSelchangeCategory() {
    const std::string category = ToLatin1(m_comboCategory->currentText());
    std::vector<ListRow> names;
    std::vector<ListRow> costs;
    for (std::size_t slot : AvailableSlots(m_civ, category)) {
        names.push_back(AvailableRow(m_civ, slot));
        costs.push_back(AvailableCostRow(m_civ, slot));
        // Written only while the category lists a bonus, so a category with
        // nothing left keeps showing the last increment.
        const QString increment = QString::number(m_civ.BonusTable()[slot].m_nIncrement);
        m_listIncrement->clear();
        m_listIncrement->addItem(increment);
    }
    SyncList(m_listAvail, names);
    SyncList(m_listAvailCost, costs);
}

void CTarnvaleCivilizationEditorDlg::OnAdd() {
    const auto slot = RowSlot(m_listAvail, SelectedRow(m_listAvail));
    if (!slot) {
        return;
    }
    const BonusEntry& bonus = m_civ.BonusTable()[*slot];
    // Read before the lists refresh; the step is named after it.
    const QString label = FromLatin1(bonus.m_strName);
    const AddResult result = m_civ.Add(bonus.m_strCategory, bonus.m_strName);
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
    // A header row carries no slot: nothing to give back.
    const auto slot = RowSlot(m_listChosen, SelectedRow(m_listChosen));
    const auto row = slot ? ChosenRowOfSlot(m_civ, *slot) : std::nullopt;
    if (!row || !m_civ.Remove(*row)) {
        return;
    }
    ShowPoints();
    OnSelchangeCategory();
    RebuildChosenList();
    RecordGiveBack(*row);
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
    // Through the selection, so the field's own undo brings the name back.
    m_editCivName->selectAll();
    m_editCivName->del();
    m_civ.FillBonusTable();
    ShowPoints();
    OnSelchangeCategory();
}

void CTarnvaleCivilizationEditorDlg::ShowPoints() {
    const QString text = QString::number(m_civ.Points());
    const bool changed = m_listPoints->count() != 1 || m_listPoints->item(0)->text() != text;
    // The row is replaced, never edited, like every other writer of it.
    m_listPoints->clear();
    m_listPoints->addItem(text);
    if (changed) {
        AnnounceValue(m_listPoints, m_civ.Points());
    }
}

void CTarnvaleCivilizationEditorDlg::RebuildChosenList() {
    std::vector<ListRow> rows;
    for (std::size_t i = 0; i < m_civ.ChosenRows().size(); ++i) {
        rows.push_back(ChosenListRow(m_civ, i));
    }
    SyncList(m_listChosen, rows);
}

} // namespace civ
