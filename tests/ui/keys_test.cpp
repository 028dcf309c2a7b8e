// The window's keys, as a table: with the focus in a control, a key does one
// thing.

#include "civfile/civformat.h"
#include "contextmenu.h"
#include "testenv.h"
#include "testwindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// Runs each row of a key table in a fresh window with its own game folder and names what the key
// did as one Effect. Prepare brings the window to a known state, the test notes the history index,
// the pending redo and the name, and Observe compares these with the window after the key. Observe
// returns at the first sign it finds, so the order of its checks matters. A second test sends
// context menu requests straight to the name field.
enum class Effect {
    Nothing,
    Buys,
    GivesBack,
    StartsNew,
    Undoes,
    Redoes,
    UndoesTyping,
    RedoesTyping,
    Saves,
    FailsToSave,
    Opens,
    ShowsMenu,
    Closes,
};

const char* Describe(Effect e) {
    // Indexed by the enumerator's value, so the order has to follow Effect: Saves is 8 and picks
    // "saves". A new enumerator needs its text at the same place.
    static const char* const names[] = {
        "nothing",       "buys",
        "gives back",    "starts anew",
        "undoes",        "redoes",
        "undoes typing", "redoes typing",
        "saves",         "shows a message other than a save's",
        "opens",         "shows the window's menu",
        "closes",
    };
    return names[int(e)];
}

// Redo keys need something to redo: UndoneOnce leaves a purchase waiting in the history,
// TypingUndone leaves text waiting in the name field.
enum class Before { Bought, UndoneOnce, TypingUndone };

struct KeyCase {
    const char* focus; // object name
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Before before;
    Effect effect;
};

// The window with a tank bought, "Rome" typed, both lists' rows selected,
// then `before` done.
void Prepare(TestWindow& w, Before before) {
    Buy(w, QStringLiteral("- Tanks -"), QStringLiteral("20% Attack"));
    QTest::keyClicks(w.NameEdit(), "Rome");
    // Row 0 of the chosen list is the category header, so row 1 is the purchase. With a row
    // selected in both lists, the buying and giving-back keys have something to act on.
    ClickRow(w.List("m_listChosen"), 1);
    ClickRow(w.List("m_listAvail"), 0);
    if (before == Before::UndoneOnce) {
        w.History().undo();
    } else if (before == Before::TypingUndone) {
        // Uses the field's own undo, which is separate from the window's history.
        w.NameEdit()->undo();
    }
}

