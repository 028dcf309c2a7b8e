/*
 * Drives the main window through its widgets and checks what the player then sees: offered bonuses
 * with their costs, the chosen list, the points left, the name field and messages. Each test
 * builds its own TestWindow, so it starts from 100 points and nothing chosen. The expected numbers
 * follow one rule: buying a bonus raises the others of its category by that category's increment,
 * and giving it back lowers them again. The drag and About tests read the counters systemMoves and
 * aboutBoxes on the window.
 */
#include "catalog/bonuscatalog.h"
#include "testwindow.h"
#include "ui/dialoglayout.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

const QString kTanks = QStringLiteral("- Tanks -");
const QString kGeneral = QStringLiteral("- Civ - General -");

// The catalogue's names are string views, which need not end in a null, so the length goes along
// with the pointer.
QString Label(std::string_view s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Nothing is bought yet, so the costs are the catalogue's own. The points and increment lists are
// disabled, which also keeps them out of the tab order checked further down.
TEST(MainWindow, StartsWithTheFirstCategoryAndTheWholeBudget) {
    TestWindow w;
    EXPECT_EQ(w.windowTitle(), "Tarnvale Civilization Editor");
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), QSize(471, 296));
    EXPECT_EQ(w.Combo()->currentText(), "- Aircraft - Bombers -");
    EXPECT_EQ(
        Rows(w.List("m_listAvail")),
        QStringList({"20% Area Damage", "20% Attack", "30% Build Time Decrease",
                     "20% Cost Reduction", "20% Flight Time", "25% Hit Points", "20% Speed"}));
    EXPECT_EQ(Rows(w.List("m_listAvailCost")), QStringList({"5", "2", "1", "6", "3", "2", "2"}));
    EXPECT_EQ(Rows(w.List("m_listIncrement")), QStringList({"2"}));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList({"100"}));
    EXPECT_TRUE(Rows(w.List("m_listChosen")).isEmpty());
    EXPECT_TRUE(w.NameEdit()->text().isEmpty());
    EXPECT_FALSE(w.List("m_listPoints")->isEnabled());
    EXPECT_FALSE(w.List("m_listIncrement")->isEnabled());
}

// Buttons are looked up by their text, so the one found as "Ok" has the accessible name "Exit".
TEST(MainWindow, ControlsSitAtTheTemplatePositionsWithTheirNames) {
    TestWindow w;
    struct Expected {
        QWidget* widget;
        int id;
        const char* accessibleName;
    };
    const Expected controls[] = {
        {w.List("m_listAvail"), 1000, "Available Attributes"},
        {w.List("m_listAvailCost"), 1002, "Pts"},
        {w.List("m_listChosen"), 1017, "Selected Attributes"},
        {w.List("m_listPoints"), 1004, "Points"},
        {w.List("m_listIncrement"), 1010, "Cost Increment"},
        {w.NameEdit(), 1008, "Civilization Name"},
        {w.Button(">>"), 1005, ">>"},
        {w.Button("<<"), 1006, "<<"},
        {w.Button("Save"), 1009, "Save"},
        {w.Button("Ok"), 1, "Exit"}, // the painted face's word
        {w.Button("New"), 1018, "New"},
        {w.Button("Open"), 1022, "Open"},
    };
    for (const Expected& c : controls) {
        ASSERT_NE(c.widget, nullptr) << c.accessibleName;
        const layout::PxRect r = layout::controlPx(c.id);
        EXPECT_EQ(c.widget->geometry(), QRect(r.x, r.y, r.w, r.h)) << c.accessibleName;
        EXPECT_EQ(c.widget->accessibleName(), c.accessibleName);
    }
    EXPECT_EQ(w.Combo()->accessibleName(), "Category");
    EXPECT_EQ(w.Combo()->pos(), QPoint(9, 23));
    // A few places in pixels, so a wrong number in the layout table shows.
    EXPECT_EQ(w.List("m_listAvail")->geometry(), QRect(30, 65, 168, 189));
    EXPECT_EQ(w.List("m_listChosen")->geometry(), QRect(273, 65, 186, 189));
    EXPECT_EQ(w.Button(">>")->geometry(), QRect(216, 135, 36, 23));
    EXPECT_EQ(w.Button("Ok")->geometry(), QRect(384, 263, 75, 23));
    EXPECT_FALSE(w.Combo()->isEditable());
    EXPECT_EQ(w.NameEdit()->maxLength(), 22);
    // The About button exists but is hidden. isHidden() tells that apart here, where the window
    // was not shown and isVisible() would be false for the other controls as well.
    QPushButton* about = w.Button("About");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isHidden());
}

