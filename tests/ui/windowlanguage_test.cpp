// The window in every language: a switch changes every text at once, the
// Language submenu chooses and keeps a language, and every menu entry and
// label of every language fits.

#include "contextmenu.h"
#include "testwindow.h"
#include "ui/aboutbox.h"
#include "ui/language.h"
#include "ui/windowcaptions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// Runs a live window through the shipped languages and compares what it shows with the
// translator's answer for the same context and source text. The tests switch either through Switch
// or by picking from the Language submenu, and let posted events run before they read the window.
// Expected texts are looked up after the switch, so both sides speak the language just applied. A
// missing translation would give the source text on both sides, so a few literal texts are checked
// as well. The language belongs to the whole process, not to one window, so the fixture puts
// English back after each test.
QString Tr(const char* context, const char* source, int n = -1) {
    return QCoreApplication::translate(context, source, nullptr, n);
}

class WindowLanguage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ShowActive(w)); }
    // Runs while w still exists, so the switch back to English reaches a live window. The stored
    // choice is cleared too, or the next test would start with this one's language ticked in the
    // menu.
    void TearDown() override {
        SetChosenLanguage(QString());
        CLanguage::Apply(QStringLiteral("en"));
        QCoreApplication::processEvents();
    }
    // Switches as the menu does, and lets the change reach the window.
    void Switch(const char* code) {
        // A failed ASSERT here leaves only this helper: the failure is recorded, but the calling
        // test goes on in the language it had before.
        ASSERT_TRUE(CLanguage::Apply(QLatin1String(code)));
        QCoreApplication::processEvents();
    }
    QAction* Action(const char* name) const {
        // Looks up by object name, which stays the same in every language, unlike the action's
        // text. Gives null when no action has that name.
        return w.findChild<QAction*>(QStringLiteral("action ") + QLatin1String(name));
    }
    TestWindow w;
};

