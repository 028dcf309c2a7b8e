/*
 * Drives a civilization through purchases, give-backs and restores, and compares its points, costs
 * and chosen list with what the pricing rules demand. The worked sequences state exact results
 * step by step, while the random sessions recompute the rules from the bonus table and the chosen
 * list. Restoring is tested by turning a chosen list into kept rows, loading them into another
 * civilization and comparing the two, then with rows that do not fit the catalog. Throughout, a
 * purchase costs the starting cost plus the increment times the bonuses already used in that
 * category.
 */
#include "catalog/civilization.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace civ {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>; // cost text, label
using Costs = std::vector<std::pair<std::string_view, int>>;   // available bonus, cost

// Labels are copied into strings, so a list taken before an action can still be compared after it.
Rows Chosen(const CCivilization& civ) {
    Rows rows;
    for (const ChosenRow& r : civ.ChosenRows()) {
        rows.emplace_back(r.costText, std::string(r.label));
    }
    return rows;
}

Costs View(const CCivilization& civ, std::string_view category) {
    Costs costs;
    for (const ViewRow& r : civ.CategoryView(category)) {
        costs.emplace_back(r.name, r.cost);
    }
    return costs;
}

constexpr std::string_view kTanks = "- Tanks -";
constexpr std::string_view kArchers = "- Archers - Foot -";
constexpr std::string_view kGeneral = "- Civ - General -";
// A header row carries "--" where a bonus row has its cost, which is why costs are compared as
// text in these lists.
const std::pair<std::string, std::string> kTanksHeader{"--", std::string(kTanks)};

struct Step {
    std::function<bool(CCivilization&)> action; // answers whether it changed anything
    // When false, the runner also compares the chosen list with the one from just before the
    // action, so such a step may leave the list below unset.
    bool changes;
    int points;
    // Unset means the list is not checked at this step; an empty Rows{} is a real expectation that
    // nothing is chosen.
    std::optional<Rows> chosen;
    // Read only when the costs below are set.
    std::string_view viewCategory = {};
    std::optional<Costs> view = {};
};

std::function<bool(CCivilization&)> Buy(std::string_view category, std::string_view bonus) {
    // The lambda copies the views, not their characters, so the arguments must outlive the step;
    // the literals and constants used here do. Every result other than Added counts as no change.
    return [=](CCivilization& civ) {
        return civ.Add(category, bonus) == AddResult::Added;
    };
}
std::function<bool(CCivilization&)> GiveBack(std::size_t row) {
    // The row is an index into the whole chosen list, headers included: with one tank bonus
    // bought, row 0 is the header and row 1 the bonus.
    return [=](CCivilization& civ) {
        return civ.Remove(row);
    };
}

const Costs kTanksStart{
    {"10% Armor", 3},          {"20% Attack", 4},     {"30% Build Time Decrease", 3},
    {"20% Cost Reduction", 8}, {"25% Hit Points", 4}, {"20% Range", 5},
    {"20% Speed", 4}};
// One tank bonus used: it leaves the view, and each of the others costs 4 more than at the start,
// for example 20% Range at 5 + 4 = 9.
const Costs kTanksAfterAttack{{"10% Armor", 7},           {"30% Build Time Decrease", 7},
                              {"20% Cost Reduction", 12}, {"25% Hit Points", 8},
                              {"20% Range", 9},           {"20% Speed", 8}};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

