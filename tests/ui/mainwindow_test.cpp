#include "testwindow.h"

#include <gtest/gtest.h>

namespace civ::test {
namespace {

TEST(MainWindow, StartsWithTheFirstCategoryAndTheWholeBudget) {
    TestWindow w;
    EXPECT_EQ(w.Combo()->currentText(), "- Aircraft - Bombers -");
    EXPECT_EQ(w.Combo()->count(), 24);
    EXPECT_EQ(Rows(w.List("m_listAvail")),
              QStringList({"20% Area Damage", "20% Attack", "30% Build Time Decrease",
                           "20% Cost Reduction", "20% Flight Time", "25% Hit Points", "20% Speed"}));
    EXPECT_EQ(Rows(w.List("m_listAvailCost")), QStringList({"5", "2", "1", "6", "3", "2", "2"}));
    EXPECT_EQ(Rows(w.List("m_listIncrement")), QStringList({"2"}));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList({"100"}));
    EXPECT_TRUE(Rows(w.List("m_listChosen")).isEmpty());
    EXPECT_TRUE(w.NameEdit()->text().isEmpty());
}

} // namespace
} // namespace civ::test