TEST_F(WindowLanguage, EveryTextOfTheWindowFollowsASwitchAtOnce) {
    struct Text {
        const char* what;
        // A getter rather than a text, so each row is read afresh after every switch.
        std::function<QString(const TestWindow&)> shown;
        const char* context;
        const char* source;
    };
    // Builds a getter for one widget. The returned lambda outlives this call, so it copies the
    // pointer, which is to a string literal and stays valid.
    const auto accessible = [](const char* name) {
        return [name](const TestWindow& w) {
            return w.findChild<QWidget*>(QLatin1String(name))->accessibleName();
        };
    };
    const auto button = [](const char* text) {
        return [text](const TestWindow& w) {
            return w.Button(QLatin1String(text))->accessibleName();
        };
    };
    // Needs the fixture for Action, so it reads the fixture's window and ignores the one passed
    // in.
    const auto action = [this](const char* name) {
        return [this, name](const TestWindow&) {
            return Action(name)->text();
        };
    };
    const std::vector<Text> texts = {
        {"category", accessible("m_comboCategory"), "civ::CCatalogView", "Category"},
        {"available", accessible("m_listAvail"), "civ::CCatalogView", "Available Attributes"},
        {"costs", accessible("m_listAvailCost"), "civ::CCatalogView", "Pts"},
        {"chosen", accessible("m_listChosen"), "civ::CChosenView", "Selected Attributes"},
        {"name", accessible("m_editCivName"), "civ::CNameView", "Civilization Name"},
        {"points", accessible("m_listPoints"), "civ::CPointsView", "Points"},
        {"increment", accessible("m_listIncrement"), "civ::CPointsView", "Cost Increment"},
        {"increment tip", [](const TestWindow& w) { return w.List("m_listIncrement")->toolTip(); },
         "civ::PriceRows", "Each bonus bought in this category raises the others by this much"},
        {"save", button("Save"), "civ::CWindowCaptions", "Save"},
        {"open", button("Open"), "civ::CWindowCaptions", "Open"},
        {"new", button("New"), "civ::CWindowCaptions", "New"},
        {"exit", button("Ok"), "civ::CWindowCaptions", "Exit"},
        {"about", button("About"), "civ::DialogControls", "About"},
        {"copy", action("Copy as Text"), "civ::CWindowActions", "Copy as &Text"},
        {"paste", action("Paste"), "civ::CWindowActions", "&Paste"},
        {"buy", action("Buy"), "civ::CWindowActions", "Buy"},
        {"give back", action("Give Back"), "civ::CWindowActions", "Give Back"},
        {"undo", action("Undo"), "civ::CWindowActions", "&Undo"},
        {"redo", action("Redo"), "civ::CWindowActions", "&Redo"},
    };
    auto* captions = w.findChild<CWindowCaptions*>();
    ASSERT_NE(captions, nullptr);
    // Taken before the first switch; the end of the test expects the same text once English is
    // back.
    const QString englishSave = w.Button(QStringLiteral("Save"))->accessibleName();
    for (const LanguageInfo& l : ShippedLanguages()) {
        SCOPED_TRACE(l.code);
        Switch(l.code);
        for (const Text& t : texts) {
            EXPECT_EQ(t.shown(w), Tr(t.context, t.source)) << t.what;
        }
        // The save button's tooltip names the file in the language.
        const QString tip = w.Button(QStringLiteral("Save"))->toolTip();
        EXPECT_FALSE(tip.isEmpty());
        // Wrapped between words, it reads as the plain description does.
        QString read =
            Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
        // Line breaks and no-break spaces both become plain spaces, so "a\nb" reads "a b" and only
        // the words are compared.
        read.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QChar::Nbsp, QLatin1Char(' '));
        QString description = w.Button(QStringLiteral("Save"))->accessibleDescription();
        EXPECT_EQ(description.replace(QChar::Nbsp, QLatin1Char(' ')), read);
        // The caption lines the window holds must equal a fit worked out now; lines kept from the
        // previous language would differ.
        for (Caption c : kAllCaptions) {
            EXPECT_EQ(captions->Fitted(c).lines, FitCaption(c, CaptionText(c)).lines)
                << CaptionKey(c);
        }
        const OpenedMenu menu = ReadContextMenu(w);
        ASSERT_TRUE(menu.opened);
        for (const char* entry : {"&Move", "Mi&nimize", "&Close", "&Language"}) {
            EXPECT_NE(menu.Find(Shown(Tr("civ::CWindowMenu", entry))), nullptr) << entry;
        }
        EXPECT_NE(menu.Find(Shown(Tr("civ::CQuickOpenMenu", "&Open Civilization"))), nullptr);
        EXPECT_NE(menu.Find(Shown(Tr("civ::CGameFolderView", "&Game Folder"))), nullptr);
        // English is left out because its texts are the source texts. In any other language,
        // finding them unchanged means the translation did not take effect.
        if (QLatin1String(l.code) != QLatin1String("en")) {
            EXPECT_NE(w.Button(QStringLiteral("Save"))->accessibleName(), englishSave);
            EXPECT_EQ(menu.Find(QStringLiteral("Move")), nullptr);
        }
    }
    // Spot checks that the files are the languages they claim to be.
    Switch("de");
    EXPECT_EQ(w.Button(QStringLiteral("Save"))->accessibleName(), QStringLiteral("Speichern"));
    Switch("ru");
    EXPECT_EQ(CaptionText(Caption::Category), QStringLiteral("Категория"));
    Switch("zh_CN");
    EXPECT_EQ(Action("Paste")->text(), QStringLiteral("粘贴(&P)"));
    Switch("en");
    EXPECT_EQ(w.Button(QStringLiteral("Save"))->accessibleName(), englishSave);
    EXPECT_EQ(Action("Undo")->text(), QStringLiteral("&Undo"));
}

TEST_F(WindowLanguage, CountsTakeEachLanguagesPluralForms) {
    const struct {
        const char* code;
        int n;
        const char* expected;
    } cases[] = {
        {"en", 1, "1 point"},    {"en", 5, "5 points"}, {"de", 1, "1 Punkt"},
        {"pl", 1, "1 punkt"},    {"pl", 3, "3 punkty"}, {"pl", 5, "5 punktów"},
        {"pl", 22, "22 punkty"}, {"ru", 1, "1 очко"},   {"ru", 3, "3 очка"},
        {"ru", 11, "11 очков"},  {"ru", 21, "21 очко"}, {"fr", 0, "0 point"},
    };
    // Polish 22 takes the form of 3, not of 5, and Russian 21 that of 1, while 11 does not. French
    // counts 0 as singular. English needs plural forms too: the bare source text would give "1
    // points".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.n));
        Switch(c.code);
        EXPECT_EQ(Tr("civ::PriceRows", "%n points", c.n), QString::fromUtf8(c.expected));
    }
}

// The Language submenu, read and used while it is open.
struct LanguageMenu {
    std::vector<std::pair<QString, bool>> entries; // text, checked
};