// Worked sequences from a new civilization: after each step the points, the
// chosen list (cost text, label) and a category's available costs.
const std::vector<Sequence>& Sequences() {
    // New bonuses go to the top of their category's block. A give-back then prices the rows left
    // in that block again by place, the top one at its starting cost and each lower one a further
    // increment up. With Speed at 12, Armor at 7 and Attack at 4, giving back Armor leaves Speed
    // at 4 and Attack at 4 + 4 = 8. Spending falls from 23 to 12, so points go from 77 to 88, more
    // than the 7 Armor had cost. A block that loses its last bonus loses its header too.
    static const std::vector<Sequence> sequences{
        {"TanksThenGeneral",
         {
             {Buy(kTanks, "20% Attack"), true, 96, Rows{kTanksHeader, {"4", "20% Attack"}}, kTanks,
              kTanksAfterAttack},
             {Buy(kTanks, "20% Speed"), true, 88,
              Rows{kTanksHeader, {"8", "20% Speed"}, {"4", "20% Attack"}}, kTanks,
              Costs{{"10% Armor", 11},
                    {"30% Build Time Decrease", 11},
                    {"20% Cost Reduction", 16},
                    {"25% Hit Points", 12},
                    {"20% Range", 13}}},
             {Buy(kGeneral, "50% Conversion Resistance"), true, 78,
              Rows{kTanksHeader,
                   {"8", "20% Speed"},
                   {"4", "20% Attack"},
                   {"--", std::string(kGeneral)},
                   {"10", "50% Conversion Resistance"}},
              kGeneral, Costs{{"20% Mountain Combat Bonus", 4}, {"15% Population Cap", 9}}},
         }},
        {"NewestGivenBackLast",
         {
             {Buy(kTanks, "20% Attack"), true, 96, std::nullopt},
             {Buy(kTanks, "10% Armor"), true, 89,
              Rows{kTanksHeader, {"7", "10% Armor"}, {"4", "20% Attack"}}},
             {GiveBack(2), true, 97, Rows{kTanksHeader, {"3", "10% Armor"}}, kTanks,
              Costs{{"20% Attack", 8},
                    {"30% Build Time Decrease", 7},
                    {"20% Cost Reduction", 12},
                    {"25% Hit Points", 8},
                    {"20% Range", 9},
                    {"20% Speed", 8}}},
             {GiveBack(1), true, 100, Rows{}, kTanks, kTanksStart},
         }},
        {"NewestGivenBackFirst",
         {
             {Buy(kTanks, "20% Attack"), true, 96, std::nullopt},
             {Buy(kTanks, "10% Armor"), true, 89, std::nullopt},
             {GiveBack(1), true, 96, Rows{kTanksHeader, {"4", "20% Attack"}}, kTanks,
              kTanksAfterAttack},
             {GiveBack(1), true, 100, Rows{}, kTanks, kTanksStart},
         }},
        {"MiddleRowGivenBackThenBoughtAgain",
         {
             {Buy(kTanks, "20% Attack"), true, 96, std::nullopt},
             {Buy(kTanks, "10% Armor"), true, 89, std::nullopt},
             {Buy(kTanks, "20% Speed"), true, 77,
              Rows{kTanksHeader, {"12", "20% Speed"}, {"7", "10% Armor"}, {"4", "20% Attack"}}},
             {GiveBack(2), true, 88, Rows{kTanksHeader, {"4", "20% Speed"}, {"8", "20% Attack"}},
              kTanks,
              Costs{{"10% Armor", 11},
                    {"30% Build Time Decrease", 11},
                    {"20% Cost Reduction", 16},
                    {"25% Hit Points", 12},
                    {"20% Range", 13}}},
             {Buy(kTanks, "10% Armor"), true, 77,
              Rows{kTanksHeader, {"11", "10% Armor"}, {"4", "20% Speed"}, {"8", "20% Attack"}}},
         }},
        {"OldestOfFourGivenBack",
         {
             {Buy(kTanks, "20% Attack"), true, 96, std::nullopt},
             {Buy(kTanks, "10% Armor"), true, 89, std::nullopt},
             {Buy(kTanks, "20% Speed"), true, 77, std::nullopt},
             {Buy(kTanks, "25% Hit Points"), true, 61,
              Rows{kTanksHeader,
                   {"16", "25% Hit Points"},
                   {"12", "20% Speed"},
                   {"7", "10% Armor"},
                   {"4", "20% Attack"}}},
             {GiveBack(4), true, 77,
              Rows{kTanksHeader, {"4", "25% Hit Points"}, {"8", "20% Speed"}, {"11", "10% Armor"}}},
         }},
        {"OneLabelInTwoCategories",
         {
             {Buy(kTanks, "20% Attack"), true, 96, std::nullopt},
             {Buy(kArchers, "20% Attack"), true, 92, std::nullopt},
             {Buy(kTanks, "25% Hit Points"), true, 84,
              Rows{kTanksHeader,
                   {"8", "25% Hit Points"},
                   {"4", "20% Attack"},
                   {"--", std::string(kArchers)},
                   {"4", "20% Attack"}}},
             {GiveBack(4), true, 88,
              Rows{kTanksHeader, {"8", "25% Hit Points"}, {"4", "20% Attack"}}, kArchers,
              Costs{{"20% Armor", 2},
                    {"20% Attack", 4},
                    {"30% Build Time Decrease", 3},
                    {"20% Cost Reduction", 8},
                    {"25% Hit Points", 4},
                    {"20% Range", 5},
                    {"20% Speed", 4}}},
             {GiveBack(2), true, 96, Rows{kTanksHeader, {"4", "25% Hit Points"}}},
         }},
        {"MiddleBlockGoesWithItsHeader",
         {
             {Buy(kTanks, "20% Attack"), true, 96, std::nullopt},
             {Buy(kGeneral, "50% Conversion Resistance"), true, 86, std::nullopt},
             {Buy(kArchers, "20% Attack"), true, 82, std::nullopt},
             {GiveBack(3), true, 92,
              Rows{kTanksHeader,
                   {"4", "20% Attack"},
                   {"--", std::string(kArchers)},
                   {"4", "20% Attack"}},
              kTanks, kTanksAfterAttack},
         }},
        {"IncrementZero",
         {
             {Buy(kGeneral, "50% Conversion Resistance"), true, 90, std::nullopt},
             {Buy(kGeneral, "20% Mountain Combat Bonus"), true, 86,
              Rows{{"--", std::string(kGeneral)},
                   {"4", "20% Mountain Combat Bonus"},
                   {"10", "50% Conversion Resistance"}},
              kGeneral, Costs{{"15% Population Cap", 9}}},
             {GiveBack(2), true, 96,
              Rows{{"--", std::string(kGeneral)}, {"4", "20% Mountain Combat Bonus"}}, kGeneral,
              Costs{{"50% Conversion Resistance", 10}, {"15% Population Cap", 9}}},
         }},
        {"HeaderRowsAndMissingRowsChangeNothing",
         {
             {Buy(kTanks, "20% Attack"), true, 96, std::nullopt},
             {GiveBack(0), false, 96, Rows{kTanksHeader, {"4", "20% Attack"}}},
             {GiveBack(2), false, 96, Rows{kTanksHeader, {"4", "20% Attack"}}},
             {Buy(kTanks, "20% Attack"), false, 96, Rows{kTanksHeader, {"4", "20% Attack"}}},
             {Buy(kTanks, "No Such Bonus"), false, 96, std::nullopt},
         }},
        {"PointsRunOut",
         {
             {Buy("- Citizens & Fishing Boats -", "20% Cost Reduction"), true, 75, std::nullopt},
             {Buy("- Citizens & Fishing Boats -", "10% Build Time Decrease"), true, 53,
              std::nullopt},
             {Buy("- Civ - Economy -", "15% Wood Cutting"), true, 40, std::nullopt},
             {Buy("- Civ - Buildings, Walls, & Towers -", "15% Cost Reduction"), true, 29,
              std::nullopt},
             {Buy("- Civ - Buildings, Walls, & Towers -", "50% Hit Points"), true, 15,
              std::nullopt},
             {Buy("- Citizens & Fishing Boats -", "30% Hit Points"), true, 8, std::nullopt},
             {Buy("- Aircraft - Bombers -", "20% Area Damage"), true, 3, std::nullopt},
             // 3 points cannot pay 4; nothing changes.
             {Buy(kTanks, "20% Attack"), false, 3, std::nullopt, kTanks, kTanksStart},
             // A price equal to the points is paid, leaving 0.
             {Buy("- Aircraft - Bombers -", "30% Build Time Decrease"), true, 0, std::nullopt},
             {Buy("- Cybers - Ultra -", "20% Armor"), false, 0, std::nullopt},
         }},
    };
    return sequences;
}

