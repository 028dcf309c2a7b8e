// What the lists tell the player about each price: tooltips and screen
// reader texts, the muting of what cannot be afforded, and lists that keep
// the player's place when they are rebuilt.

#include "testwindow.h"
#include "ui/pricerows.h"

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

const QString kTanks = QStringLiteral("- Tanks -");
const QString kBombers = QStringLiteral("- Aircraft - Bombers -");
const QString kGeneral = QStringLiteral("- Civ - General -");

// 92 points in six purchases, none of them in Tanks.
void Spend92(TestWindow& w) {
    const std::pair<QString, QString> purchases[] = {
        {"- Citizens & Fishing Boats -", "20% Cost Reduction"},         // 25
        {"- Citizens & Fishing Boats -", "10% Build Time Decrease"},    // 22
        {"- Civ - Economy -", "15% Wood Cutting"},                      // 13
        {"- Civ - Buildings, Walls, & Towers -", "15% Cost Reduction"}, // 11
        {"- Civ - Buildings, Walls, & Towers -", "50% Hit Points"},     // 14
        {"- Citizens & Fishing Boats -", "30% Hit Points"},             // 7
    };
    // The prices add up to 92 and leave 8. Tanks stays at its base prices, which the tests built
    // on this rely on.
    for (const auto& [category, bonus] : purchases) {
        Buy(w, category, bonus);
    }
}

void LeaveFivePoints(TestWindow& w) {
    Spend92(w);
    Buy(w, kBombers, "20% Flight Time"); // 3
    // 8 - 3 = 5. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(Rows(w.List("m_listPoints")), QStringList{"5"});
}

void LeaveThreePoints(TestWindow& w) {
    // 8 - 5 = 3, one short of the 4 points for Attack in Tanks.
    Spend92(w);
    Buy(w, kBombers, "20% Area Damage"); // 5
    ASSERT_EQ(Rows(w.List("m_listPoints")), QStringList{"3"});
}

// Armor's base price is 3, and Attack raises it by 4, so the two cost 4 + 7 = 11 and leave 89.
void BuyAttackAndArmor(TestWindow& w) {
    Buy(w, kTanks, "20% Attack"); // 4
    Buy(w, kTanks, "10% Armor");  // 7
}

// Null for no match and also for several, so an ambiguous text fails in the caller and does not
// quietly pick the first row.
QListWidgetItem* Row(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.size() == 1 ? found.first() : nullptr;
}