TEST(MainWindow, TabOrderFollowsTheTemplate) {
    TestWindow w;
    w.show();
    const QList<QWidget*> expected{w.Combo(),       w.List("m_listAvail"),  w.Button(">>"),
                                   w.Button("<<"),  w.NameEdit(),           w.Button("Save"),
                                   w.Button("Ok"),  w.List("m_listChosen"), w.Button("New"),
                                   w.Button("Open")};
    QWidget* focus = w.Combo();
    focus->setFocus();
    // Follows Qt's focus chain from the combo box and skips what Tab passes over: widgets without
    // tab focus, hidden ones such as the About button, and disabled ones such as the points list.
    // The chain is a ring, so the walk may start anywhere as long as the expected list starts at
    // the same widget.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        focus = focus->nextInFocusChain();
        while (!(focus->focusPolicy() & Qt::TabFocus) || !focus->isVisibleTo(&w) ||
               !focus->isEnabled()) {
            focus = focus->nextInFocusChain();
        }
        EXPECT_EQ(focus, expected[i]) << i;
    }
}

// Builds the expected rows from the catalogue, so a changed price needs no change here. The list
// must keep the catalogue's order, and the increment compared is the one on the category's last
// row. Nothing is bought, so base costs are what must show.
TEST(MainWindow, EveryCategoryShowsItsBonusesCostsAndIncrement) {
    TestWindow w;
    for (int c = 0; c < w.Combo()->count(); ++c) {
        w.Combo()->setCurrentIndex(c);
        const QString label = w.Combo()->currentText();
        EXPECT_EQ(label, Label(kCategoryLabels[std::size_t(c)]));
        QStringList names, costs;
        QString increment;
        for (const CatalogRow& row : kCatalog) {
            if (Label(row.category) == label) {
                names << Label(row.name);
                costs << QString::number(row.cost);
                increment = QString::number(row.increment);
            }
        }
        EXPECT_EQ(Rows(w.List("m_listAvail")), names) << label.toStdString();
        EXPECT_EQ(Rows(w.List("m_listAvailCost")), costs) << label.toStdString();
        EXPECT_EQ(Rows(w.List("m_listIncrement")), QStringList{increment}) << label.toStdString();
    }
}

TEST(MainWindow, ARefreshClearsTheSelection) {
    TestWindow w;
    ClickRow(w.List("m_listAvail"), 2);
    ASSERT_EQ(w.List("m_listAvail")->selectedItems().size(), 1);
    SelectCategory(w.Combo(), kTanks);
    SelectCategory(w.Combo(), "- Aircraft - Bombers -");
    EXPECT_TRUE(w.List("m_listAvail")->selectedItems().isEmpty());
}

// The three purchases empty this category, whose own increment is 0. With no row left to take an
// increment from, coming back from Tanks leaves that category's 4 on display.
TEST(MainWindow, AnEmptyCategoryKeepsTheLastIncrementShown) {
    TestWindow w;
    Buy(w, kGeneral, "50% Conversion Resistance");
    Buy(w, kGeneral, "20% Mountain Combat Bonus");
    Buy(w, kGeneral, "15% Population Cap");
    EXPECT_TRUE(Rows(w.List("m_listAvail")).isEmpty());
    EXPECT_EQ(Rows(w.List("m_listIncrement")), QStringList{"0"});
    SelectCategory(w.Combo(), kTanks);
    SelectCategory(w.Combo(), kGeneral);
    EXPECT_EQ(Rows(w.List("m_listIncrement")), QStringList{"4"});
}