// GoogleTest finds this by argument lookup and prints the name on a failure; otherwise it would
// dump the bytes of the struct.
void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class WorkedSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(WorkedSequence, EveryStepShowsThePointsRowsAndCosts) {
    CCivilization civ;
    int n = 0;
    // All steps share one civilization and the checks are not fatal, so a wrong early step can
    // make later ones fail as well; the first failing step is the one to look at.
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        const Rows before = Chosen(civ);
        EXPECT_EQ(step.action(civ), step.changes);
        if (!step.changes) {
            EXPECT_EQ(Chosen(civ), before);
        }
        EXPECT_EQ(civ.Points(), step.points);
        if (step.chosen) {
            EXPECT_EQ(Chosen(civ), *step.chosen);
        }
        if (step.view) {
            EXPECT_EQ(View(civ, step.viewCategory), *step.view);
        }
    }
}

// The names become part of the test names, so each must be unique and made of letters and digits,
// without spaces.
INSTANTIATE_TEST_SUITE_P(Civilization, WorkedSequence, ::testing::ValuesIn(Sequences()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Civilization, RefusedPurchaseAnswersNotEnoughPoints) {
    CCivilization civ;
    // Spends most of the budget in one call; the 3 points left fall one short of the 4 that the
    // first tank bonus costs.
    civ.ApplyFileIds(std::vector<std::int32_t>{279, 271, 1546, 215, 194, 258, 456}); // 97 points
    ASSERT_EQ(civ.Points(), 3);
    // Plain auto takes a copy, so the loop compares the table with its state before the refusal
    // rather than with itself.
    const auto table = civ.BonusTable();
    EXPECT_EQ(civ.Add(kTanks, "20% Attack"), AddResult::NotEnoughPoints);
    EXPECT_EQ(civ.Points(), 3);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(civ.BonusTable()[i].m_nCost, table[i].m_nCost);
        EXPECT_EQ(civ.BonusTable()[i].m_strStatus, table[i].m_strStatus);
    }
}

