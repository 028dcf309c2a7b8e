/*
 * Checks that price previews agree with what the civilization model does when a bonus is really
 * bought or given back. Fixed purchases with known numbers come first, then a long random run
 * compares each preview with the real change. A slot is a position in the bonus table, a row is a
 * position in the list of chosen entries, headers included. Points is what is left to spend, so
 * buying lowers it and giving back raises it.
 */
#include "catalog/pricepreview.h"

#include <gtest/gtest.h>
#include <random>

namespace civ {
namespace {

constexpr std::string_view kTanks = "- Tanks -";

// Matches category and name together. ADD_FAILURE marks the test failed but lets the function
// return, so after a miss the caller goes on with slot 0 and later failures may only follow from
// that.
std::size_t Slot(const CCivilization& civ, std::string_view category, std::string_view name) {
    const auto& table = civ.BonusTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].m_strCategory == category && table[i].m_strName == name) {
            return i;
        }
    }
    ADD_FAILURE() << "no slot for " << category << " " << name;
    return 0;
}

TEST(PricePreview, CategoryShortNames) {
    // Only the outer "- " and " -" are cut, dashes between the parts stay, and a label without
    // them, or an empty one, comes back as it is.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"- Tanks -", "Tanks"},
        {"- Aircraft - Bombers -", "Aircraft - Bombers"},
        {"- Ships - Galleys,Transports,& Subs -", "Ships - Galleys,Transports,& Subs"},
        {"Tanks", "Tanks"},
        {"", ""},
    };
    for (const auto& [label, name] : cases) {
        EXPECT_EQ(CategoryShortName(label), name) << label;
    }
}

// The worked give-back sequence, previewed before each step: the refund is
// what the rule returns, not the cost text the row shows.
TEST(PricePreview, PreviewsTheWorkedTanksSequence) {
    CCivilization civ;
    const std::size_t attack = Slot(civ, kTanks, "20% Attack");
    const std::size_t armor = Slot(civ, kTanks, "10% Armor");
    const std::size_t speed = Slot(civ, kTanks, "20% Speed");

    // The braces hold cost, shortfall and raise: Attack costs 4, is within reach, and makes the
    // other Tanks bonuses 4 dearer, which takes Armor from 3 to 7 below.
    EXPECT_EQ(PreviewBuy(civ, attack), (BuyPreview{4, 0, 4}));
    ASSERT_EQ(civ.Add(kTanks, "20% Attack"), AddResult::Added);
    EXPECT_EQ(PreviewGiveBack(civ, attack), (GiveBackPreview{4, 4}));
    EXPECT_EQ(PreviewBuy(civ, armor), (BuyPreview{7, 0, 4}));
    ASSERT_EQ(civ.Add(kTanks, "10% Armor"), AddResult::Added);
    ASSERT_EQ(civ.Add(kTanks, "20% Speed"), AddResult::Added);
    EXPECT_EQ(ChosenCount(civ, kTanks), 3);

    // "--" Tanks, "12" Speed, "7" Armor, "4" Attack: the first bought returns
    // more than it took, the last bought less.
    EXPECT_EQ(PreviewGiveBack(civ, armor).refund, 3 + 2 * 4);
    // A refund is the base cost plus 4 for each other chosen bonus of the category, whatever was
    // paid: Attack took 4 but now gives 4 + 2 * 4 = 12.
    EXPECT_EQ(PreviewGiveBack(civ, attack).refund, 4 + 2 * 4);
    EXPECT_EQ(PreviewGiveBack(civ, speed).refund, 4 + 2 * 4);

    // The newest purchase stands right below the header, so Speed is row 1 and Attack row 3;
    // header row 0 and row 4, past the end, have no slot.
    EXPECT_EQ(ChosenSlot(civ, 0), std::nullopt);
    EXPECT_EQ(ChosenSlot(civ, 1), speed);
    EXPECT_EQ(ChosenSlot(civ, 3), attack);
    EXPECT_EQ(ChosenSlot(civ, 4), std::nullopt);
    EXPECT_EQ(ChosenRowOfSlot(civ, armor), 2U);
    EXPECT_EQ(ChosenRowOfSlot(civ, Slot(civ, kTanks, "20% Range")), std::nullopt);
}