// Tanks start at 3, 4, 3, 8, 4, 5 and 4 with an increment of 4. Buying 20% Attack takes 4 of the
// 100 points and raises the other six by 4: Armor from 3 to 7, Cost Reduction from 8 to 12.
TEST(MainWindow, BuyingMovesTheBonusAndClearsTheSelection) {
    TestWindow w;
    Buy(w, kTanks, "20% Attack");
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"96"});
    EXPECT_EQ(Rows(w.List("m_listChosen")), QStringList({"--   - Tanks -", "4   20% Attack"}));
    EXPECT_EQ(Rows(w.List("m_listAvail")),
              QStringList({"10% Armor", "30% Build Time Decrease", "20% Cost Reduction",
                           "25% Hit Points", "20% Range", "20% Speed"}));
    EXPECT_EQ(Rows(w.List("m_listAvailCost")), QStringList({"7", "7", "12", "8", "9", "8"}));
    EXPECT_TRUE(w.List("m_listAvail")->selectedItems().isEmpty());
    EXPECT_TRUE(w.messages.empty());
}

TEST(MainWindow, ARefusedPurchaseShowsTheMessageAndKeepsTheSelection) {
    TestWindow w;
    // The trailing numbers are the costs at the moment of purchase: 25 + 22 + 13 + 11 + 14 + 7 + 5
    // = 97, which leaves 3. The order matters, as an earlier purchase in a category can raise the
    // price of a later one.
    const std::pair<QString, QString> purchases[] = {
        {"- Citizens & Fishing Boats -", "20% Cost Reduction"},         // 25
        {"- Citizens & Fishing Boats -", "10% Build Time Decrease"},    // 22
        {"- Civ - Economy -", "15% Wood Cutting"},                      // 13
        {"- Civ - Buildings, Walls, & Towers -", "15% Cost Reduction"}, // 11
        {"- Civ - Buildings, Walls, & Towers -", "50% Hit Points"},     // 14
        {"- Citizens & Fishing Boats -", "30% Hit Points"},             // 7
        {"- Aircraft - Bombers -", "20% Area Damage"},                  // 5
    };
    for (const auto& [category, bonus] : purchases) {
        Buy(w, category, bonus);
    }
    // With 4 or more points left the purchase below would go through, so the test stops here
    // unless exactly 3 remain.
    ASSERT_EQ(Rows(w.List("m_listPoints")), QStringList{"3"});
    const QStringList chosen = Rows(w.List("m_listChosen"));

    SelectCategory(w.Combo(), kTanks);
    ClickRow(w.List("m_listAvail"), 1); // "20% Attack", 4 points
    QTest::mouseClick(w.Button(">>"), Qt::LeftButton);

    ASSERT_EQ(w.messages.size(), 1U);
    EXPECT_EQ(w.messages[0].text, "Not enough points!");
    EXPECT_EQ(w.messages[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"3"});
    EXPECT_EQ(Rows(w.List("m_listChosen")), chosen);
    ASSERT_EQ(w.List("m_listAvail")->selectedItems().size(), 1);
    EXPECT_EQ(w.List("m_listAvail")->selectedItems().first()->text(), "20% Attack");
}

TEST(MainWindow, ButtonsWithNothingSelectedDoNothing) {
    TestWindow w;
    Buy(w, kTanks, "20% Attack");
    // The purchase has cleared the selection, so both buttons are pressed with nothing selected.
    QTest::mouseClick(w.Button(">>"), Qt::LeftButton);
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    // A header row cannot be given back, by button or double-click.
    ClickRow(w.List("m_listChosen"), 0);
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    QListWidget* chosen = w.List("m_listChosen");
    DoubleClickRow(chosen, 0);
    EXPECT_EQ(Rows(chosen), QStringList({"--   - Tanks -", "4   20% Attack"}));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"96"});
    EXPECT_TRUE(w.messages.empty());
}