// The two invariants of the budget, and the shape of the chosen list that
// giving back relies on.
void ExpectInvariants(const CCivilization& civ) {
    // The fatal checks in this function leave only the function, not the test that called it, so
    // callers must ask whether one failed. First the used bonuses are counted per category from
    // the table; the chosen list is then read on its own and the two are held against each other.
    int spent = 0;
    std::map<std::string_view, int> used;
    for (const BonusEntry& e : civ.BonusTable()) {
        if (e.m_strStatus == kStatusUsed) {
            ++used[e.m_strCategory];
        }
    }
    std::set<std::string_view> headers;
    std::string_view category;
    // The steps of the increment that the category's rows cost above their
    // starting costs: each once, 0 to n - 1, whatever the order.
    std::map<std::string_view, std::multiset<int>> steps;
    for (const ChosenRow& row : civ.ChosenRows()) {
        if (row.IsHeader()) {
            // A category has a single block, so a label seen twice means that its rows were split.
            ASSERT_TRUE(headers.insert(row.label).second) << "second header " << row.label;
            category = row.label;
            ASSERT_EQ(row.costText, "--");
            continue;
        }
        ASSERT_FALSE(category.empty()) << "bonus row above every header";
        const auto& table = civ.BonusTable();
        // Looks up by category and label together, since a label such as "20% Attack" occurs in
        // several categories.
        const auto it = std::find_if(table.begin(), table.end(), [&](const BonusEntry& e) {
            return e.m_strCategory == category && e.m_strName == row.label;
        });
        ASSERT_NE(it, table.end()) << row.label << " under " << category;
        ASSERT_EQ(it->m_strStatus, kStatusUsed);
        spent += std::stoi(row.costText);
        const int above = std::stoi(row.costText) - it->m_nBaseCost;
        // An increment of 0 has to be handled apart: it would divide by zero below, and such a
        // bonus always costs its starting cost.
        if (it->m_nIncrement == 0) {
            ASSERT_EQ(above, 0) << row.label;
        } else {
            ASSERT_EQ(above % it->m_nIncrement, 0) << row.label;
            // Speed at 4 and Attack at 8, both starting at 4 with an increment of 4, give steps 0
            // and 1. A cost below the starting cost can pass the remainder check but gives a
            // negative step, which the comparison after the loop rejects.
            steps[category].insert(above / it->m_nIncrement);
        }
    }
    for (const auto& [c, taken] : steps) {
        // Three rows must give exactly 0, 1 and 2. A multiset keeps repeats, so two rows both at
        // their starting cost give 0, 0 and fail.
        std::multiset<int> expected;
        for (int k = 0; k < int(taken.size()); ++k) {
            expected.insert(k);
        }
        EXPECT_EQ(taken, expected) << c;
    }
    EXPECT_EQ(spent, kBudget - civ.Points());
    EXPECT_GE(civ.Points(), 0);
    for (const BonusEntry& e : civ.BonusTable()) {
        if (e.m_strStatus == kStatusAvail) {
            const auto it = used.find(e.m_strCategory);
            const int u = it == used.end() ? 0 : it->second;
            // What is on offer depends on how many bonuses of the category are used, not on which
            // ones or in what order they were bought.
            ASSERT_EQ(e.m_nCost, e.m_nBaseCost + e.m_nIncrement * u)
                << e.m_strCategory << " " << e.m_strName;
        }
    }
    std::size_t bonusRows = 0;
    for (const auto& [c, n] : used) {
        EXPECT_TRUE(headers.count(c)) << "no header for " << c;
        bonusRows += std::size_t(n);
    }
    // The bonus count comes from the table and the total from the list, so a used bonus without a
    // row, or a row too many, breaks the sum.
    EXPECT_EQ(bonusRows + headers.size(), civ.ChosenRows().size());
}

