/*
 * Turns a civilization's bonuses into rows of text, spoken text and help, and brings a list widget
 * in line with such rows. The row builders only read the civilization; SyncList matches their rows
 * to the items already there by key and writes them through Apply. The key and slot stored on an
 * item are read back later, to restore the selection or to tell which bonus is selected.
 */
#include "ui/pricerows.h"

#include "catalog/pricepreview.h"
#include "ui/appidentity.h"

#include <QCoreApplication>
#include <QListWidget>

namespace civ {

namespace {

// The number goes in as n, not through arg, so that a translation can choose the plural form for
// it.
QString PointsText(int n) {
    return QCoreApplication::translate("civ::PriceRows", "%n points", nullptr, n);
}

QString ShortName(std::string_view category) {
    return FromLatin1(CategoryShortName(category));
}

// A shortfall ends the text early, since the price rise matters only for a purchase that can
// happen. With cost 30 and shortfall 10 it reads "Costs 30 points: 10 more than you have."
QString BuyHelp(const CCivilization& civ, std::size_t slot) {
    const BuyPreview p = PreviewBuy(civ, slot);
    if (p.shortfall > 0) {
        return QCoreApplication::translate("civ::PriceRows", "Costs %1: %2 more than you have.")
            .arg(PointsText(p.cost), QString::number(p.shortfall));
    }
    QString text =
        QCoreApplication::translate("civ::PriceRows", "Costs %1.").arg(PointsText(p.cost));
    // Nothing rises when no other bonus is left or the category has no
    // increment: no sentence about it then.
    if (p.raise > 0) {
        text += QCoreApplication::translate("civ::PriceRows",
                                            " Then every other %1 bonus costs %2 more.")
                    .arg(ShortName(civ.BonusTable()[slot].m_strCategory), QString::number(p.raise));
    }
    return text;
}

QString GiveBackHelp(const CCivilization& civ, std::size_t slot) {
    const GiveBackPreview p = PreviewGiveBack(civ, slot);
    // Whole sentences, so that a language may order them its own way.
    if (p.lower > 0) {
        return QCoreApplication::translate(
                   "civ::PriceRows",
                   "Giving it back returns %1; the other %2 bonuses then cost %3 less.")
            .arg(PointsText(p.refund), ShortName(civ.BonusTable()[slot].m_strCategory),
                 QString::number(p.lower));
    }
    return QCoreApplication::translate("civ::PriceRows", "Giving it back returns %1.")
        .arg(PointsText(p.refund));
}

QString HeaderHelp(const CCivilization& civ, std::string_view category) {
    const int n = ChosenCount(civ, category);
    return QCoreApplication::translate("civ::PriceRows", "%1: %2")
        .arg(ShortName(category),
             QCoreApplication::translate("civ::PriceRows", "%n bonuses", nullptr, n));
}

void Apply(QListWidgetItem* item, const ListRow& row) {
    item->setData(kRowKeyRole, row.key);
    item->setData(kSlotRole, row.slot);
    item->setText(row.text);
    item->setData(Qt::AccessibleTextRole, row.accessibleText);
    item->setToolTip(row.help);
    item->setData(Qt::AccessibleDescriptionRole, row.help);
    // The invalid QVariant removes the colour, so an item reused from a muted row returns to the
    // list's normal ink.
    item->setData(Qt::ForegroundRole, row.muted ? QVariant(kMutedInk) : QVariant());
    if (row.alignRight) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

QString PointsHelpText() {
    return QCoreApplication::translate("civ::PriceRows", "Points left of %1").arg(kBudget);
}

QString IncrementHelpText() {
    return QCoreApplication::translate(
        "civ::PriceRows", "Each bonus bought in this category raises the others by this much");
}

ListRow AvailableRow(const CCivilization& civ, std::size_t slot) {
    const BonusEntry& e = civ.BonusTable()[slot];
    ListRow row;
    // The slot serves as key because it stays the same when the price or the text changes.
    row.key = row.slot = int(slot);
    row.text = FromLatin1(e.m_strName);
    row.accessibleText = row.text + QStringLiteral(", ") + PointsText(e.m_nCost);
    row.help = BuyHelp(civ, slot);
    // Still selectable: buying it says why it cannot be bought.
    row.muted = e.m_nCost > civ.Points();
    return row;
}

// Keeps the key, slot, help and muting of AvailableRow, so both rows of a bonus agree; only the
// shown and spoken text become the price.
ListRow AvailableCostRow(const CCivilization& civ, std::size_t slot) {
    ListRow row = AvailableRow(civ, slot);
    row.text = QString::number(civ.BonusTable()[slot].m_nCost);
    row.accessibleText = PointsText(civ.BonusTable()[slot].m_nCost);
    row.alignRight = true;
    return row;
}

ListRow ChosenListRow(const CCivilization& civ, std::size_t index) {
    const ChosenRow& chosen = civ.ChosenRows()[index];
    ListRow row;
    row.text =
        QString::fromStdString(chosen.costText) + QStringLiteral("   ") + FromLatin1(chosen.label);
    if (const auto slot = ChosenSlot(civ, index)) {
        row.key = row.slot = int(*slot);
        // The price comes from the row's own text, not from the bonus table, so the spoken price
        // matches the one shown.
        row.accessibleText = FromLatin1(chosen.label) + QStringLiteral(", ") +
                             PointsText(QString::fromStdString(chosen.costText).toInt());
        row.help = GiveBackHelp(civ, *slot);
    } else {
        // A header, or a row the model cannot give back: keyed by its label.
        row.key = FromLatin1(chosen.label);
        row.accessibleText = chosen.IsHeader() ? ShortName(chosen.label) : row.text;
        row.help = chosen.IsHeader() ? HeaderHelp(civ, chosen.label) : row.text;
    }
    return row;
}

// No selection and a selected row without a slot both give an invalid QVariant, and so nullopt.
std::optional<std::size_t> SelectedSlotOf(const QListWidget* list) {
    const auto selected = list->selectedItems();
    const QVariant slot = selected.isEmpty() ? QVariant() : selected.first()->data(kSlotRole);
    return slot.isValid() ? std::optional<std::size_t>(slot.toUInt()) : std::nullopt;
}

// Works from the top, so that rows before i are already final. With A, B, C listed and A, C, D
// wanted, A stays, B is deleted to reach C, and D finds no match and is inserted.
void SyncList(QListWidget* list, const std::vector<ListRow>& rows) {
    const QListWidgetItem* selectedItem =
        list->selectedItems().isEmpty() ? nullptr : list->selectedItems().first();
    // The key is copied because the loop below may delete the selected item.
    const QVariant selected = selectedItem ? selectedItem->data(kRowKeyRole) : QVariant();

    bool anyKept = false;
    for (int i = 0; i < int(rows.size()); ++i) {
        int same = i;
        while (same < list->count() && list->item(same)->data(kRowKeyRole) != rows[i].key) {
            ++same;
        }
        if (same < list->count()) {
            // The rows in between are gone.
            for (int k = i; k < same; ++k) {
                // The index stays i because each removal moves the next row up; takeItem gives up
                // ownership, hence the delete.
                delete list->takeItem(i);
            }
            anyKept = true;
        } else {
            list->insertItem(i, new QListWidgetItem);
        }
        Apply(list->item(i), rows[i]);
    }
    // Old items that matched no wanted row have been pushed to the end by now.
    while (list->count() > int(rows.size())) {
        delete list->takeItem(list->count() - 1);
    }

    // Taking the selected row away would select a neighbour: the selection
    // is only ever the row the user picked.
    QListWidgetItem* keep = nullptr;
    for (int i = 0; i < list->count() && selected.isValid(); ++i) {
        if (list->item(i)->data(kRowKeyRole) == selected) {
            keep = list->item(i);
        }
    }
    if (keep != nullptr) {
        list->setCurrentItem(keep);
    } else {
        list->clearSelection();
    }
    // No old row was found again, so the content is new and the old scroll position means nothing
    // for it.
    if (!anyKept) {
        list->scrollToTop();
    }
}

} // namespace civ