TEST(MainWindow, GivingBackRepricesAndClearsTheSelection) {
    TestWindow w;
    Buy(w, kTanks, "20% Attack");
    Buy(w, kTanks, "10% Armor");
    // Attack cost 4 and Armor then 7. Armor stands above Attack in the list, so row 2 is Attack.
    // Giving it back takes Armor down to its base price of 3, hence 97 points, and Attack is
    // offered at 4 + 4 = 8 because Armor is still held.
    ClickRow(w.List("m_listChosen"), 2);
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"97"});
    EXPECT_EQ(Rows(w.List("m_listChosen")), QStringList({"--   - Tanks -", "3   10% Armor"}));
    EXPECT_EQ(Rows(w.List("m_listAvail")).first(), "20% Attack");
    EXPECT_EQ(Rows(w.List("m_listAvailCost")).first(), "8");
    EXPECT_TRUE(w.List("m_listChosen")->selectedItems().isEmpty());
}

TEST(MainWindow, DoubleClicksBuyAndGiveBack) {
    TestWindow w;
    SelectCategory(w.Combo(), kTanks);
    QListWidget* avail = w.List("m_listAvail");
    DoubleClickRow(avail, 1);
    EXPECT_EQ(Rows(w.List("m_listChosen")), QStringList({"--   - Tanks -", "4   20% Attack"}));
    QListWidget* chosen = w.List("m_listChosen");
    DoubleClickRow(chosen, 1);
    // The header row goes along with the last bonus of its category, so giving back the one
    // purchase empties the list.
    EXPECT_TRUE(Rows(chosen).isEmpty());
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"100"});

    // Only the left button's: another button's double-click spends nothing.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        const QPoint at = avail->visualItemRect(avail->item(1)).center();
        QTest::mouseClick(avail->viewport(), button, {}, at);
        QTest::mouseDClick(avail->viewport(), button, {}, at);
        QTest::mouseRelease(avail->viewport(), button, {}, at);
        EXPECT_TRUE(Rows(chosen).isEmpty()) << int(button);
        EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"100"});
    }
}

TEST(MainWindow, MessagesCarryTheApplicationTitleAndOneOkButton) {
    TestWindow w;
    w.showRealMessages = true;
    w.show();
    QString title, text;
    // Starts as an icon the box must not have, so the NoIcon check below cannot pass unless the
    // lambda has read the box.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    // The click on Save does not return until the message box is closed, so the box has to be read
    // from inside its own event loop. The zero timer fires there, copies what the checks need and
    // accepts the box, which lets the click return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    QTest::mouseClick(w.Button("Save"), Qt::LeftButton); // no name yet
    EXPECT_EQ(title, "Tarnvale Civilization Editor");
    EXPECT_EQ(text, "You must enter a Civilization name!");
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// Push buttons in a QDialog are auto-default unless told otherwise, and such a button becomes the
// default one on gaining focus. The window is shown before the check because showing it settles
// the focus.
TEST(MainWindow, TheWindowHasNoDefaultButton) {
    TestWindow w;
    w.show();
    for (QPushButton* button : w.findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    }
}

TEST(MainWindow, NewRestoresTheStartStateButKeepsTheCategory) {
    TestWindow w;
    Buy(w, kTanks, "20% Attack");
    Buy(w, kTanks, "20% Speed");
    QTest::keyClicks(w.NameEdit(), "Rome");

    QTest::mouseClick(w.Button("New"), Qt::LeftButton);

    EXPECT_EQ(w.Combo()->currentText(), kTanks);
    EXPECT_TRUE(Rows(w.List("m_listChosen")).isEmpty());
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"100"});
    // These are the base costs again. With Attack and Speed still held, the others would stand 8
    // higher.
    EXPECT_EQ(Rows(w.List("m_listAvailCost")), QStringList({"3", "4", "3", "8", "4", "5", "4"}));
    EXPECT_EQ(Rows(w.List("m_listIncrement")), QStringList{"4"});
    EXPECT_TRUE(w.NameEdit()->text().isEmpty());
    // The name went through the field's selection, so its undo brings it back.
    w.NameEdit()->undo();
    EXPECT_EQ(w.NameEdit()->text(), "Rome");

    // The first purchase afterwards starts a fresh list.
    Buy(w, kGeneral, "15% Population Cap");
    EXPECT_EQ(Rows(w.List("m_listChosen")),
              QStringList({"--   - Civ - General -", "9   15% Population Cap"}));
}