// Relative luminance as WCAG defines it: the sRGB channels are made linear, then weighted by how
// bright the eye finds them. Black gives 0 and white 1.
double Luminance(const QColor& c) {
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Prices, TooltipsAndSpokenTextsSayWhatEachActionCosts) {
    struct Expect {
        const char* list;
        QString row;
        QString tooltip;
        QString spoken;
    };
    // setUp makes the purchases, then the category is selected, and only then are the rows read,
    // so the available rows belong to that category.
    struct State {
        const char* name;
        std::function<void(TestWindow&)> setUp;
        QString category;
        std::vector<Expect> rows;
    };
    // With Attack and Armor bought, Speed costs 4 + 2 * 4 = 12. Giving back Attack returns 8: the
    // two cost 11, and Armor alone costs 3. With 5 points left, Cost Reduction at 8 is 3 short,
    // and its tooltip says so in place of the sentence about later raises. A category without
    // increment has no such sentence either.
    const State states[] = {
        {"fresh",
         [](TestWindow&) {},
         kBombers,
         {
             {"m_listAvail", "20% Attack",
              "Costs 2 points. Then every other Aircraft - Bombers bonus costs 2 more.",
              "20% Attack, 2 points"},
             {"m_listAvail", "30% Build Time Decrease",
              "Costs 1 point. Then every other Aircraft - Bombers bonus costs 2 more.",
              "30% Build Time Decrease, 1 point"},
         }},
        {"fresh, a category without increment",
         [](TestWindow&) {},
         kGeneral,
         {{"m_listAvail", "50% Conversion Resistance", "Costs 10 points.",
           "50% Conversion Resistance, 10 points"}}},
        {"two Tanks bought",
         BuyAttackAndArmor,
         kTanks,
         {
             {"m_listAvail", "20% Speed",
              "Costs 12 points. Then every other Tanks bonus costs 4 more.",
              "20% Speed, 12 points"},
             {"m_listChosen", "--   - Tanks -", "Tanks: 2 bonuses", "Tanks"},
             {"m_listChosen", "7   10% Armor",
              "Giving it back returns 7 points; the other Tanks bonuses then cost 4 less.",
              "10% Armor, 7 points"},
             // The first bought returns more than its row shows.
             {"m_listChosen", "4   20% Attack",
              "Giving it back returns 8 points; the other Tanks bonuses then cost 4 less.",
              "20% Attack, 4 points"},
         }},
        {"one Civ - General bought",
         [](TestWindow& w) { Buy(w, kGeneral, "15% Population Cap"); },
         kGeneral,
         {
             {"m_listChosen", "--   - Civ - General -", "Civ - General: 1 bonus", "Civ - General"},
             {"m_listChosen", "9   15% Population Cap", "Giving it back returns 9 points.",
              "15% Population Cap, 9 points"},
         }},
        {"5 points left",
         LeaveFivePoints,
         kTanks,
         {
             {"m_listAvail", "20% Cost Reduction", "Costs 8 points: 3 more than you have.",
              "20% Cost Reduction, 8 points"},
             {"m_listAvail", "20% Range",
              "Costs 5 points. Then every other Tanks bonus costs 4 more.", "20% Range, 5 points"},
             {"m_listChosen", "--   - Aircraft - Bombers -", "Aircraft - Bombers: 1 bonus",
              "Aircraft - Bombers"},
         }},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        TestWindow w;
        state.setUp(w);
        SelectCategory(w.Combo(), state.category);
        for (const Expect& e : state.rows) {
            // Looked up by the full visible text, so a wrong price in a chosen row already fails
            // here.
            QListWidgetItem* item = Row(w.List(e.list), e.row);
            ASSERT_NE(item, nullptr) << e.row.toStdString();
            EXPECT_EQ(item->toolTip(), e.tooltip);
            // The tooltip appears only under the mouse, so a screen reader gets the same words as
            // the item's description. The spoken text is the short form, without the dashes and
            // padding of the visible row.
            EXPECT_EQ(item->data(Qt::AccessibleDescriptionRole).toString(), e.tooltip);
            EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), e.spoken);
        }
        // The cost beside a bonus tells the same.
        QListWidget* avail = w.List("m_listAvail");
        QListWidget* costs = w.List("m_listAvailCost");
        // Without equal lengths, the loop below could read a null item from the cost list.
        ASSERT_EQ(avail->count(), costs->count());
        for (int i = 0; i < avail->count(); ++i) {
            EXPECT_EQ(costs->item(i)->toolTip(), avail->item(i)->toolTip());
        }
        EXPECT_EQ(w.List("m_listPoints")->toolTip(), "Points left of 100");
        EXPECT_EQ(w.List("m_listIncrement")->toolTip(),
                  "Each bonus bought in this category raises the others by this much");
    }
}

TEST(Prices, BonusesDearerThanThePointsLeftAreMutedButReadable) {
    struct Case {
        const char* state;
        std::function<void(TestWindow&)> setUp;
        const char* bonus; // in Tanks
        int price;
        bool muted;
    };
    // Both sides of the limit: a price equal to the points left, 5 of 5 or 3 of 3, is not muted,
    // while 4 with 3 left is.
    const Case cases[] = {
        {"100 left", [](TestWindow&) {}, "20% Cost Reduction", 8, false},
        {"5 left", LeaveFivePoints, "20% Cost Reduction", 8, true},
        {"5 left", LeaveFivePoints, "20% Range", 5, false}, // exactly affordable
        {"5 left", LeaveFivePoints, "20% Attack", 4, false},
        {"3 left", LeaveThreePoints, "20% Attack", 4, true},
        {"3 left", LeaveThreePoints, "10% Armor", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + ", " + c.bonus);
        TestWindow w;
        c.setUp(w);
        SelectCategory(w.Combo(), kTanks);
        QListWidget* avail = w.List("m_listAvail");
        QListWidgetItem* item = Row(avail, c.bonus);
        ASSERT_NE(item, nullptr);
        const int row = avail->row(item);
        // Shows that the setup left the price the case assumes and that the cost stands in the
        // same row as its bonus.
        ASSERT_EQ(w.List("m_listAvailCost")->item(row)->text(), QString::number(c.price));
        for (QListWidget* list : {avail, w.List("m_listAvailCost")}) {
            const QVariant ink = list->item(row)->data(Qt::ForegroundRole);
            // Muting is a foreground colour on the item. An affordable row must carry none at all,
            // so that it takes its ink from the list's palette.
            EXPECT_EQ(ink.isValid(), c.muted) << list->objectName().toStdString();
            if (ink.isValid()) {
                const QColor muted = ink.value<QBrush>().color();
                const QPalette& p = list->palette();
                // Muted text has to stay readable, so it must meet the same 4.5 to 1 as the rest.
                EXPECT_GE(Contrast(muted, p.color(QPalette::Base)), 4.5);
                // Fainter than the usual ink, or it would not show.
                EXPECT_LT(Contrast(muted, p.color(QPalette::Base)),
                          Contrast(p.color(QPalette::Text), p.color(QPalette::Base)) / 2);
            }
        }
    }
}

