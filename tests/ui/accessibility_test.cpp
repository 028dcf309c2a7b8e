// What a screen reader gets, read through Qt's own accessibility interface.

#include "testwindow.h"
#include "ui/aboutbox.h"
#include "widgets/linkstatic.h"
#include "widgets/valuebox.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// Qt owns the interface, so callers must not delete it. A missing one is recorded as a failure
// with the object's name, and null is returned.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr) << object->objectName().toStdString();
    return iface;
}

// The value changes the window announces while it lives.
class ValueChanges {
public:
    // Record has no object to write to, so the list is static and has to be emptied of an earlier
    // test's events. Two of these objects at once would share it.
    ValueChanges() {
        s_seen.clear();
        SetAnnouncementWatcher(&Record);
    }
    ~ValueChanges() { SetAnnouncementWatcher(nullptr); }
    ValueChanges(const ValueChanges&) = delete;
    ValueChanges& operator=(const ValueChanges&) = delete;

    // The object pointers serve for comparison only; they do not keep the objects alive.
    static std::vector<std::pair<QObject*, QVariant>> s_seen;

private:
    static void Record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::ValueChanged) {
            // The type was checked above, and Qt sends value changes as this event class, which
            // makes the cast valid.
            s_seen.emplace_back(event->object(),
                                static_cast<QAccessibleValueChangeEvent*>(event)->value());
            // What a screen reader would be pointed at: the box, as a value.
            QAccessibleInterface* iface = event->accessibleInterface();
            EXPECT_TRUE(iface != nullptr && iface->valueInterface() != nullptr);
        }
    }
};
std::vector<std::pair<QObject*, QVariant>> ValueChanges::s_seen;

TEST(Accessibility, TheControlsAreNamedAndTheBoxesReadAsValues) {
    TestWindow w;
    QAccessibleInterface* combo = Accessible(w.Combo());
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    // Named directly where the platform names controls so, and on Linux,
    // where a drop-down's name is its value, by the label pointing to it.
    EXPECT_EQ(w.Combo()->accessibleName(), "Category");
    // Collected into a list so that the comparison also fails on a second label, not only on a
    // missing one.
    QStringList labels;
    for (const auto& [label, relation] : combo->relations(QAccessible::Label)) {
        labels << label->text(QAccessible::Name);
    }
    EXPECT_EQ(labels, QStringList{"Category"});
    EXPECT_EQ(combo->text(QAccessible::Value), "- Aircraft - Bombers -");
    // Stays selected for the boxes below: the increment of 4 is read with Tanks as the category.
    SelectCategory(w.Combo(), "- Tanks -");
    EXPECT_EQ(combo->text(QAccessible::Value), "- Tanks -");

    struct Box {
        const char* list;
        const char* name;
        const char* description;
        int value;
    };
    const Box boxes[] = {
        {"m_listPoints", "Points", "Points left of 100", 100},
        {"m_listIncrement", "Cost Increment",
         "Each bonus bought in this category raises the others by this much", 4},
    };
    for (const Box& b : boxes) {
        QAccessibleInterface* box = Accessible(w.List(b.list));
        EXPECT_EQ(box->role(), QAccessible::StaticText) << b.name;
        EXPECT_EQ(box->text(QAccessible::Name), b.name);
        EXPECT_EQ(box->text(QAccessible::Description), b.description);
        // The same number has to come out both ways, as text here and as a number through the
        // value interface below.
        EXPECT_EQ(box->text(QAccessible::Value), QString::number(b.value));
        ASSERT_NE(box->valueInterface(), nullptr) << b.name;
        EXPECT_EQ(box->valueInterface()->currentValue(), QVariant(b.value));
        // Shown as current, not greyed out; one value, no list rows.
        EXPECT_FALSE(box->state().disabled) << b.name;
        EXPECT_EQ(box->childCount(), 0) << b.name;
    }

    // The lookup key and the object name say Ok, while a screen reader is given the visible text,
    // Exit.
    EXPECT_EQ(Accessible(w.Button("Ok"))->text(QAccessible::Name), "Exit");
    EXPECT_EQ(w.Button("Ok")->objectName(), "button Ok");
}

