#pragma once

// The civilization being edited: the live catalog (status and current cost of
// every bonus), the chosen list with its category header rows, and the points
// remaining. Its public operations are the user's actions; the pricing rule
// lives in the private steps.

#include "catalog/bonuscatalog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace civ {

inline constexpr std::string_view kStatusAvail = "Avail";
inline constexpr std::string_view kStatusUsed = "Used";
inline constexpr std::string_view kHeaderCostText = "--";

// One slot of the live table. The strings point into the constant catalog.
struct BonusEntry {
    std::string_view m_strCategory;
    std::string_view m_strName;
    int m_nCost = 0;
    std::string_view m_strStatus; // "Avail", "Used", or empty in an unfilled slot
    int m_nBonusId = 0;
    int m_nIncrement = 0;
    int m_nBaseCost = 0;
};

// A row of the chosen list: a category header (cost text "--") or a bonus
// bought under the nearest header above it.
struct ChosenRow {
    std::string_view label;
    std::string costText;

    bool IsHeader() const { return IsCategoryLabel(label); }
    bool operator==(const ChosenRow&) const = default;
};

// A row of a category's view: an available bonus and its current cost.
struct ViewRow {
    std::string_view name;
    int cost;
    int increment;
};

enum class AddResult { Added, NotEnoughPoints, NoSuchBonus };

// A row of the chosen list as kept outside the program (the recovery file):
// a category header, or a bonus with the cost its row showed.
struct KeptRow {
    bool header = false;
    std::string label;
    int cost = 0;
};

class CCivilization {
public:
    // The table has one slot more than the catalog; the last one stays empty.
    static constexpr std::size_t kSlotCount = kBonusCount + 1;

    CCivilization() { FillBonusTable(); }

    // Start afresh: every bonus available at its starting cost, nothing
    // chosen, the whole budget left.
    void FillBonusTable();

    // The available bonuses of a category, in slot order.
    std::vector<ViewRow> CategoryView(std::string_view category) const;

    // Buys the bonus in table slot `slot` at its current cost, placing it
    // directly under its category's header (made at the end of the list when
    // there is none).
    AddResult Add(std::size_t slot);
    // The same bonus named by its category and label (the first match).
    AddResult Add(std::string_view category, std::string_view bonus);
    // What Add(slot) would answer, changing nothing.
    AddResult CheckAdd(std::size_t slot) const;

    // Gives back the bonus in chosen row `row`. Returns false, changing
    // nothing, for a header row or a row that does not exist.
    bool Remove(std::size_t row);
    // Whether Remove(row) would give anything back, changing nothing.
    bool CanRemove(std::size_t row) const;

    // Starts afresh and applies the ids read from a file with the bookkeeping
    // of a purchase, in catalog order, each bonus once; unknown ids are
    // skipped. The points are not bounded below.
    void ApplyFileIds(std::span<const std::int32_t> ids);

    // Starts afresh and rebuilds the chosen list row by row, in the kept
    // order and at the kept costs. A header that is no category or comes
    // twice is skipped with its rows, as is a bonus that is not in the
    // category above it or comes twice; a header left without bonuses goes.
    // A category that lost rows, or whose kept costs the rules could not
    // have given, is repriced as after a give-back. The points are what the
    // rows cost. Answers the number of rows skipped.
    std::size_t RestoreChosenRows(std::span<const KeptRow> rows);

    // The ids of the chosen bonuses, in slot order: what a file stores.
    std::vector<std::int32_t> IdsToSave() const;

    int Points() const { return m_nPoints; }
    const std::vector<ChosenRow>& ChosenRows() const { return m_chosen; }
    const std::array<BonusEntry, kSlotCount>& BonusTable() const { return m_bonusTable; }

private:
    bool CheckPoints(int price);
    void MarkUsedAndRaiseCosts(std::string_view category, std::string_view bonus);
    void MarkAvailAndLowerCosts(std::size_t row, std::size_t header);
    void RepriceChosenRows(std::size_t row, std::size_t header);
    bool CheckCategoryEmpty() const;
    bool PricedByTheRules(std::size_t header) const;

    BonusEntry* FindEntry(std::string_view category, std::string_view bonus);
    const BonusEntry* FindEntry(std::string_view category, std::string_view bonus) const;
    std::ptrdiff_t FindHeaderRow(std::string_view category) const;
    std::ptrdiff_t HeaderAbove(std::size_t row) const;

    std::array<BonusEntry, kSlotCount> m_bonusTable{};
    std::vector<ChosenRow> m_chosen;
    int m_nPoints = kBudget;
    std::string_view m_strRemovedCategory;
};

} // namespace civ
