// The civilization document on its own: each step makes its change in its
// redo, announces it once, and undo and redo show the very states again.

#include "catalog/bonuscatalog.h"
#include "ui/civdocument.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

std::size_t SlotOf(std::string_view category, std::string_view name) {
    for (std::size_t i = 0; i < kBonusCount; ++i) {
        if (kCatalog[i].category == category && kCatalog[i].name == name) {
            return i;
        }
    }
    ADD_FAILURE() << "no bonus " << name;
    return 0;
}

TEST(Document, EachStepChangesTheModelInItsRedoAndAnnouncesItOnce) {
    CCivDocument doc;
    QSignalSpy changed(&doc, &CCivDocument::Changed);
    const std::size_t attack = SlotOf("- Tanks -", "20% Attack");

    ASSERT_EQ(doc.Buy(attack), AddResult::Added);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(doc.Civilization().BonusTable()[attack].m_strStatus, kStatusUsed);
    EXPECT_EQ(doc.History().undoText(), QStringLiteral("Buy 20% Attack"));
    const CivState bought = doc.State();

    ASSERT_TRUE(doc.GiveBack(1)); // the row under the header
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(doc.Civilization().Points(), kBudget);
    EXPECT_EQ(doc.History().undoText(), QStringLiteral("Give Back 20% Attack"));

    // Undo and redo show the states the steps made, not new copies.
    doc.History().undo();
    EXPECT_EQ(doc.State(), bought);
    doc.History().undo();
    doc.History().redo();
    EXPECT_EQ(doc.State(), bought);
    EXPECT_EQ(changed.count(), 5);

    // What the rules refuse is no step and no change.
    EXPECT_FALSE(doc.GiveBack(0)); // a header row
    EXPECT_FALSE(doc.GiveBack(7)); // no such row
    EXPECT_EQ(doc.Buy(attack), AddResult::NoSuchBonus);
    EXPECT_EQ(doc.Buy(kBonusCount), AddResult::NoSuchBonus);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(doc.History().count(), 2);
}

TEST(Document, NewAndReplacingStepsCarryTheNameAndSavedMeansWhatIsShown) {
    CCivDocument doc;
    EXPECT_FALSE(doc.HasUnsavedChanges());
    doc.SetTypedName(QStringLiteral("Rome"));
    EXPECT_TRUE(doc.HasUnsavedChanges()) << "a name typed is work to keep";
    EXPECT_EQ(doc.History().count(), 0) << "typing is the field's to undo";

    doc.StartNew();
    EXPECT_EQ(doc.Name(), QString());
    EXPECT_EQ(doc.LastNameEdit(), CCivDocument::NameEdit::Clear);
    EXPECT_FALSE(doc.HasUnsavedChanges());
    doc.History().undo();
    EXPECT_EQ(doc.Name(), QStringLiteral("Rome"));
    EXPECT_EQ(doc.LastNameEdit(), CCivDocument::NameEdit::Set);

    CCivilization opened;
    opened.ApplyFileIds(std::vector<std::int32_t>{kCatalog[0].id});
    doc.Replace(QStringLiteral("Open Long.civ"), opened,
                QStringLiteral("A name longer than the field holds"));
    EXPECT_EQ(doc.Name(), QStringLiteral("A name longer than th"
                                         "e"));
    EXPECT_EQ(doc.Civilization().ChosenRows(), opened.ChosenRows());
    doc.MarkSaved();
    EXPECT_FALSE(doc.HasUnsavedChanges());

    // A purchase given back leaves nothing to keep, though the history moved.
    ASSERT_EQ(doc.Buy(SlotOf("- Tanks -", "20% Attack")), AddResult::Added);
    EXPECT_TRUE(doc.HasUnsavedChanges());
    doc.History().undo();
    EXPECT_FALSE(doc.HasUnsavedChanges());
}

} // namespace
} // namespace civ::test