TEST(MainWindow, TheNameFieldTakesNoMoreThan22Characters) {
    TestWindow w;
    // Of the 26 letters V is the 22nd, so the last four are dropped.
    QTest::keyClicks(w.NameEdit(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(w.NameEdit()->text(), "ABCDEFGHIJKLMNOPQRSTUV");
}

// Each way of closing the window ends its run when no automation client
// holds the program.
TEST(MainWindow, EveryWayOfClosingEndsTheWindow) {
    for (const auto& [name, close] : CloseWays()) {
        TestWindow w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QSignalSpy finished(&w, &QDialog::finished);
        close(w);
        EXPECT_EQ(finished.count(), 1) << name;
        EXPECT_FALSE(w.isVisible()) << name;
    }
}

TEST(MainWindow, EnterOnAFocusedButtonPressesIt) {
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QSignalSpy finished(&w, &QDialog::finished);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Space, Qt::NoModifier},
    };
    // New shows that it was pressed without ending the window: the purchase made at the start of
    // the pass disappears. Had the key closed the dialog instead, the finished count and the
    // visibility would tell.
    for (const auto& [key, modifiers] : keys) {
        Buy(w, kTanks, "20% Attack");
        w.Button("New")->setFocus();
        QTest::keyClick(w.Button("New"), key, modifiers);
        EXPECT_EQ(finished.count(), 0) << key;
        EXPECT_TRUE(Rows(w.List("m_listChosen")).isEmpty()) << key;
        EXPECT_TRUE(w.isVisible()) << key;
    }
}

// Where only the picture shows: above the points.
const QPoint kOnThePicture(230, 40);

// Sends the event straight to the window with no hit test, so the test below uses childAt to check
// that no control lies at the position. `button` is the one that changed and `buttons` those held
// after the event, so a motion passes NoButton for the first.
void SendMouse(TestWindow& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint at = kOnThePicture) {
    QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, buttons, modifiers);
    QApplication::sendEvent(&w, &event);
}

TEST(MainWindow, ALeftButtonDragOnThePictureMovesTheWindow) {
    struct Press {
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        bool moves;
    };
    // A move starts when left is the button pressed and no other is held. Alt is let through,
    // while Shift and Ctrl stop it; the fifth row has the right button down as well.
    const Press presses[] = {
        {Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, true},
        {Qt::LeftButton, Qt::LeftButton, Qt::AltModifier, true},
        {Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, false},
        {Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier, false},
        {Qt::LeftButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false},
        {Qt::RightButton, Qt::RightButton, Qt::NoModifier, false},
    };
    for (const Press& p : presses) {
        TestWindow w;
        ASSERT_EQ(w.childAt(kOnThePicture), nullptr);
        SendMouse(w, QEvent::MouseButtonPress, p.button, p.buttons, p.modifiers);
        EXPECT_EQ(w.systemMoves, p.moves ? 1 : 0) << int(p.buttons) << " " << int(p.modifiers);
    }
}

// The window system's move ends with the release; a move started again on
// each motion would drag the window on after it.
TEST(MainWindow, ADragStartsOneMovePerPress) {
    TestWindow w;
    // The second round shows that a finished drag does not block the next: the count is 1 after
    // the first press and its motions, and 2 after the second.
    for (int press = 1; press <= 2; ++press) {
        SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        for (int step = 1; step <= 3; ++step) {
            SendMouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Qt::NoModifier,
                      kOnThePicture + QPoint(step * 5, step * 3));
        }
        SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
        // As a release the window never saw would leave it: moves that still
        // report the button held.
        SendMouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(w.systemMoves, press);
    }
}

TEST(MainWindow, F1AndTheHiddenButtonShowTheAboutBox) {
    TestWindow w;
    w.show();
    // F1 goes to the list and not to the window, so it has to work while a control has the focus.
    // With Shift the count stays at 1. The hidden button cannot be clicked, so OnAbout is called
    // directly.
    QTest::keyClick(w.List("m_listAvail"), Qt::Key_F1);
    EXPECT_EQ(w.aboutBoxes, 1);
    QTest::keyClick(w.List("m_listAvail"), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(w.aboutBoxes, 1);
    w.OnAbout();
    EXPECT_EQ(w.aboutBoxes, 2);
}

} // namespace
} // namespace civ::test
