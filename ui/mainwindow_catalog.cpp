// The handlers of the point budget: the category view, buying, giving back
// and starting over, and what the lists tell the player about each price.

#include "catalog/pricepreview.h"
#include "ui/appidentity.h"
#include "ui/mainwindow.h"
#include "ui/pricerows.h"
#include "widgets/valuebox.h"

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
    // The drop-down lists the categories in the catalog's order.
    m_nCategory = m_comboCategory->currentIndex();
    if (m_nCategory < 0 || std::size_t(m_nCategory) >= kCategoryLabels.size()) {
        return;
    }
    const CCivilization& civ = Civilization();
    std::vector<ListRow> names;
    std::vector<ListRow> costs;
    for (std::size_t slot : AvailableSlots(civ, kCategoryLabels[std::size_t(m_nCategory)])) {
        names.push_back(AvailableRow(civ, slot));
        costs.push_back(AvailableCostRow(civ, slot));
        // Written only while the category lists a bonus, so a category with
        // nothing left keeps showing the last increment.
        const QString increment = QString::number(civ.BonusTable()[slot].m_nIncrement);
        m_listIncrement->clear();
        m_listIncrement->addItem(increment);
    }
    SyncList(m_listAvail, names);
    SyncList(m_listAvailCost, costs);
}

void CTarnvaleCivilizationEditorDlg::OnAdd() {
    const auto slot = RowSlot(m_listAvail, SelectedRow(m_listAvail));
    // The selection stays when the points do not reach, so the user can pick
    // another or give one back.
    if (slot && m_pDocument->Buy(*slot) == AddResult::NotEnoughPoints) {
        ShowMessage(QStringLiteral("Not enough points!"), QMessageBox::NoIcon);
    }
}

void CTarnvaleCivilizationEditorDlg::OnRemove() {
    // A header row carries no slot: nothing to give back.
    const auto slot = RowSlot(m_listChosen, SelectedRow(m_listChosen));
    if (const auto row = slot ? ChosenRowOfSlot(Civilization(), *slot) : std::nullopt) {
        m_pDocument->GiveBack(*row);
    }
}

void CTarnvaleCivilizationEditorDlg::OnNew() {
    // The lists start afresh, at the top and with nothing selected.
    m_listChosen->clear();
    m_listAvail->clear();
    m_listAvailCost->clear();
    m_pDocument->StartNew();
}

void CTarnvaleCivilizationEditorDlg::ApplyOpenedCivilization(const QString& stepText,
                                                             const QString& name,
                                                             const std::vector<std::int32_t>& ids) {
    CCivilization opened; // afresh, then the ids in catalog order, each once
    opened.ApplyFileIds(ids);
    ReplaceCivilization(stepText, opened, name);
}

void CTarnvaleCivilizationEditorDlg::ReplaceCivilization(const QString& stepText,
                                                         const CCivilization& civ,
                                                         const QString& name) {
    m_pDocument->Replace(stepText, civ, name);
}

void CTarnvaleCivilizationEditorDlg::Refresh() {
    ShowPoints();
    OnSelchangeCategory();
    RebuildChosenList();
    ShowName();
}

void CTarnvaleCivilizationEditorDlg::ShowPoints() {
    const int points = Civilization().Points();
    const QString text = QString::number(points);
    const bool changed = m_listPoints->count() != 1 || m_listPoints->item(0)->text() != text;
    // The row is replaced, never edited, like every other writer of it.
    m_listPoints->clear();
    m_listPoints->addItem(text);
    if (changed) {
        AnnounceValue(m_listPoints, points);
    }
}

void CTarnvaleCivilizationEditorDlg::RebuildChosenList() {
    std::vector<ListRow> rows;
    for (std::size_t i = 0; i < Civilization().ChosenRows().size(); ++i) {
        rows.push_back(ChosenListRow(Civilization(), i));
    }
    SyncList(m_listChosen, rows);
}

void CTarnvaleCivilizationEditorDlg::ShowName() {
    const QString& name = m_pDocument->Name();
    if (m_editCivName->text() == name) {
        return; // typed there, or unchanged by the step
    }
    if (name.isEmpty() && m_pDocument->LastNameEdit() == CCivDocument::NameEdit::Clear) {
        // Through the selection, so the field's own undo brings the name back.
        m_editCivName->selectAll();
        m_editCivName->del();
    } else {
        m_editCivName->setText(name);
    }
}

} // namespace civ