// Whether `folder` holds Rome.civ as the window shows it.
bool HoldsTheSavedFile(const TestWindow& w, const QString& folder) {
    QFile file(folder + QStringLiteral("/Rome.civ"));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Decodes the file instead of trusting that it exists: name and ids must match the window. A
    // file that does not decode has no content and gives false.
    const QByteArray bytes = file.readAll();
    const civfile::ReadResult read = civfile::DecodeCivFile(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    return read.content && read.content->name == "Rome" &&
           read.content->ids == w.Civilization().IdsToSave();
}

// What a key did, from what the window shows, its history and the game's
// civilizations folder: `next` is the step that a redo would take before the
// key.
Effect Observe(const TestWindow& w, int index, const QUndoCommand* next, const QString& name,
               bool menuShown, const QString& civFolder) {
    if (menuShown) {
        return Effect::ShowsMenu;
    }
    if (!w.isVisible()) {
        return Effect::Closes;
    }
    // A message settles the result before the history is looked at, so a refused purchase would be
    // reported as FailsToSave too.
    if (!w.messages.empty()) {
        const QString& text = w.messages.back().text;
        // The test hands Open a path that does not exist, so this failure message is the sign that
        // the command ran.
        if (text.startsWith(QStringLiteral("Could not open"))) {
            return Effect::Opens;
        }
        // The message alone is not enough; the file must also be there with the right content.
        return text == QStringLiteral("Rome saved!") && HoldsTheSavedFile(w, civFolder)
                   ? Effect::Saves
                   : Effect::FailsToSave;
    }
    const QUndoStack& h = w.History();
    if (h.index() == index - 1) {
        return Effect::Undoes;
    }
    if (h.index() == index + 1) {
        const QString step = h.undoText();
        // A redo steps over the very command that was waiting, while a new step puts another
        // object at that index. After UndoneOnce the index is 0 and `next` is the purchase, so
        // Ctrl+Y gives index 1 with command(0) == next. After Bought `next` is null, and the
        // step's text tells what was done.
        return next != nullptr && h.command(index) == next     ? Effect::Redoes
               : step.startsWith(QStringLiteral("Buy "))       ? Effect::Buys
               : step.startsWith(QStringLiteral("Give Back ")) ? Effect::GivesBack
               : step == QStringLiteral("New")                 ? Effect::StartsNew
                                                               : Effect::Nothing;
    }
    if (w.NameEdit()->text() != name) {
        // Only the length is compared: a shorter text means typing was undone, any other change
        // counts as redone.
        return w.NameEdit()->text().size() < name.size() ? Effect::UndoesTyping
                                                         : Effect::RedoesTyping;
    }
    return Effect::Nothing;
}

TEST(Keys, EachKeyDoesItsCommandWhereTheFocusIs) {
    const auto none = Qt::NoModifier;
    const auto ctrl = Qt::ControlModifier;
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // The same key appears under several focuses where its meaning could differ: Ctrl+Z walks the
    // history from the lists, the combo and a button but undoes typing in the name field, while
    // Ctrl+N starts anew even from there. Delete and Insert each do nothing in the other list.
    const KeyCase cases[] = {
        {"m_listAvail", Qt::Key_Insert, none, Before::Bought, Effect::Buys},
        {"m_listAvail", Qt::Key_Right, ctrl, Before::Bought, Effect::Buys},
        {"m_listAvail", Qt::Key_Delete, none, Before::Bought, Effect::Nothing},
        {"m_listChosen", Qt::Key_Delete, none, Before::Bought, Effect::GivesBack},
        {"m_listChosen", Qt::Key_Backspace, none, Before::Bought, Effect::GivesBack},
        {"m_listChosen", Qt::Key_Left, ctrl, Before::Bought, Effect::GivesBack},
        {"m_listChosen", Qt::Key_Insert, none, Before::Bought, Effect::Nothing},
        {"m_listAvail", Qt::Key_Z, ctrl, Before::Bought, Effect::Undoes},
        {"m_listChosen", Qt::Key_Z, ctrl, Before::Bought, Effect::Undoes},
        {"m_comboCategory", Qt::Key_Z, ctrl, Before::Bought, Effect::Undoes},
        {"button Save", Qt::Key_Z, ctrl, Before::Bought, Effect::Undoes},
        {"m_listAvail", Qt::Key_Z, ctrlShift, Before::UndoneOnce, Effect::Redoes},
        {"m_listChosen", Qt::Key_Y, ctrl, Before::UndoneOnce, Effect::Redoes},
        {"m_comboCategory", Qt::Key_Y, ctrl, Before::UndoneOnce, Effect::Redoes},
        // The name field keeps the keys for its own typing.
        {"m_editCivName", Qt::Key_Z, ctrl, Before::Bought, Effect::UndoesTyping},
        {"m_editCivName", Qt::Key_Z, ctrlShift, Before::TypingUndone, Effect::RedoesTyping},
        {"m_editCivName", Qt::Key_Y, ctrl, Before::TypingUndone, Effect::RedoesTyping},
        {"m_listChosen", Qt::Key_S, ctrl, Before::Bought, Effect::Saves},
        {"m_editCivName", Qt::Key_O, ctrl, Before::Bought, Effect::Opens},
        {"m_listAvail", Qt::Key_N, ctrl, Before::Bought, Effect::StartsNew},
        {"m_editCivName", Qt::Key_N, ctrl, Before::Bought, Effect::StartsNew},
        {"m_listAvail", Qt::Key_Menu, none, Before::Bought, Effect::ShowsMenu},
        {"m_editCivName", Qt::Key_Menu, none, Before::Bought, Effect::ShowsMenu},
        {"m_listChosen", Qt::Key_F10, Qt::ShiftModifier, Before::Bought, Effect::ShowsMenu},
        {"m_comboCategory", Qt::Key_F10, Qt::ShiftModifier, Before::Bought, Effect::ShowsMenu},
        {"m_editCivName", Qt::Key_F10, Qt::ShiftModifier, Before::Bought, Effect::ShowsMenu},
        {"button New", Qt::Key_Menu, none, Before::Bought, Effect::ShowsMenu},
        // Enter keeps its meaning.
        {"m_editCivName", Qt::Key_Return, none, Before::Bought, Effect::Closes},
        {"m_listAvail", Qt::Key_Return, none, Before::Bought, Effect::Closes},
        {"m_listChosen", Qt::Key_Enter, Qt::KeypadModifier, Before::Bought, Effect::Closes},
    };
    for (const KeyCase& c : cases) {
        // Labels a failure with the focus and the key, for example "m_listAvail Ctrl+Z".
        const std::string what =
            std::string(c.focus) + " " + QKeySequence(c.key | c.mods).toString().toStdString();
        SCOPED_TRACE(what);
        // Save writes into a game folder of the case's own.
        QTemporaryDir game;
        ASSERT_TRUE(game.isValid());
        const QString civFolder = game.path() + QStringLiteral("/Users/default/Civilizations");
        ASSERT_TRUE(QDir().mkpath(civFolder));
        // Declared before the window and so destroyed after it: the variable is set for the
        // window's whole life.
        const ScopedEnv gameDir("TARNVALE_DIR", game.path().toLocal8Bit());
        TestWindow w;
        w.nextOpenPath = QStringLiteral("/nonexistent/Rome.civ");
        ASSERT_TRUE(ShowActive(w));
        Prepare(w, c.before);
        auto* focus = w.findChild<QWidget*>(QString::fromLatin1(c.focus));
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        // Without this check, a control that refused the focus would leave the case testing
        // something other than its row says.
        ASSERT_EQ(QApplication::focusWidget(), focus);
        const int index = w.History().index();
        // The command at the current index is the one a redo would take, or null when there is
        // none. It has to be read before the key changes the history.
        const QUndoCommand* next = w.History().command(index);
        const QString name = w.NameEdit()->text();

        // The key is sent from inside ReadContextMenu in all cases, so a menu that opens where
        // none is expected is noticed as well.
        const OpenedMenu menu =
            ReadContextMenu(w, {}, [&](TestWindow&) { QTest::keyClick(focus, c.key, c.mods); });
        const Effect seen = Observe(w, index, next, name, menu.windowMenu, civFolder);
        EXPECT_EQ(seen, c.effect) << Describe(seen) << ", expected " << Describe(c.effect);
        if (c.effect == Effect::UndoesTyping || c.effect == Effect::RedoesTyping) {
            // Observe looks only for a move by one step; this rules out any other move of the
            // history.
            EXPECT_EQ(w.History().index(), index) << "the civilization changed too";
        }
    }
}

// Where the platform (or a screen reader) asks for a context menu from the
// keyboard, the name field shows the window's; a right-click keeps the
// field's own editing menu.
TEST(Keys, AKeyboardMenuRequestInTheNameFieldShowsTheWindowsMenu) {
    TestWindow w;
    ASSERT_TRUE(ShowActive(w));
    QLineEdit* field = w.NameEdit();
    for (const auto reason : {QContextMenuEvent::Keyboard, QContextMenuEvent::Mouse}) {
        SCOPED_TRACE(reason == QContextMenuEvent::Keyboard ? "keyboard" : "mouse");
        const OpenedMenu menu = ReadContextMenu(w, {}, [&](TestWindow&) {
            // The event is built by hand because its reason is what the field has to tell apart;
            // position and receiver are the same in both rounds.
            QContextMenuEvent event(reason, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &event);
        });
        // Both requests must open a menu. Only windowMenu tells the window's from the field's own,
        // so a right-click that opened nothing would fail here.
        EXPECT_TRUE(menu.opened);
        EXPECT_EQ(menu.windowMenu, reason == QContextMenuEvent::Keyboard);
    }
}

} // namespace
} // namespace civ::test
