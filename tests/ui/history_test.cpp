// Undo and redo through the window: the states a session went through come
// back exactly, the context menu names the steps.

#include "catalog/bonuscatalog.h"
#include "contextmenu.h"
#include "qtprint.h"
#include "testwindow.h"
#include "ui/appidentity.h"

#include <QUndoStack>
#include <gtest/gtest.h>
#include <random>

namespace civ::test {
namespace {

// Plays user input into a real TestWindow and holds its undo history against states the test
// recorded as it went. The random session drives a separate CCivilization beside the window and
// keeps a list of states with a cursor, the scripted walk compares snapshots of the widgets'
// texts, and the last test covers refusals and opened files. SameCivilization compares two models
// and WidgetsShowTheModel compares a window with its own model, so passing both ties what is on
// screen to the expected state.
const QString kTanks = QStringLiteral("- Tanks -");
const QString kGeneral = QStringLiteral("- Civ - General -");

::testing::AssertionResult SameCivilization(const CCivilization& shown,
                                            const CCivilization& expected) {
    if (shown.ChosenRows() != expected.ChosenRows()) {
        return ::testing::AssertionFailure() << "the chosen lists differ";
    }
    if (shown.Points() != expected.Points()) {
        return ::testing::AssertionFailure()
               << "points " << shown.Points() << ", expected " << expected.Points();
    }
    for (std::size_t i = 0; i < CCivilization::kSlotCount; ++i) {
        const BonusEntry& a = shown.BonusTable()[i];
        const BonusEntry& b = expected.BonusTable()[i];
        // The cost counts only while a slot is available. Testing a's status alone is enough,
        // since the first half has already established that both statuses are equal.
        if (a.m_strStatus != b.m_strStatus ||
            (a.m_strStatus == kStatusAvail && a.m_nCost != b.m_nCost)) {
            return ::testing::AssertionFailure()
                   << "slot " << i << " (" << a.m_strName << ") differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// The widgets show the model: the chosen list, the points, the category view.
::testing::AssertionResult WidgetsShowTheModel(const TestWindow& w) {
    const CCivilization& civ = w.Civilization();
    QStringList chosen;
    for (const ChosenRow& row : civ.ChosenRows()) {
        // Builds the row as the list prints it: cost text, three spaces, label, as in "4   20%
        // Attack", or "--   - Tanks -" for a header.
        chosen << QString::fromStdString(row.costText) + QStringLiteral("   ") +
                      FromLatin1(row.label);
    }
    QStringList avail;
    QStringList costs;
    // The expected rows follow whatever category the combo shows, so the check holds after any
    // step without selecting one first.
    for (const ViewRow& row : civ.CategoryView(ToLatin1(w.Combo()->currentText()))) {
        avail << FromLatin1(row.name);
        costs << QString::number(row.cost);
    }
    if (Rows(w.List("m_listChosen")) != chosen || Rows(w.List("m_listAvail")) != avail ||
        Rows(w.List("m_listAvailCost")) != costs ||
        Rows(w.List("m_listPoints")) != QStringList{QString::number(civ.Points())}) {
        return ::testing::AssertionFailure() << "the widgets do not show the model";
    }
    return ::testing::AssertionSuccess();
}

// The name is kept beside the civilization because New and Open change both, and undoing them has
// to bring both back.
struct State {
    CCivilization civ;
    QString name;
};

// A long random session of buys, give-backs, News, Opens, undos and redos,
// checked against a plain list of the states it went through, kept by a
// model driven alongside the window.
TEST(History, UndoAndRedoWalkTheStatesOfARandomSession) {
    TestWindow w;
    ASSERT_TRUE(ShowActive(w));
    // The fixed seed repeats the same session on each run. The raw output is reduced with %
    // because the standard fixes the engine's numbers but not those of its distributions.
    std::mt19937 random(20261222);
    // The first entry is the untouched window, so there is one more state than there are steps and
    // `at` equals the history's index.
    std::vector<State> states{{CCivilization(), QString()}};
    std::size_t at = 0; // the state shown
    CCivilization model;
    int refused = 0;

    // Records a step the way an undo stack does: states beyond the current one are dropped first.
    // With 5 states and at = 2, the list shrinks to 3, grows to 4, and at becomes 3. Call it after
    // the window has acted, because the name is read from its field.
    auto stepDone = [&] {
        states.resize(at + 1);
        states.push_back({model, w.NameEdit()->text()});
        ++at;
    };
    for (int step = 0; step < 1500; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Of 20 kinds, 0-6 buy, 7-10 give back, 11 is New, 12 is Open, 13-16 undo and 17-19 redo.
        const unsigned kind = random() % 20;
        if (kind < 7) { // buy, by ">>" or Insert
            const std::string_view category = kCategoryLabels[random() % kCategoryLabels.size()];
            SelectCategory(w.Combo(), FromLatin1(category));
            QListWidget* avail = w.List("m_listAvail");
            if (avail->count() == 0) {
                continue;
            }
            const int row = int(random() % unsigned(avail->count()));
            avail->scrollToItem(avail->item(row));
            ClickRow(avail, row);
            // The item's text is read before the click or key press, so the model gets the row as
            // it stood when selected, whatever the purchase then does to the list.
            const AddResult result = model.Add(category, ToLatin1(avail->item(row)->text()));
            if (random() % 2 == 0) {
                QTest::mouseClick(w.Button(">>"), Qt::LeftButton);
            } else {
                QTest::keyClick(avail, Qt::Key_Insert);
            }
            if (result == AddResult::Added) {
                stepDone();
            } else {
                // A refusal leaves `at` alone, so the index check below fails if the window
                // recorded a step for it.
                ++refused;
            }
        } else if (kind < 11) { // give back, by "<<" or Delete; a header row gives nothing
            QListWidget* chosen = w.List("m_listChosen");
            if (chosen->count() == 0) {
                continue;
            }
            const int row = int(random() % unsigned(chosen->count()));
            chosen->scrollToItem(chosen->item(row));
            ClickRow(chosen, row);
            // The list row is passed straight to the model as its index, which works only while
            // both keep the chosen rows in the same order.
            const bool removed = model.Remove(std::size_t(row));
            if (random() % 2 == 0) {
                QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
            } else {
                QTest::keyClick(chosen, Qt::Key_Delete);
            }
            if (removed) {
                stepDone();
            }
        } else if (kind == 11) {
            QTest::mouseClick(w.Button("New"), Qt::LeftButton);
            // New counts as a step even when the civilization is already empty.
            model.FillBonusTable();
            stepDone();
        } else if (kind == 12) {
            std::vector<std::int32_t> ids;
            // Draws 0 to 11 ids, possibly with repeats, so the window has to treat duplicates and
            // the unknown id just as the model does.
            for (int n = int(random() % 12); n > 0; --n) {
                ids.push_back(kCatalog[random() % kBonusCount].id);
            }
            ids.push_back(4242); // no such bonus
            const QString name = QStringLiteral("Civ %1").arg(step);
            w.ApplyOpenedCivilization(QStringLiteral("Open %1.civ").arg(name), name, ids);
            model.ApplyFileIds(ids);
            stepDone();
        } else if (kind < 17) { // undo, by either key, or from the history itself
            // The key is pressed even with nothing to undo; `at` then stays 0 and the window must
            // not move either.
            const bool could = at > 0;
            QTest::keyClick(w.List(random() % 2 ? "m_listAvail" : "m_listChosen"), Qt::Key_Z,
                            Qt::ControlModifier);
            if (could) {
                --at;
            }
        } else {
            // With 3 states, redo is possible from at = 1 but not from at = 2, the newest.
            const bool could = at + 1 < states.size();
            if (random() % 2 == 0) {
                QTest::keyClick(w.List("m_listChosen"), Qt::Key_Y, Qt::ControlModifier);
            } else {
                QTest::keyClick(w.Combo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            }
            if (could) {
                ++at;
            }
        }
        SCOPED_TRACE("kind " + std::to_string(kind));
        // After an undo or redo this moves the model to the state walked to; after a recorded step
        // it changes nothing.
        model = states[at].civ; // what a later step starts from
        ASSERT_EQ(w.History().index(), int(at));
        ASSERT_TRUE(SameCivilization(w.Civilization(), states[at].civ));
        ASSERT_EQ(w.NameEdit()->text(), states[at].name);
        ASSERT_TRUE(WidgetsShowTheModel(w));
    }
    // Without a refusal the session would not have exercised that branch, and the message count
    // below would prove little.
    EXPECT_GT(refused, 0) << "the session never ran out of points";
    EXPECT_TRUE(w.messages.size() == std::size_t(refused));

    while (w.History().canUndo()) {
        w.History().undo();
    }
    EXPECT_TRUE(SameCivilization(w.Civilization(), CCivilization()));
    EXPECT_TRUE(w.NameEdit()->text().isEmpty());
    // Redoing runs to the newest state, which can lie beyond the one where the session stopped,
    // hence states.back() and not states[at].
    while (w.History().canRedo()) {
        w.History().redo();
    }
    EXPECT_TRUE(SameCivilization(w.Civilization(), states.back().civ));
    EXPECT_EQ(w.NameEdit()->text(), states.back().name);
    EXPECT_TRUE(WidgetsShowTheModel(w));
}

// As a new user would: buy three, give one back, New, then Ctrl+Z three times
// and Ctrl+Y once; each press shows exactly the state of its step, and the
// context menu names the steps either side.
TEST(History, AWalkThroughShowsEachStepAndNamesItInTheMenu) {
    TestWindow w;
    ASSERT_TRUE(ShowActive(w));
    struct Seen {
        QStringList chosen;
        QStringList points;
        QStringList availCost;
        QString name;
        bool operator==(const Seen&) const = default;
    };
    // Selects Tanks before reading, because the cost column depends on the category; snapshots
    // taken after buying elsewhere stay comparable.
    auto seen = [&w] {
        SelectCategory(w.Combo(), kTanks);
        return Seen{Rows(w.List("m_listChosen")), Rows(w.List("m_listPoints")),
                    Rows(w.List("m_listAvailCost")), w.NameEdit()->text()};
    };
    auto undoRedo = [&w] {
        const OpenedMenu menu = ReadContextMenu(w);
        return std::pair(menu.entries.at(0), menu.entries.at(1));
    };
    const MenuEntry nothingToUndo{"Undo", false, QKeySequence(Qt::CTRL | Qt::Key_Z)};
    // The expected shortcut is the platform's first one for Redo, or Ctrl+Shift+Z where it defines
    // none.
    const MenuEntry nothingToRedo{"Redo", false,
                                  QKeySequence::keyBindings(QKeySequence::Redo)
                                      .value(0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z))};
    EXPECT_EQ(undoRedo(), std::pair(nothingToUndo, nothingToRedo));

    std::vector<Seen> states{seen()};
    QTest::keyClicks(w.NameEdit(), "Rome");
    Buy(w, kTanks, "20% Attack");
    Buy(w, kTanks, "20% Speed");
    Buy(w, kGeneral, "15% Population Cap");
    // Snapshots are not numbered like history steps: states[1] follows three purchases, states[2]
    // the give-back, which is the fourth step.
    states.push_back(seen());
    ClickRow(w.List("m_listChosen"), 1); // the newest tank, "20% Speed"
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    states.push_back(seen());
    EXPECT_EQ(states.back().chosen,
              QStringList({"--   - Tanks -", "4   20% Attack", "--   - Civ - General -",
                           "9   15% Population Cap"}));
    auto [undo, redo] = undoRedo();
    EXPECT_EQ(undo.text, "Undo Give Back 20% Speed");
    EXPECT_TRUE(undo.enabled);
    EXPECT_EQ(redo, nothingToRedo);

    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    EXPECT_EQ(undoRedo().first.text, "Undo New");
    EXPECT_TRUE(w.NameEdit()->text().isEmpty());

    QWidget* focus = w.List("m_listAvail");
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seen(), states[2]); // New undone, the name with it
    EXPECT_EQ(w.NameEdit()->text(), "Rome");
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seen(), states[1]);
    std::tie(undo, redo) = undoRedo();
    EXPECT_EQ(undo.text, "Undo Buy 15% Population Cap");
    EXPECT_EQ(redo.text, "Redo Give Back 20% Speed");
    EXPECT_TRUE(redo.enabled);
    // No snapshot was taken between the second and third purchase, so the expected rows are
    // spelled out. Costs of 8 and 4 leaving 88 points mean a start of 100.
    QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seen().chosen, QStringList({"--   - Tanks -", "8   20% Speed", "4   20% Attack"}));
    EXPECT_EQ(seen().points, QStringList{"88"});
    QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(seen(), states[1]);
    EXPECT_EQ(undoRedo().first.text, "Undo Buy 15% Population Cap");

    // Buying while a redo is pending puts the purchase on top as the step to undo. Its ampersand
    // has to read as itself, although Qt menus take a single one as the mark of a shortcut letter.
    Buy(w, QStringLiteral("- Civ - Economy -"), "20% Hunting & Foraging");
    EXPECT_EQ(undoRedo().first.text, "Undo Buy 20% Hunting & Foraging");
}

TEST(History, ARefusedPurchaseIsNoStepAndOpensAreNamedByTheirFiles) {
    TestWindow w;
    std::vector<std::int32_t> all;
    for (const CatalogRow& row : kCatalog) {
        all.push_back(row.id);
    }
    w.ApplyOpenedCivilization(QStringLiteral("Open Everything.civ"), QStringLiteral("All"),
                              {all[0]});
    // The first 60 ids cost more than the points allow, as the assertion below confirms: opening
    // may take the points below zero, and a purchase is then refused.
    w.ApplyOpenedCivilization(QStringLiteral("Open Broke.civ"), QStringLiteral("Broke"),
                              {all.begin(), all.begin() + 60});
    ASSERT_LT(w.Civilization().Points(), 0);
    ASSERT_EQ(w.History().count(), 2);
    Buy(w, kTanks, "20% Attack");
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.History().count(), 2);
    EXPECT_EQ(w.History().undoText(), "Open Broke.civ");
    w.History().undo();
    EXPECT_EQ(w.NameEdit()->text(), "All");
    EXPECT_EQ(w.History().undoText(), "Open Everything.civ");
}

} // namespace
} // namespace civ::test
