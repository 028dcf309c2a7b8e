#pragma once

// The rows of the window's bonus lists as views of the civilization: each
// row carries the catalog slot it shows, its price in words for the tooltip
// and for screen readers, and whether the player can afford it.

#include "catalog/civilization.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <optional>
#include <vector>

class QListWidget;

namespace civ {

// Item data: the catalog slot of a bonus row (none on a header row).
inline constexpr int kSlotRole = Qt::UserRole;
// Item data: what identifies a row across rebuilds (its slot, or a header's
// category label).
inline constexpr int kRowKeyRole = Qt::UserRole + 1;

// The ink of a bonus the points left do not reach: still readable on the
// parchment (above 4.5:1), but plainly fainter than the normal ink.
inline const QColor kMutedInk{112, 96, 80};

struct ListRow {
    QVariant key;
    QVariant slot;
    QString text;
    QString accessibleText; // what a screen reader says for the row
    QString help;           // tooltip and accessible description
    bool muted = false;
    bool alignRight = false;
};

QString PointsHelpText();
QString IncrementHelpText();

// A row of the available list, and its cost beside it.
ListRow AvailableRow(const CCivilization& civ, std::size_t slot);
ListRow AvailableCostRow(const CCivilization& civ, std::size_t slot);
// Row `row` of the chosen list.
ListRow ChosenListRow(const CCivilization& civ, std::size_t row);

// The catalog slot of the row selected in `list`; none for no selection or
// a chosen list's header row.
std::optional<std::size_t> SelectedSlotOf(const QListWidget* list);

// Brings the list to `rows` in place: rows whose key stays keep their item,
// so the scroll position stays and so does the selection where its row
// still exists. A list none of whose rows survive starts at the top.
void SyncList(QListWidget* list, const std::vector<ListRow>& rows);

} // namespace civ
