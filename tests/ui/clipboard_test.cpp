// Copy, paste and drop through the window, as a user does them.

#include "civtext/header.h"
#include "testenv.h"
#include "testwindow.h"
#include "ui/language.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>
#include <gtest/gtest.h>
#include <ostream>

namespace civ::test {
namespace {

// Drives copy, paste, drag and drop through a real window with key presses, clicks and drag
// events, then reads back its lists, its name field and its recorded messages. The fixture opens a
// fresh window for a test, waits until it is active and clears the clipboard. BuyRome builds the
// sample civilization that kRomeText gives as text and kRomeFile as bytes. A typical test takes a
// snapshot with WhatIsShown, acts through SetClipboard and Press or through Drop, and compares a
// second snapshot with the first. Focus matters, since keys go to the control that has it.
const QString kCivMime = QStringLiteral("application/x-tarnvale-civ");
// The same civilization as a file's bytes, little-endian: name length 4, "Rome", count 2, then the
// ids 16 (0x10) and 1092 (0x444). fromHex skips the spaces. left(7) of it keeps the length and
// "Rom", which makes the damaged sample.
const QByteArray kRomeFile = QByteArray::fromHex("04000000 526F6D65 02000000 10000000 44040000");
// The points left are 100 - 10 - 3 = 87, with the resistance at 10 and the armor at 3.
const QString kRomeText = QStringLiteral("Rome (87 points left)\n"
                                         "- Civ - General -\n"
                                         "  50% Conversion Resistance\n"
                                         "- Tanks -\n"
                                         "  10% Armor\n");

// Everything the user sees of a civilization.
struct Shown {
    QString name;
    QStringList chosen, avail, availCost, points;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails and prints the rows
// instead of raw bytes, so it has to stay in the namespace of Shown.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.name.toStdString() << " | " << s.chosen.join(", ").toStdString() << " | "
        << s.avail.join(", ").toStdString() << " | " << s.availCost.join(" ").toStdString() << " | "
        << s.points.join(" ").toStdString();
}

// Reads the widgets, not the model behind them, so a list that was not refreshed shows up as a
// difference. The order must follow the fields of Shown: the four lists have the same type, and a
// swap would compile.
Shown WhatIsShown(const TestWindow& w) {
    return {w.NameEdit()->text(), Rows(w.List("m_listChosen")), Rows(w.List("m_listAvail")),
            Rows(w.List("m_listAvailCost")), Rows(w.List("m_listPoints"))};
}

QStringList Texts(const TestWindow& w) {
    QStringList texts;
    for (const ShownMessage& m : w.messages) {
        texts << m.text;
    }
    return texts;
}

// Leaves the civilization format out when civBytes is null, as the default is, so a paste then has
// the text alone to go by. An empty but non-null array would still add the format.
void SetClipboard(const QString& text, const QByteArray& civBytes = {}) {
    auto* data = new QMimeData;
    data->setText(text);
    if (!civBytes.isNull()) {
        data->setData(kCivMime, civBytes);
    }
    // The clipboard takes ownership of data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.show();
        w.activateWindow();
        // The window's keys and focus need an active window, and activation arrives through the
        // event loop; a test that cannot get it stops here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The clipboard belongs to the application and outlives the window, so what an earlier
        // test copied may still be on it.
        QGuiApplication::clipboard()->clear();
    }

    // In catalog order, so the chosen list reads as a pasted one does.
    void BuyRome() {
        Buy(w, QStringLiteral("- Civ - General -"), QStringLiteral("50% Conversion Resistance"));
        Buy(w, QStringLiteral("- Tanks -"), QStringLiteral("10% Armor"));
        w.NameEdit()->setText(QStringLiteral("Rome"));
    }

    // The keys as they arrive at the control with the focus.
    void Press(QWidget* focus, QKeySequence::StandardKey key) {
        focus->setFocus();
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(focus, combination.key(), combination.keyboardModifiers());
    }

    TestWindow w;
};

TEST_F(ClipboardTest, CopyThenPasteIntoANewCivilizationGivesTheSameOne) {
    BuyRome();
    const Shown rome = WhatIsShown(w);
    Press(w.List("m_listChosen"), QKeySequence::Copy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), kRomeText);
    EXPECT_EQ(data->data(kCivMime), kRomeFile);

    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    // Without this check a New that did nothing would let the paste below pass unnoticed.
    ASSERT_NE(WhatIsShown(w), rome);
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(WhatIsShown(w), rome);