TEST(Prices, MutingFollowsEveryChangeAndAMutedBonusStaysSelectable) {
    TestWindow w;
    LeaveThreePoints(w);
    SelectCategory(w.Combo(), kTanks);
    QListWidget* avail = w.List("m_listAvail");
    // Finds the row anew at each call, because a purchase or a return rebuilds the list and an
    // item pointer kept from before could dangle. Tanks has to be the category shown, or Row()
    // returns null.
    auto attackMuted = [&] {
        return Row(avail, "20% Attack")->data(Qt::ForegroundRole).isValid();
    };
    ASSERT_TRUE(attackMuted());

    ClickRow(avail, avail->row(Row(avail, "20% Attack")));
    // A muted row can still be clicked and made current; the refusal comes only with the button,
    // as a message.
    EXPECT_EQ(avail->currentItem()->text(), "20% Attack");
    QTest::mouseClick(w.Button(">>"), Qt::LeftButton);
    ASSERT_EQ(w.messages.size(), 1U);
    EXPECT_EQ(w.messages[0].text, "Not enough points!");

    // Giving back Area Damage (5) brings 8 points: Attack is in reach.
    QListWidget* chosen = w.List("m_listChosen");
    ClickRow(chosen, chosen->row(Row(chosen, "5   20% Area Damage")));
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    // 3 + 5 = 8 points against Attack's 4.
    EXPECT_FALSE(attackMuted());
    EXPECT_EQ(Row(avail, "20% Attack")->toolTip(),
              "Costs 4 points. Then every other Tanks bonus costs 4 more.");
    // Armor (3) leaves 5 and raises Attack to 8: out of reach again.
    Buy(w, kTanks, "10% Armor");
    ASSERT_EQ(Rows(w.List("m_listPoints")), QStringList{"5"});
    EXPECT_TRUE(attackMuted());
    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    // New brings back 100 points and Attack's base price of 4, so the muting has to go as well.
    EXPECT_FALSE(attackMuted());
}

// The lists are views of the model: the slot a row carries says what to
// buy or give back, whatever the row's text reads.
TEST(Prices, BuyingAndGivingBackGoByTheRowsSlot) {
    TestWindow w;
    SelectCategory(w.Combo(), kTanks);
    QListWidget* avail = w.List("m_listAvail");
    QListWidgetItem* attack = Row(avail, "20% Attack");
    ASSERT_NE(attack, nullptr);
    // Copied before the purchase, because the rebuild that follows may delete the item it comes
    // from.
    const QVariant attackSlot = attack->data(kSlotRole);
    ASSERT_TRUE(attackSlot.isValid());
    // Speed is another bonus on sale in Tanks, so a purchase that went by the text would find it
    // and buy the wrong one.
    attack->setText(QStringLiteral("20% Speed"));
    ClickRow(avail, avail->row(attack));
    QTest::mouseClick(w.Button(">>"), Qt::LeftButton);
    QListWidget* chosen = w.List("m_listChosen");
    EXPECT_EQ(Rows(chosen), QStringList({"--   - Tanks -", "4   20% Attack"}));
    EXPECT_FALSE(chosen->item(0)->data(kSlotRole).isValid()); // a header shows no bonus
    // The same slot marks the bonus in both lists, so it can be followed from one to the other.
    EXPECT_EQ(chosen->item(1)->data(kSlotRole), attackSlot);

    Buy(w, kGeneral, "15% Population Cap");
    // Attack's row now reads like the Population Cap row, which is really in the list. Going by
    // the text would give back the wrong bonus and leave 96 points.
    chosen->item(1)->setText(QStringLiteral("9   15% Population Cap"));
    ClickRow(chosen, 1);
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    EXPECT_EQ(Rows(chosen), QStringList({"--   - Civ - General -", "9   15% Population Cap"}));
    // Only Population Cap's 9 points are still spent: 100 - 9 = 91.
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"91"});
}