TEST(PricePreview, ShortfallAndNothingLeftToRaiseOrLower) {
    CCivilization civ;
    // Civ - General has three bonuses and no increment.
    constexpr std::string_view general = "- Civ - General -";
    const auto slots = AvailableSlots(civ, general);
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(PreviewBuy(civ, slots[0]).raise, 0);
    ASSERT_EQ(civ.Add(general, civ.BonusTable()[slots[0]].m_strName), AddResult::Added);
    EXPECT_EQ(PreviewGiveBack(civ, slots[0]).lower, 0);

    // The last available bonus of a category raises nothing and may be out
    // of reach; once all are chosen, a give-back lowers nothing.
    CCivilization tanks;
    const auto all = AvailableSlots(tanks, kTanks);
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        ASSERT_EQ(tanks.Add(kTanks, tanks.BonusTable()[all[i]].m_strName), AddResult::Added);
    }
    ASSERT_EQ(tanks.Points(), 13);
    // With six of seven chosen, the last costs its base 4 plus 6 * 4 = 28; 13 points are left, so
    // 15 are missing.
    EXPECT_EQ(PreviewBuy(tanks, all.back()), (BuyPreview{28, 15, 0}));
    EXPECT_EQ(PreviewGiveBack(tanks, all[0]).lower, 4);

    std::vector<std::int32_t> ids;
    for (std::size_t slot : all) {
        ids.push_back(tanks.BonusTable()[slot].m_nBonusId);
    }
    // Add would refuse the seventh bonus for want of points, so the ids are applied as if from a
    // file to get all seven chosen.
    tanks.ApplyFileIds(ids);
    ASSERT_TRUE(AvailableSlots(tanks, kTanks).empty());
    EXPECT_EQ(PreviewGiveBack(tanks, all[0]), (GiveBackPreview{3 + 6 * 4, 0}));
}

// Against the model itself: whatever the state, a preview says exactly what
// the action then does.
TEST(PricePreview, RandomStatesPreviewWhatTheActionsDo) {
    std::mt19937 random(112026);
    CCivilization civ;
    for (int step = 0; step < 2000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::string_view category = kCategoryLabels[random() % kCategoryLabels.size()];
        const auto slots = AvailableSlots(civ, category);
        if (random() % 5 < 3 && !slots.empty()) {
            const std::size_t slot = slots[random() % slots.size()];
            const BuyPreview p = PreviewBuy(civ, slot);
            // The action runs on a copy, so civ still holds the state the preview saw; the copy
            // replaces it only after the checks.
            CCivilization after = civ;
            const AddResult r = after.Add(category, civ.BonusTable()[slot].m_strName);
            ASSERT_EQ(r == AddResult::NotEnoughPoints, p.shortfall > 0);
            ASSERT_EQ(p.shortfall, std::max(0, p.cost - civ.Points()));
            if (r != AddResult::Added) {
                continue;
            }
            ASSERT_EQ(civ.Points() - after.Points(), p.cost);
            for (std::size_t other : AvailableSlots(after, category)) {
                ASSERT_EQ(after.BonusTable()[other].m_nCost - civ.BonusTable()[other].m_nCost,
                          p.raise);
            }
            civ = after;
        } else if (!civ.ChosenRows().empty()) {
            const std::size_t row = random() % civ.ChosenRows().size();
            const auto slot = ChosenSlot(civ, row);
            ASSERT_EQ(slot.has_value(), !civ.ChosenRows()[row].IsHeader());
            if (!slot) {
                continue;
            }
            ASSERT_EQ(ChosenRowOfSlot(civ, *slot), row);
            const GiveBackPreview p = PreviewGiveBack(civ, *slot);
            const auto cat = civ.BonusTable()[*slot].m_strCategory;
            // Taken before the removal, so the bonus given back is not in the list: lower speaks
            // only of those that were already available.
            const auto othersBefore = AvailableSlots(civ, cat);
            CCivilization after = civ;
            ASSERT_TRUE(after.Remove(row));
            ASSERT_EQ(after.Points() - civ.Points(), p.refund);
            ASSERT_EQ(ChosenCount(after, cat), ChosenCount(civ, cat) - 1);
            for (std::size_t other : othersBefore) {
                ASSERT_EQ(civ.BonusTable()[other].m_nCost - after.BonusTable()[other].m_nCost,
                          p.lower);
            }
            civ = after;
        }
    }
}

} // namespace
} // namespace civ