TEST(Civilization, RandomPurchasesAndGiveBacksKeepTheBudgetInvariants) {
    // The fixed seed replays the same session on each run, so a failing step number can be
    // reproduced. Taking remainders instead of using a library distribution keeps the choices from
    // depending on the standard library.
    std::mt19937 random(20261222);
    CCivilization civ;
    for (int step = 0; step < 5000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // About three steps in five buy. An empty list forces a purchase, because the other branch
        // takes a remainder by the list's size.
        if (random() % 5 < 3 || civ.ChosenRows().empty()) {
            const std::string_view category = kCategoryLabels[random() % kCategoryLabels.size()];
            const auto view = civ.CategoryView(category);
            // A category whose bonuses are all used has nothing to pick from, and the remainder
            // below would be by zero.
            if (view.empty()) {
                continue;
            }
            // Points into the local view taken before the purchase, so the cost checked after Add
            // is the one that was on offer.
            const ViewRow& pick = view[random() % view.size()];
            const int points = civ.Points();
            const AddResult result = civ.Add(category, pick.name);
            // A cost equal to the points is still paid; a refusal must leave the points as they
            // were.
            ASSERT_EQ(result, pick.cost <= points ? AddResult::Added : AddResult::NotEnoughPoints);
            ASSERT_EQ(civ.Points(), result == AddResult::Added ? points - pick.cost : points);
        } else {
            const std::size_t row = random() % civ.ChosenRows().size();
            const bool header = civ.ChosenRows()[row].IsHeader();
            const auto before = civ.ChosenRows();
            ASSERT_EQ(civ.Remove(row), !header);
            if (header) {
                ASSERT_EQ(civ.ChosenRows(), before);
            }
        }
        ExpectInvariants(civ);
        // A fatal failure inside ExpectInvariants returns only to here; without this check the
        // session would go on from a broken state.
        if (HasFatalFailure()) {
            return;
        }
    }
}

std::vector<KeptRow> Kept(const CCivilization& civ) {
    std::vector<KeptRow> rows;
    for (const ChosenRow& r : civ.ChosenRows()) {
        // Headers get cost 0 without parsing, because std::stoi throws on "--".
        rows.push_back(
            {r.IsHeader(), std::string(r.label), r.IsHeader() ? 0 : std::stoi(r.costText)});
    }
    return rows;
}

// Everything a user can see of a civilization, and what a save would store.
void ExpectSameCivilization(const CCivilization& restored, const CCivilization& original) {
    EXPECT_EQ(Chosen(restored), Chosen(original));
    EXPECT_EQ(restored.Points(), original.Points());
    EXPECT_EQ(restored.IdsToSave(), original.IdsToSave());
    // Compares what is still on offer too, so a restore that rebuilt the list but left the other
    // costs of a category wrong is caught.
    for (std::string_view category : kCategoryLabels) {
        EXPECT_EQ(View(restored, category), View(original, category)) << category;
    }
}

// Every state a random session goes through comes back whole from its kept
// rows, and can be worked on as the original could.
TEST(Civilization, AKeptChosenListRestoresTheCivilizationExactly) {
    std::mt19937 random(7);
    CCivilization civ;
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Two steps in three buy, so the list tends to grow while give-backs still leave costs in
        // orders that purchases alone would not produce.
        if (random() % 3 != 0 || civ.ChosenRows().empty()) {
            const std::string_view category = kCategoryLabels[random() % kCategoryLabels.size()];
            const auto view = civ.CategoryView(category);
            if (!view.empty()) {
                // The result is ignored on purpose: a refused purchase leaves a state that must
                // restore just as well.
                civ.Add(category, view[random() % view.size()].name);
            }
        } else {
            civ.Remove(random() % civ.ChosenRows().size());
        }
        CCivilization restored;
        restored.Add(kTanks, "20% Attack"); // starts afresh whatever was there
        // Rows that come from a real civilization must all be accepted, so none may be reported as
        // skipped.
        ASSERT_EQ(restored.RestoreChosenRows(Kept(civ)), 0u);
        ExpectSameCivilization(restored, civ);
        ExpectInvariants(restored);
        if (!civ.ChosenRows().empty()) {
            // The last row is a bonus, since each header stands above its own rows. Giving it back
            // on both sides makes the rest of its block be priced again, which shows that the
            // restored civilization also behaves like the original. The copy keeps the session
            // itself unchanged.
            const std::size_t row = civ.ChosenRows().size() - 1;
            CCivilization a = civ;
            a.Remove(row);
            restored.Remove(row);
            ExpectSameCivilization(restored, a);
        }
        // Asks for any failure, not just fatal ones, because the comparison above uses checks that
        // do not stop the test.
        if (HasFailure()) {
            return;
        }
    }
}