// Opens the context menu, notes the Language submenu's entries and triggers the action whose
// object name is `pick`. The timer is queued before the menu opens, so its work is done with the
// menu up. With no menu or submenu the entries stay empty, and the caller's comparison fails.
LanguageMenu UseLanguageMenu(TestWindow& w, const QString& pick) {
    LanguageMenu seen;
    QTimer::singleShot(0, [&seen, pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        if (auto* sub = menu->findChild<QMenu*>(QStringLiteral("languageMenu"))) {
            for (QAction* a : sub->actions()) {
                if (!a->isSeparator()) {
                    seen.entries.emplace_back(a->text(), a->isChecked());
                }
            }
            // Triggered only after the entries are read, so the ticks returned are those from
            // before the choice.
            if (auto* chosen = sub->findChild<QAction*>(pick)) {
                chosen->trigger();
            }
        }
        menu->close();
    });
    OpenByRightClick(w);
    // Delivers the language change while `seen`, which the timer's lambda holds by reference, is
    // still alive.
    QCoreApplication::processEvents();
    return seen;
}

TEST_F(WindowLanguage, TheLanguageMenuListsEachLanguageByItsNameAndKeepsTheChoice) {
    const LanguageMenu before = UseLanguageMenu(w, QStringLiteral("language de"));
    // Two ticks at the start: no language is chosen, so System Default is ticked, and so is
    // English, the language in use.
    const std::vector<std::pair<QString, bool>> expected = {
        {QStringLiteral("System Default"), true},
        {QStringLiteral("English"), true},
        {QStringLiteral("Deutsch"), false},
        {QStringLiteral("Fran\u00e7ais"), false},
        {QStringLiteral("Espa\u00f1ol"), false},
        {QStringLiteral("Italiano"), false},
        {QStringLiteral("Polski"), false},
        {QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439"), false},
        {QStringLiteral("Portugu\u00eas (Brasil)"), false},
        {QStringLiteral("\u4e2d\u6587\uff08\u7b80\u4f53\uff09"), false},
    };
    EXPECT_EQ(before.entries, expected);
    // Applied at once, and kept.
    EXPECT_EQ(CLanguage::Current(), QLatin1String("de"));
    EXPECT_EQ(ChosenLanguage(), QLatin1String("de"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Button(QStringLiteral("Save"))->accessibleName(), QStringLiteral("Speichern"));

    // This second reading shows what the first pick left: System Default is translated and no
    // longer ticked, and Deutsch is.
    const LanguageMenu german = UseLanguageMenu(w, QStringLiteral("language system"));
    ASSERT_EQ(german.entries.size(), expected.size());
    EXPECT_EQ(german.entries[0], std::make_pair(QStringLiteral("Systemstandard"), false));
    EXPECT_EQ(german.entries[2], std::make_pair(QStringLiteral("Deutsch"), true));
    // Picking the system entry stores an empty choice, not the code of the language it leads to.
    EXPECT_EQ(ChosenLanguage(), QString());
    EXPECT_EQ(CLanguage::Current(), SystemLanguage());
}

TEST_F(WindowLanguage, EveryMenuEntryAndLabelFitsInEveryLanguage) {
    // The window's menus open over it: none is wider than the window. The
    // About box's labels grow to their text, and the box with them, within
    // the smallest screen (640 pixels wide).
    for (const LanguageInfo& l : ShippedLanguages()) {
        SCOPED_TRACE(l.code);
        Switch(l.code);
        // Reset for each language: if the menu never opens they stay 0, which the checks for more
        // than 0 catch and the upper limits would not.
        int menuWidth = 0, languageWidth = 0;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuWidth = menu->sizeHint().width();
                if (auto* sub = menu->findChild<QMenu*>(QStringLiteral("languageMenu"))) {
                    // The submenu is not open here, so its size hint is measured rather than its
                    // current width.
                    languageWidth = sub->sizeHint().width();
                }
                menu->close();
            }
        });
        OpenByRightClick(w);
        QCoreApplication::processEvents();
        EXPECT_GT(menuWidth, 0);
        EXPECT_LE(menuWidth, w.width());
        EXPECT_GT(languageWidth, 0);
        EXPECT_LE(languageWidth, w.width());

        // Built after the switch, so its labels are made and sized in this language.
        CAboutBoxDlg about(&w);
        EXPECT_LE(about.width(), 640);
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                // Measured against the contents rectangle, which leaves out the label's frame and
                // margins.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << qPrintable(label->text());
            }
        }
        for (const QPushButton* b : about.findChildren<QPushButton*>()) {
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width())
                << qPrintable(b->text());
        }
    }
}

} // namespace
} // namespace civ::test