TEST(Accessibility, RowsSpeakTheirPricesAndTheirTooltips) {
    TestWindow w;
    SelectCategory(w.Combo(), "- Tanks -");
    Buy(w, "- Tanks -", "20% Attack");

    auto cells = [](QWidget* list) {
        QStringList names, descriptions;
        QAccessibleInterface* iface = Accessible(list);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* cell = iface->child(i);
            // The list may have accessible children that are not rows, so only list items are
            // gathered.
            if (cell->role() == QAccessible::ListItem) {
                names << cell->text(QAccessible::Name);
                descriptions << cell->text(QAccessible::Description);
            }
        }
        return std::pair{names, descriptions};
    };
    const auto [availNames, availTips] = cells(w.List("m_listAvail"));
    // Prices after the purchase, which raised them by the increment of 4: Armor at 7 was 3 before.
    // The bought Attack is no longer among them.
    EXPECT_EQ(availNames, QStringList({"10% Armor, 7 points", "30% Build Time Decrease, 7 points",
                                       "20% Cost Reduction, 12 points", "25% Hit Points, 8 points",
                                       "20% Range, 9 points", "20% Speed, 8 points"}));
    EXPECT_EQ(availTips.first(), "Costs 7 points. Then every other Tanks bonus costs 4 more.");
    const auto [chosenNames, chosenTips] = cells(w.List("m_listChosen"));
    // The category heads its bonuses as a row of its own. Attack keeps the 4 points it was bought
    // for, which is also what giving it back returns.
    EXPECT_EQ(chosenNames, QStringList({"Tanks", "20% Attack, 4 points"}));
    EXPECT_EQ(chosenTips,
              QStringList({"Tanks: 1 bonus", "Giving it back returns 4 points; the other Tanks "
                                             "bonuses then cost 4 less."}));
}

TEST(Accessibility, EveryChangeOfThePointsIsAnnounced) {
    TestWindow w;
    // Created after the window, so that whatever is announced while the window is built is not
    // recorded.
    ValueChanges changes;
    Buy(w, "- Tanks -", "20% Attack");
    QListWidget* chosen = w.List("m_listChosen");
    // Row 0 is the category heading, so the bonus is row 1.
    ClickRow(chosen, 1);
    QTest::mouseClick(w.Button("<<"), Qt::LeftButton);
    Buy(w, "- Tanks -", "20% Cost Reduction");
    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    // Already 100: nothing changed, nothing to announce.
    QTest::mouseClick(w.Button("New"), Qt::LeftButton);

    QObject* points = w.List("m_listPoints");
    std::vector<QVariant> announced;
    for (const auto& [object, value] : ValueChanges::s_seen) {
        EXPECT_EQ(object, points);
        announced.push_back(value);
    }
    // Attack costs 4, leaving 96; giving it back restores 100; Cost Reduction then costs 8,
    // leaving 92; the first New returns to 100. The second New adds no entry.
    EXPECT_EQ(announced, (std::vector<QVariant>{96, 100, 92, 100}));
}

// Records the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    // Called by name through setUrlHandler, so it must remain a slot with this spelling.
    void Open(const QUrl& url) { urls << url.toString(); }
};

TEST(Accessibility, TheAboutBoxLinkIsReachedByTabAndOpensWithEnter) {
    UrlCatcher catcher;
    // From here on https addresses go to the catcher, and no browser starts.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    CAboutBoxDlg box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Keyboard focus belongs to the active window, and QApplication::focusWidget() is read below.
    QApplication::setActiveWindow(&box);
    CLinkStatic* link = box.LinkLabel();
    // Starting from OK, both Tab and Shift+Tab must land on the link, so it is OK's neighbour in
    // either direction.
    for (Qt::KeyboardModifiers back : {Qt::NoModifier, Qt::ShiftModifier}) {
        box.findChild<QPushButton*>(QStringLiteral("okButton"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back);
        EXPECT_EQ(QApplication::focusWidget(), link) << int(back);
    }
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(link, Qt::Key_Return, Qt::ShiftModifier); // not a plain Enter: not ours
    // The handler applies to the whole process, so it is taken away again before other tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // Three presses but two addresses: Return and the keypad's Enter count, Shift+Return does not.
    EXPECT_EQ(catcher.urls, QStringList(2, QString::fromLatin1(kProjectAddress)));
    EXPECT_TRUE(link->IsOpened());

    QAccessibleInterface* iface = Accessible(link);
    EXPECT_EQ(iface->role(), QAccessible::Link);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(kProjectAddress));
    // Checked with ASSERT because the next line dereferences it. The press action lets a screen
    // reader use the link without a key or the mouse.
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

} // namespace
} // namespace civ::test

#include "accessibility_test.moc"