TEST(Civilization, RestoringSkipsWhatTheCatalogDoesNotKnow) {
    const KeptRow tanks{true, std::string(kTanks), 0};
    const KeptRow general{true, std::string(kGeneral), 0};
    const struct {
        const char* what;
        std::vector<KeptRow> rows;
        // Counts the rows passed over, headers included. In the wrong-header case these are
        // Population Cap under tanks, the second Speed, the second tank header and the Armor below
        // it, which makes 4. A known header dropped because no bonus was left under it is not
        // counted, so the Fire Breath case gives 1.
        std::size_t skipped;
        // Kept costs stay when their steps above the starting costs are 0, 1 and so on, each once;
        // otherwise the block is priced by place. Attack at 8 and Armor at 3 are steps 1 and 0 and
        // stay. Attack at 4 and Armor at 3 are both step 0, so Armor becomes 3 + 4 = 7.
        Rows chosen;
        // Follows from the costs after any new pricing, not from the kept ones: Speed at 4 and
        // Armor at 7 leave 100 - 11 = 89.
        int points;
    } cases[] = {
        {"an unknown bonus: the rest repriced by place",
         {tanks, {false, "20% Speed", 5}, {false, "99% Teleport", 4}, {false, "10% Armor", 3}},
         1,
         {kTanksHeader, {"4", "20% Speed"}, {"7", "10% Armor"}},
         89},
        {"an unknown header with its rows",
         {{true, "- Dragons -", 0},
          {false, "20% Speed", 5},
          general,
          {false, "15% Population Cap", 9}},
         2,
         {{"--", std::string(kGeneral)}, {"9", "15% Population Cap"}},
         91},
        {"a header left empty goes",
         {tanks, {false, "Fire Breath", 3}, general, {false, "15% Population Cap", 9}},
         1,
         {{"--", std::string(kGeneral)}, {"9", "15% Population Cap"}},
         91},
        {"a bonus under the wrong header, a second header, a bonus twice",
         {tanks,
          {false, "15% Population Cap", 9},
          {false, "20% Speed", 3},
          {false, "20% Speed", 3},
          tanks,
          {false, "10% Armor", 3}},
         4,
         {kTanksHeader, {"4", "20% Speed"}},
         96},
        {"a bonus above every header", {{false, "20% Speed", 3}}, 1, {}, 100},
        // Costs are not taken on trust: rows the rules could not have priced
        // so are priced again by their place, as after a give-back.
        {"costs below the rules'",
         {tanks, {false, "20% Attack", 1}, {false, "10% Armor", 1}},
         0,
         {kTanksHeader, {"4", "20% Attack"}, {"7", "10% Armor"}},
         89},
        {"costs above the rules'",
         {tanks, {false, "20% Attack", 9999}, {false, "10% Armor", 9999}},
         0,
         {kTanksHeader, {"4", "20% Attack"}, {"7", "10% Armor"}},
         89},
        {"each a starting cost, but one of them must be raised",
         {tanks, {false, "20% Attack", 4}, {false, "10% Armor", 3}},
         0,
         {kTanksHeader, {"4", "20% Attack"}, {"7", "10% Armor"}},
         89},
        {"costs the rules give, in any order, are kept",
         {tanks, {false, "20% Attack", 8}, {false, "10% Armor", 3}},
         0,
         {kTanksHeader, {"8", "20% Attack"}, {"3", "10% Armor"}},
         89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCivilization civ;
        EXPECT_EQ(civ.RestoreChosenRows(c.rows), c.skipped);
        EXPECT_EQ(Chosen(civ), c.chosen);
        EXPECT_EQ(civ.Points(), c.points);
        // A restored list must meet the same rules as one built by purchases, including after rows
        // were dropped.
        ExpectInvariants(civ);
    }
}

} // namespace
} // namespace civ