// Qt shows no tooltip over a disabled control: the window shows the boxes'.
TEST(Prices, TheDisabledValueBoxesStillShowTheirTooltips) {
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::pair<const char*, QString> boxes[] = {
        {"m_listPoints", "Points left of 100"},
        {"m_listIncrement", "Each bonus bought in this category raises the others by this much"},
    };
    for (const auto& [name, tip] : boxes) {
        // geometry() is in the window's coordinates, which suits an event sent to the window and
        // not to the box.
        const QPoint at = w.List(name)->geometry().center();
        QHelpEvent help(QEvent::ToolTip, at, w.mapToGlobal(at));
        QApplication::sendEvent(&w, &help);
        EXPECT_TRUE(QToolTip::isVisible()) << name;
        EXPECT_EQ(QToolTip::text(), tip);
        // Takes the first box's tooltip away before the second is asked for.
        QToolTip::hideText();
    }
}

// A rebuild keeps the player's place: the scroll position, and the
// selection where its row is still there.
TEST(Prices, RebuildingAListKeepsItsScrollAndSelection) {
    TestWindow w;
    w.show();
    // The list needs its real size on screen, or its scroll bar has no meaningful range.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Enough cheap purchases for the chosen list to scroll.
    for (const QString& category :
         {kBombers, QStringLiteral("- Aircraft - Fighters -"),
          QStringLiteral("- Aircraft - Helicopters -"), QStringLiteral("- Archers - Foot -")}) {
        // A purchase takes its bonus out of the list, so row 0 is a different bonus each time.
        for (int i = 0; i < 3; ++i) {
            SelectCategory(w.Combo(), category);
            QListWidget* avail = w.List("m_listAvail");
            ClickRow(avail, 0);
            QTest::mouseClick(w.Button(">>"), Qt::LeftButton);
        }
    }
    QListWidget* chosen = w.List("m_listChosen");
    // Four categories with a header and three bonuses each: 4 * 4 = 16 rows.
    ASSERT_EQ(chosen->count(), 16);
    // Lets pending layout work finish, so that the scroll bar's range covers all the rows before
    // it is read.
    QApplication::processEvents();
    chosen->scrollToBottom();
    const int scrolled = chosen->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0) << "the fixture should make the list scroll";
    // Kept as text, since the item itself may not outlive the rebuild.
    const QString picked = chosen->item(chosen->count() - 1)->text();
    ClickRow(chosen, chosen->count() - 1);

    // A purchase in another category rebuilds the chosen list.
    SelectCategory(w.Combo(), kTanks);
    QListWidget* avail = w.List("m_listAvail");
    ClickRow(avail, 2);
    const QString availPicked = avail->item(2)->text();
    Buy(w, kGeneral, "15% Population Cap");
    QApplication::processEvents();
    // Population Cap adds a header and a row, so the old position is no longer the bottom. A
    // rebuild that simply scrolled to the end would fail here, as would one that went back to the
    // top.
    EXPECT_EQ(chosen->verticalScrollBar()->value(), scrolled);
    ASSERT_EQ(chosen->selectedItems().size(), 1);
    // The purchase was in another category and changes no price in this one, so the row's text is
    // still the same.
    EXPECT_EQ(chosen->selectedItems().first()->text(), picked);

    // Giving a Tanks-free bonus back rebuilds the Tanks view: its pick stays.
    SelectCategory(w.Combo(), kTanks);
    // Buy() switched to another category and so dropped the pick in Tanks; it is made again before
    // the next rebuild.
    ClickRow(avail, 2);
    ClickRow(chosen, chosen->count() - 1); // 15% Population Cap
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    ASSERT_EQ(avail->selectedItems().size(), 1);
    // Tanks has neither gained nor lost a bonus, so row 2 must still be there and selected.
    EXPECT_EQ(avail->selectedItems().first()->text(), availPicked);
    // The given-back row is gone, and no neighbour is picked in its place.
    EXPECT_TRUE(chosen->selectedItems().isEmpty());
}

} // namespace
} // namespace civ::test
