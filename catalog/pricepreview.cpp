/*
 * Works out prices and looks up slots by reading a civilization's bonus table and chosen list,
 * without performing the action. The two previews repeat the arithmetic of Add and Remove in
 * CCivilization, so a change to the pricing rule there has to be made here too. Slots are indexes
 * into the bonus table, rows are indexes into the chosen list, and both are valid only until the
 * list or table changes meaning through another action.
 */
#include "catalog/pricepreview.h"

#include <algorithm>

namespace civ {

namespace {

// The default for except is one past the last index, so no slot is left out.
int CountInCategory(const CCivilization& civ, std::string_view category, std::string_view status,
                    std::size_t except = CCivilization::kSlotCount) {
    const auto& table = civ.BonusTable();
    int n = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i != except && table[i].m_strCategory == category && table[i].m_strStatus == status) {
            ++n;
        }
    }
    return n;
}

std::optional<std::size_t> FindSlot(const CCivilization& civ, std::string_view category,
                                    std::string_view name) {
    const auto& table = civ.BonusTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The table's spare last slot has an empty category and name; refusing an empty name keeps
        // it from matching.
        if (!name.empty() && table[i].m_strCategory == category && table[i].m_strName == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<std::size_t> AvailableSlots(const CCivilization& civ, std::string_view category) {
    const auto& table = civ.BonusTable();
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const BonusEntry& e = table[i];
        if (e.m_strCategory == category && !e.m_strName.empty() && e.m_strStatus == kStatusAvail) {
            slots.push_back(i);
        }
    }
    return slots;
}

std::optional<std::size_t> ChosenSlot(const CCivilization& civ, std::size_t row) {
    const auto& chosen = civ.ChosenRows();
    if (row >= chosen.size() || chosen[row].IsHeader()) {
        return std::nullopt;
    }
    // The category is the nearest header above, as giving back finds it.
    for (std::size_t i = row; i-- > 0;) {
        if (chosen[i].IsHeader()) {
            const auto slot = FindSlot(civ, chosen[i].label, chosen[row].label);
            // The label must also be marked used in the table, the same condition CanRemove sets.
            if (slot && civ.BonusTable()[*slot].m_strStatus == kStatusUsed) {
                return slot;
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ChosenRowOfSlot(const CCivilization& civ, std::size_t slot) {
    for (std::size_t row = 0; row < civ.ChosenRows().size(); ++row) {
        // An empty optional equals no slot number, so header rows are passed over.
        if (ChosenSlot(civ, row) == slot) {
            return row;
        }
    }
    return std::nullopt;
}

BuyPreview PreviewBuy(const CCivilization& civ, std::size_t slot) {
    const BonusEntry& e = civ.BonusTable().at(slot);
    BuyPreview p;
    p.cost = e.m_nCost;
    // A cost of 8 with 5 points left gives 3; with 8 or more left it gives 0.
    p.shortfall = std::max(0, e.m_nCost - civ.Points());
    // The bonus itself still counts as available at this point, so its slot is left out.
    if (CountInCategory(civ, e.m_strCategory, kStatusAvail, slot) > 0) {
        p.raise = e.m_nIncrement;
    }
    return p;
}

GiveBackPreview PreviewGiveBack(const CCivilization& civ, std::size_t slot) {
    const BonusEntry& e = civ.BonusTable().at(slot);
    // Once it is back, the others still chosen set every price of the
    // category, its own included: that price is the refund.
    const int othersChosen = CountInCategory(civ, e.m_strCategory, kStatusUsed, slot);
    GiveBackPreview p;
    // With base cost 4, increment 2 and three chosen, two others remain and the refund is 4 + 2 *
    // 2 = 8, whatever the row shows.
    p.refund = e.m_nBaseCost + e.m_nIncrement * othersChosen;
    // No slot is left out here: the bonus is still marked used, so only the others are counted.
    if (CountInCategory(civ, e.m_strCategory, kStatusAvail) > 0) {
        p.lower = e.m_nIncrement;
    }
    return p;
}

int ChosenCount(const CCivilization& civ, std::string_view category) {
    return CountInCategory(civ, category, kStatusUsed);
}

// The result points into the caller's characters and must not outlive them.
std::string_view CategoryShortName(std::string_view label) {
    if (label.starts_with("- ")) {
        label.remove_prefix(2);
    }
    if (label.ends_with(" -")) {
        label.remove_suffix(2);
    }
    return label;
}

} // namespace civ
