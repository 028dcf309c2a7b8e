/*
 * Holds the catalog data against a table of expected categories written out here, then checks that
 * a civilization mirrors that data before anything is bought. The layout test walks labels and
 * rows in step, so a moved, missing or extra row shows up as a wrong slot. The view test at the
 * end builds on that layout: it finds the first row of a category and steps forward from there,
 * which works because the rows of one category are contiguous.
 */
#include "catalog/bonuscatalog.h"
#include "catalog/civilization.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace civ {
namespace {

struct CategoryShape {
    std::string_view label;
    // How much the remaining bonuses of the category rise with each one bought; 0 leaves them at
    // their starting costs.
    int increment;
    int rows;
};

// The drop-down's order, each category's size and increment.
constexpr CategoryShape kShapes[] = {
    {"- Aircraft - Bombers -", 2, 7},
    {"- Aircraft - Fighters -", 2, 7},
    {"- Aircraft - Helicopters -", 2, 6},
    {"- Archers - Foot -", 4, 7},
    {"- Cavalry - Ranged -", 4, 7},
    {"- Cavalry - Spear (Melee) -", 3, 6},
    {"- Cavalry - Sword -", 3, 6},
    {"- Citizens & Fishing Boats -", 2, 6},
    {"- Civ - Buildings, Walls, & Towers -", 3, 5},
    {"- Civ - Economy -", 6, 7},
    {"- Civ - General -", 0, 3},
    {"- Cybers - Combat -", 4, 7},
    {"- Cybers - Ultra -", 2, 5},
    {"- Field Cannon & Anti-Tank Guns -", 4, 7},
    {"- Infantry - Ranged -", 5, 7},
    {"- Infantry - Spear (Melee) -", 3, 6},
    {"- Infantry - Sword -", 3, 6},
    {"- Religion - Priests -", 2, 5},
    {"- Religion - Prophets -", 2, 5},
    {"- Ships - Battleships & Carriers -", 3, 6},
    {"- Ships - Frigates & Cruisers -", 3, 6},
    {"- Ships - Galleys,Transports,& Subs -", 3, 6},
    {"- Siege Weapons & Mobile AA -", 2, 9},
    {"- Tanks -", 4, 7},
};

TEST(Catalog, CategoriesAreContiguousInDropDownOrderWithTheirSizesAndIncrements) {
    // Has to be fatal: the loop below indexes kShapes up to the number of labels.
    ASSERT_EQ(std::size(kShapes), kCategoryLabels.size());
    std::size_t slot = 0;
    for (std::size_t c = 0; c < kCategoryLabels.size(); ++c) {
        SCOPED_TRACE(std::string(kShapes[c].label));
        EXPECT_EQ(kCategoryLabels[c], kShapes[c].label);
        // The slot runs on across categories instead of restarting: bombers take slots 0 to 6,
        // fighters 7 to 13, helicopters 14 to 19.
        for (int r = 0; r < kShapes[c].rows; ++r, ++slot) {
            ASSERT_LT(slot, kCatalog.size());
            EXPECT_EQ(kCatalog[slot].category, kShapes[c].label) << "slot " << slot;
            EXPECT_EQ(kCatalog[slot].increment, kShapes[c].increment) << "slot " << slot;
        }
    }
    // Without this, extra rows after the last category would go unnoticed, since the walk stops
    // once the shapes are used up.
    EXPECT_EQ(slot, kCatalog.size());
    EXPECT_EQ(kCatalog.size(), 149U);
}

TEST(Catalog, IdsAreUniqueAndInTheGamesRange) {
    std::set<int> ids;
    for (const CatalogRow& row : kCatalog) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_GE(row.id, 16);
        EXPECT_LE(row.id, 1553);
        EXPECT_GE(row.cost, 1);
    }
    // A category label never doubles as a bonus label, which the chosen
    // list's header test relies on.
    for (const CatalogRow& row : kCatalog) {
        EXPECT_FALSE(IsCategoryLabel(row.name)) << row.name;
    }
}

TEST(Catalog, LabelsAreUniqueWithinTheirCategory) {
    std::set<std::pair<std::string_view, std::string_view>> keys;
    // The key is the pair because labels repeat between categories, which is also why Add needs
    // both parts.
    for (const CatalogRow& row : kCatalog) {
        EXPECT_TRUE(keys.insert({row.category, row.name}).second) << row.name;
    }
    EXPECT_EQ(std::count_if(kCatalog.begin(), kCatalog.end(),
                            [](const CatalogRow& r) { return r.name == "20% Attack"; }),
              13);
}

TEST(Catalog, HeaderTestIsExact) {
    EXPECT_TRUE(IsCategoryLabel("- Tanks -"));
    // Near misses in letter case, in a trailing space, and in spaces after commas where the real
    // label has none.
    EXPECT_FALSE(IsCategoryLabel("- tanks -"));
    EXPECT_FALSE(IsCategoryLabel("- Tanks - "));
    EXPECT_FALSE(IsCategoryLabel("- Ships - Galleys, Transports, & Subs -"));
    EXPECT_FALSE(IsCategoryLabel(""));
}

TEST(Catalog, FillBonusTableMakesEverythingAvailableAtItsStartingCost) {
    CCivilization civ;
    // Buying first gives the refill something to undo: the tank purchase raises the other tank
    // costs by 4 and takes points, and all of that must be gone afterwards.
    civ.Add("- Tanks -", "20% Attack");
    civ.Add("- Civ - General -", "15% Population Cap");
    civ.FillBonusTable();

    const auto& table = civ.BonusTable();
    for (std::size_t i = 0; i < kCatalog.size(); ++i) {
        EXPECT_EQ(table[i].m_strStatus, kStatusAvail);
        EXPECT_EQ(table[i].m_nCost, kCatalog[i].cost);
        EXPECT_EQ(table[i].m_nBaseCost, kCatalog[i].cost);
        EXPECT_EQ(table[i].m_nBonusId, kCatalog[i].id);
    }
    // The spare last slot stays empty and is never listed or saved.
    EXPECT_TRUE(table.back().m_strName.empty());
    EXPECT_TRUE(table.back().m_strStatus.empty());
    EXPECT_TRUE(civ.CategoryView("").empty());
    EXPECT_EQ(civ.Points(), 100);
    EXPECT_TRUE(civ.ChosenRows().empty());
    EXPECT_TRUE(civ.IdsToSave().empty());
}

TEST(Catalog, EveryCategoryViewAtStartListsItsBonusesInSlotOrder) {
    // No call to FillBonusTable here: a new civilization must already have its bonuses on offer.
    const CCivilization civ;
    for (const CategoryShape& shape : kShapes) {
        const auto view = civ.CategoryView(shape.label);
        // Fatal because the iterator below advances once per view row and would leave the category
        // if the view were longer.
        ASSERT_EQ(view.size(), std::size_t(shape.rows)) << shape.label;
        auto first = std::find_if(kCatalog.begin(), kCatalog.end(),
                                  [&](const CatalogRow& r) { return r.category == shape.label; });
        for (const ViewRow& row : view) {
            EXPECT_EQ(row.name, first->name);
            EXPECT_EQ(row.cost, first->cost);
            EXPECT_EQ(row.increment, shape.increment);
            ++first;
        }
    }
    // A label that differs by one character shows nothing.
    EXPECT_TRUE(civ.CategoryView("- Tanks - ").empty());
    EXPECT_TRUE(civ.CategoryView("- tanks -").empty());
}

} // namespace
} // namespace civ