    // The text alone does as well as the bytes, and the platform's other
    // keys for Paste do as Ctrl+V does.
    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    SetClipboard(kRomeText);
    QTest::keyClick(w.Combo(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(WhatIsShown(w), rome);
    EXPECT_TRUE(w.messages.empty());
}

// The header is written in the window's language and read in any: a
// Russian player's post opens in a German window, and English comes back.
TEST_F(ClipboardTest, CopiesInTheWindowsLanguageAndPastesAnyLanguage) {
    BuyRome();
    const Shown rome = WhatIsShown(w);
    // All after the header line. The bonus lines stay English whatever the window's language, so
    // the same tail serves the German and the Russian header.
    const QString list = kRomeText.mid(kRomeText.indexOf(QLatin1Char('\n')) + 1);
    ASSERT_TRUE(CLanguage::Apply(QStringLiteral("de")));
    Press(w.List("m_listChosen"), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Rome (87 Punkte übrig)\n") + list);
    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    SetClipboard(QStringLiteral("Rome (осталось 87 очков)\n") + list);
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(WhatIsShown(w), rome);
    EXPECT_TRUE(w.messages.empty());
    ASSERT_TRUE(CLanguage::Apply(QStringLiteral("en")));
    Press(w.List("m_listChosen"), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kRomeText);
}

// Every language the window speaks writes and reads the text form's header.
TEST(TextFormLanguages, AreTheWindowsLanguages) {
    std::vector<std::string_view> shipped;
    for (const LanguageInfo& language : ShippedLanguages()) {
        shipped.push_back(language.code);
    }
    const std::span<const std::string_view> header = civtext::HeaderLanguages();
    // Vectors compare in order, so the two lists have to name the same codes in the same sequence.
    EXPECT_EQ(shipped, std::vector<std::string_view>(header.begin(), header.end()));
}

TEST_F(ClipboardTest, TheNameFieldKeepsItsOwnCopyAndPaste) {
    BuyRome();
    w.NameEdit()->selectAll();
    Press(w.NameEdit(), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Rome"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kCivMime));

    const Shown before = WhatIsShown(w);
    // A complete header, which the window would read as a civilization named X if the paste
    // reached it.
    SetClipboard(QStringLiteral("X (100 points left)"));
    w.NameEdit()->selectAll();
    Press(w.NameEdit(), QKeySequence::Paste);
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("X (100 points left)"));
    EXPECT_EQ(Rows(w.List("m_listChosen")), before.chosen);
}

TEST_F(ClipboardTest, TheContextMenuOffersCopyAndPasteWithTheirKeys) {
    BuyRome();
    QStringList entries;
    // Set before the menu opens, because the menu runs its own event loop and sendEvent below does
    // not return until it closes. The timer fires inside that loop, and the captured locals are
    // still alive then.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* copy = nullptr;
        for (QAction* a : menu->actions()) {
            // Text, tab and shortcut make one string; an entry without a shortcut ends in the bare
            // tab.
            entries << (a->isSeparator()
                            ? QStringLiteral("---")
                            : a->text() + QLatin1Char('\t') + a->shortcut().toString());
            if (a->text() == QStringLiteral("Copy as &Text")) {
                copy = a;
            }
        }
        // Closing it lets sendEvent return, so a missing entry fails the checks below instead of
        // hanging the test.
        if (copy == nullptr) {
            menu->close();
            return;
        }
        // Chosen by keyboard, as a user without a mouse would.
        menu->setActiveAction(copy);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &event);

    const QString copyEntry = "Copy as &Text\t" + QKeySequence(QKeySequence::Copy).toString();
    const QString pasteEntry = "&Paste\t" + QKeySequence(QKeySequence::Paste).toString();
    const qsizetype at = entries.indexOf(copyEntry);
    ASSERT_GE(at, 0) << entries.join(" | ").toStdString();
    // The one-click ways to open follow Paste in the same group.
    EXPECT_EQ(entries.mid(at, 5), QStringList({copyEntry, pasteEntry, "&Open Civilization\t",
                                               "Recent &Files\t", "---"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kRomeText);
}

TEST_F(ClipboardTest, PasteAppliesWhatItRecognisesAndListsTheRest) {
    BuyRome();
    // Three lines ask for a bonus. The first fits, "20% Atack" is misspelt, and the last names a
    // Tanks bonus under a category that does not hold it. So one bonus is taken, 100 - 3 = 97
    // points remain and two lines are listed. The CRLF ends must not stick to the names.
    SetClipboard(QStringLiteral("Carthage\r\n- Tanks -\r\n  10% Armor\r\n  20% Atack\r\n"
                                "- Civ - General -\r\n  10% Armor\r\n"));
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Carthage"));
    EXPECT_EQ(Rows(w.List("m_listChosen")), QStringList({"--   - Tanks -", "3   10% Armor"}));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"97"});
    EXPECT_EQ(Texts(w), QStringList{"2 lines were not recognised: \"20% Atack\", \"10% Armor\""});
    EXPECT_EQ(w.messages.at(0).icon, QMessageBox::Warning);
}

TEST_F(ClipboardTest, PasteOfSomethingElseChangesNothingAndSaysSo) {
    BuyRome();
    const Shown before = WhatIsShown(w);
    for (const QString& text :
         {QString(), QStringLiteral("see you at eight"), QStringLiteral("Rome\n\n# only a name")}) {
        w.messages.clear();
        SetClipboard(text);
        Press(w.List("m_listAvail"), QKeySequence::Paste);
        EXPECT_EQ(WhatIsShown(w), before) << text.toStdString();
        EXPECT_EQ(Texts(w),
                  QStringList{"Nothing on the clipboard was recognised as a civilization."});
    }
    // Damaged bytes with no text beside them are nothing either.
    w.messages.clear();
    // Seven bytes hold the length 4 and just "Rom", so the file form fails, and there is no text
    // to fall back on.
    SetClipboard(QString(), kRomeFile.left(7));
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(WhatIsShown(w), before);
    EXPECT_EQ(Texts(w), QStringList{"Nothing on the clipboard was recognised as a civilization."});
}

// A flood of text: beyond the cap of --from-text nothing is read; within it
// only the lines shown are kept, the rest counted. Controls in a line show
// as pictures.
TEST_F(ClipboardTest, PasteTakesTheCapOfTheCommandLineAndListsOnlyWhatItShows) {
    BuyRome();
    const Shown before = WhatIsShown(w);
    QString flood = QStringLiteral("Carthage (100 points left)\n");
    while (flood.size() <= (1 << 20)) {
        flood += QStringLiteral("spam\n");
    }
    SetClipboard(flood);
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(WhatIsShown(w), before);
    EXPECT_EQ(Texts(w), QStringList{"Could not read the text: it is larger than 1048576 bytes."});

    w.messages.clear();
    QString lines = QStringLiteral("Carthage (100 points left)\nbell\a\n");
    for (int i = 0; i < 50000; ++i) {
        lines += QStringLiteral("spam\n");
    }
    SetClipboard(lines);
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Carthage"));
    // One bell line and 50000 others make 50001. Ten are quoted, the bell and nine of the rest,
    // which leaves 49991. The whole text has 250033 bytes, well under the cap.
    EXPECT_EQ(Texts(w), QStringList{QStringLiteral("50001 lines were not recognised: "
                                                   "\"bell<U+0007>\", ") +
                                    QStringList(9, QStringLiteral("\"spam\"")).join(", ") +
                                    QStringLiteral(" and 49991 more")});
}

TEST_F(ClipboardTest, PasteTakesTheFilesBytesBeforeTheText) {
    // The two forms disagree on the name, so the result tells which of them was read.
    SetClipboard(QStringLiteral("Other (100 points left)"), kRomeFile);
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Rome"));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"87"});
    // Damaged bytes give way to the text.
    SetClipboard(QStringLiteral("Other (100 points left)"), kRomeFile.left(7));
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Other"));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"100"});
    EXPECT_TRUE(w.messages.empty());
}

TEST_F(ClipboardTest, APastedNameGoesInAsTypedAndSaveJudgesIt) {
    SetClipboard(QStringLiteral("Rome: the Eternal City of Seven Hills (100 points left)"));
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    // Cut to the 22 characters the field holds. The colon stays and no message comes, since
    // pasting does not check the name.
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Rome: the Eternal City"));
    EXPECT_TRUE(w.messages.empty());
    // A name the file cannot hold is copied as text only.
    w.NameEdit()->setText(QStringLiteral("\u6771\u4eac"));
    Press(w.List("m_listAvail"), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("\u6771\u4eac (100 points left)\n"));
    // Neither character exists in Windows-1252, the encoding of names in the file, so there are no
    // bytes to offer.
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(kCivMime));
}

// A drop as the window system delivers it: enter, then the drop itself.
bool Drop(TestWindow& w, const QMimeData& data,
          Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    const QPoint at(300, 200); // over the chosen list, which takes no drops itself
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    // A window system sends no drop to a widget that refused the drag, so neither does this.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction); // never takes it away from its source
    QCoreApplication::processEvents();
    return true;
}

// The caller owns the result: the tests hold it in a unique_ptr for a drop or hand it to the
// clipboard, which takes it over.
QMimeData* Urls(const QList<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

TEST_F(ClipboardTest, ADroppedFileOpensWithOpensChecks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Named unlike the civilization inside, so the name shown tells where it was taken from.
    const QString rome = dir.filePath("Other.civ");
    const QString damaged = dir.filePath("damaged.civ");
    for (const auto& [path, bytes] : {std::pair{rome, kRomeFile}, {damaged, kRomeFile.left(7)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<QMimeData> data(Urls({QUrl::fromLocalFile(rome)}));
    ASSERT_TRUE(Drop(w, *data));
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Rome"));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"87"});
    EXPECT_TRUE(w.messages.empty());

    // A damaged file leaves the window as it was, and says why.
    const Shown before = WhatIsShown(w);
    data.reset(Urls({QUrl::fromLocalFile(damaged)}));
    ASSERT_TRUE(Drop(w, *data));
    EXPECT_EQ(WhatIsShown(w), before);
    EXPECT_EQ(Texts(w), QStringList{"\"" + QDir::toNativeSeparators(damaged) +
                                    "\" is not a Civilization file: it ends within the name."});

    // Several files, or a web address, are not taken at all.
    data.reset(Urls({QUrl::fromLocalFile(rome), QUrl::fromLocalFile(damaged)}));
    EXPECT_FALSE(Drop(w, *data));
    data.reset(Urls({QUrl(QStringLiteral("https://example.org/Rome.civ"))}));
    EXPECT_FALSE(Drop(w, *data));
    // Over the name field too, which takes only text for itself.
    data.reset(Urls({QUrl::fromLocalFile(rome)}));
    w.NameEdit()->setText(QStringLiteral("Carthage"));
    // Sent to the field itself, as Drop delivers to the window and would pass it by.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(w.NameEdit(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(w.NameEdit(), &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Rome"));
    // A file copied in a file manager pastes as it drops.
    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    QGuiApplication::clipboard()->setMimeData(Urls({QUrl::fromLocalFile(rome)}));
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Rome"));
    EXPECT_EQ(WhatIsShown(w), before);

    // Nor a drag that may only be moved.
    data.reset(Urls({QUrl::fromLocalFile(rome)}));
    // Since a drop here ends as a copy, a source that allows a move alone is refused at the enter.
    EXPECT_FALSE(Drop(w, *data, Qt::MoveAction));
    EXPECT_EQ(WhatIsShown(w), before);
}

TEST_F(ClipboardTest, DroppedTextIsPasted) {
    QMimeData data;
    data.setText(kRomeText);
    ASSERT_TRUE(Drop(w, data));
    EXPECT_EQ(w.NameEdit()->text(), QStringLiteral("Rome"));
    EXPECT_EQ(Rows(w.List("m_listPoints")), QStringList{"87"});

    const Shown before = WhatIsShown(w);
    data.setText(QStringLiteral("see you at eight"));
    // Text is accepted as a drag whatever it says; whether it is a civilization is settled after
    // the drop.
    ASSERT_TRUE(Drop(w, data));
    EXPECT_EQ(WhatIsShown(w), before);
    EXPECT_EQ(Texts(w),
              QStringList{"Nothing in the dropped text was recognised as a civilization."});
}

TEST_F(ClipboardTest, PasteAndDropAreEachOneStepThatUndoTakesBack) {
    BuyRome();
    const Shown rome = WhatIsShown(w);
    QTest::mouseClick(w.Button("New"), Qt::LeftButton);
    // A name but no bonuses, so the undo below has to bring back both the name and the empty list.
    w.NameEdit()->setText(QStringLiteral("Carthage"));
    const Shown carthage = WhatIsShown(w);

    SetClipboard(kRomeText);
    Press(w.List("m_listAvail"), QKeySequence::Paste);
    ASSERT_EQ(WhatIsShown(w), rome);
    EXPECT_EQ(w.History().undoText(), QStringLiteral("Paste"));
    Press(w.List("m_listAvail"), QKeySequence::Undo);
    EXPECT_EQ(WhatIsShown(w), carthage);

    QMimeData data;
    data.setText(kRomeText);
    ASSERT_TRUE(Drop(w, data));
    ASSERT_EQ(WhatIsShown(w), rome);
    Press(w.List("m_listAvail"), QKeySequence::Undo);
    EXPECT_EQ(WhatIsShown(w), carthage);
    Press(w.List("m_listAvail"), QKeySequence::Redo);
    EXPECT_EQ(WhatIsShown(w), rome);
}

} // namespace
} // namespace civ::test
