// The language: which one the system and the settings ask for, the
// translations installed for it (Qt's own too), and the captions fitted to
// their places in it.

#include "testenv.h"
#include "ui/dialogstyle.h"
#include "ui/language.h"
#include "ui/settings.h"
#include "ui/windowcaptions.h"
#include "widgets/pictureface.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

// Puts English back after a test that switched.
class Language : public ::testing::Test {
protected:
    // gtest runs this even when an ASSERT has left the test body early, so a failing test does not
    // hand its language on to the next. Events posted by the switch are worked off here, before
    // the next test starts.
    void TearDown() override {
        CLanguage::Apply(QStringLiteral("en"));
        QCoreApplication::processEvents();
    }
};

// The list is walked in order and an entry with no shipped match is passed over: zh_TW is skipped,
// so ru_RU behind it gives ru. C counts as a wish for English and ends the search, so the de after
// it is not reached. An empty entry is skipped, and a list that runs out gives en.
TEST(LanguageMatch, TakesTheFirstShippedLanguageOfTheList) {
    const struct {
        QStringList names;
        const char* expected;
    } cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"de_AT@euro"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt_PT"}, "pt_BR"}, // the Portuguese there is
        {{"zh_CN.UTF-8"}, "zh_CN"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh_TW.UTF-8"}, "en"}, // traditional script: not shipped
        {{"zh_TW", "ru_RU"}, "ru"},
        {{"nl_NL", "pl"}, "pl"},
        {{"en_GB.UTF-8", "de"}, "en"},
        {{"C.UTF-8", "de"}, "en"},
        {{"POSIX"}, "en"},
        {{"", "it_IT"}, "it"},
        {{"sv_SE"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.names.join(QLatin1Char(' '))));
        EXPECT_EQ(MatchLanguage(c.names), QLatin1String(c.expected));
    }
}

#ifndef _WIN32
// LANGUAGE is a colon-separated list and the other three hold one locale each. With "sv:es" the
// unshipped sv is passed over and es wins before LANG's de is looked at. An empty LANGUAGE counts
// as not given, so LANG decides in that row.
TEST(LanguageMatch, ReadsLanguageThenTheFirstOfLcAllLcMessagesAndLang) {
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "ru"},
        {nullptr, "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8", "fr"},
        {"pl:de", "fr_FR.UTF-8", nullptr, nullptr, "pl"},
        {"sv:es", nullptr, nullptr, "de_DE.UTF-8", "es"},
        {"", nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // All four are set in each row, the null ones too, so that the locale of whoever runs the
        // tests cannot decide a result. They are named locals because they have to last until
        // SystemLanguage has read the environment.
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv lcAll("LC_ALL", c.lcAll);
        ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(SystemLanguage(), QLatin1String(c.expected));
    }
}
#endif

TEST_F(Language, TheChoiceIsKeptAndWinsOverTheSystems) {
    // LANGUAGE is read before LC_ALL, so a value from the user's session would override the
    // Russian set below.
    ScopedEnv language("LANGUAGE", nullptr);
    ScopedEnv lcAll("LC_ALL", "ru_RU.UTF-8");
    // The choice differs from both the system's ru and the fallback en, so pt_BR can come from the
    // setting alone.
    SetChosenLanguage(QStringLiteral("pt_BR"));
    EXPECT_EQ(ChosenLanguage(), QLatin1String("pt_BR"));
    EXPECT_EQ(CLanguage::Effective(), QLatin1String("pt_BR"));
    SetChosenLanguage(QString());
    EXPECT_EQ(ChosenLanguage(), QString());
#ifndef _WIN32
    EXPECT_EQ(CLanguage::Effective(), QLatin1String("ru"));
#endif
    // A value the program does not know counts as no choice.
    OpenUserSettings()->setValue(QStringLiteral("language"), QStringLiteral("tlh"));
    EXPECT_EQ(ChosenLanguage(), QString());
    // The unknown code is still stored at this point, and TearDown applies a language without
    // clearing the choice, so it is cleared here for the tests that follow.
    SetChosenLanguage(QString());
}

TEST_F(Language, EveryShippedLanguageLoadsAndTranslatesTheCaptions) {
    for (const LanguageInfo& l : ShippedLanguages()) {
        const QString code = QLatin1String(l.code);
        SCOPED_TRACE(l.code);
        ASSERT_TRUE(CLanguage::Apply(code));
        EXPECT_EQ(CLanguage::Current(), code);
        // English is left out because its captions equal the source texts, so the comparison would
        // fail there.
        if (code != QLatin1String("en")) {
            EXPECT_NE(CaptionText(Caption::AvailableAttributes),
                      EnglishCaptionText(Caption::AvailableAttributes));
        }
    }
    EXPECT_FALSE(CLanguage::Apply(QStringLiteral("tlh")));
    EXPECT_EQ(CLanguage::Current(), QLatin1String("en"));
    EXPECT_EQ(CaptionText(Caption::Category), QLatin1String("Category"));
}

// The buttons of Qt's own file dialog, from Qt's translations.
QString FileDialogCancel() {
    QFileDialog dialog;
    // A native dialog has no Qt button box among its children, so the search below would find
    // nothing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCoreApplication::processEvents();
    const auto* box = dialog.findChild<QDialogButtonBox*>();
    // Without a box the text is empty, which fails the caller's comparison instead of crashing.
    return box ? box->button(QDialogButtonBox::Cancel)->text() : QString();
}

TEST_F(Language, QtsOwnDialogsSpeakTheLanguage) {
    ASSERT_TRUE(CLanguage::Apply(QStringLiteral("de")));
    // Apply can succeed while Qt's own translation is missing, so this is asked first; otherwise
    // the comparison below would fail without naming the cause.
    if (!CLanguage::QtTranslationLoaded()) {
#ifdef _WIN32
        GTEST_SKIP() << "Qt's translations are carried by the packaged build only";
#else
        FAIL() << "qtbase_de.qm not found in "
               << qPrintable(CLanguage::QtTranslationFolders().join(QLatin1Char(' ')))
               << " (Debian: qt6-translations-l10n)";
#endif
    }
    EXPECT_EQ(FileDialogCancel(), QLatin1String("Abbrechen"));
    ASSERT_TRUE(CLanguage::Apply(QStringLiteral("en")));
    // Qt's source texts are English, so nothing is loaded for it, and Cancel below also shows that
    // the German translation is gone.
    EXPECT_FALSE(CLanguage::QtTranslationLoaded());
    EXPECT_EQ(FileDialogCancel(), QLatin1String("Cancel"));
}

TEST_F(Language, EveryCaptionAndFaceFitsItsPlaceInEveryLanguage) {
    // At 1x with the captions' fonts: smaller than its own size is fine
    // down to the floor, cut short is not.
    for (const LanguageInfo& l : ShippedLanguages()) {
        // This has to come before CaptionText, which answers in the language applied last.
        ASSERT_TRUE(CLanguage::Apply(QLatin1String(l.code)));
        for (Caption c : kAllCaptions) {
            SCOPED_TRACE(std::string(l.code) + " " + CaptionKey(c));
            const CaptionPlace place = PlaceOf(c);
            const FittedText fitted = FitCaption(c, CaptionText(c));
            EXPECT_FALSE(fitted.elided)
                << qPrintable(CaptionText(c)) << " needs more than " << place.maxWidth << " px";
            // Every glyph from a font that has it (Chinese from the system's).
            for (const QString& line : fitted.lines) {
                EXPECT_TRUE(QFontMetricsF(fitted.font).inFontUcs4(line.toUcs4().value(0)))
                    << qPrintable(line);
            }
        }
    }
}

TEST(FitText, ShrinksToTheFloorThenElides) {
    QFont font;
    font.setFamilies(CaptionFamilies(false));
    font.setPixelSize(14);
    font.setBold(true);
    const QString text = QStringLiteral("Civilization Name");
    // The widths below are fractions of this measured one, so the three cases hold whichever font
    // family is installed.
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);

    FittedText fits = FitText(font, text, width + 1, 1, 11);
    EXPECT_EQ(fits.font.pixelSize(), 14);
    EXPECT_EQ(fits.lines, QStringList{text});
    EXPECT_FALSE(fits.elided);

    // Nine tenths of the width calls for about 14 * 0.9 = 12.6 px, which lies between the floor of
    // 11 and the full 14.
    FittedText smaller = FitText(font, text, width * 0.9, 1, 11);
    EXPECT_LT(smaller.font.pixelSize(), 14);
    EXPECT_GE(smaller.font.pixelSize(), 11);
    EXPECT_LE(QFontMetricsF(smaller.font).horizontalAdvance(text), width * 0.9);
    EXPECT_FALSE(smaller.elided);

    // At the floor the text still takes about 11 / 14 = 79 % of its full width, far more than the
    // third allowed, so shrinking cannot be enough.
    FittedText cut = FitText(font, text, width / 3, 1, 11);
    EXPECT_EQ(cut.font.pixelSize(), 11);
    EXPECT_TRUE(cut.elided);
    // This stops the test before lines[0] is read from an empty list.
    ASSERT_EQ(cut.lines.size(), 1);
    EXPECT_TRUE(cut.lines[0].endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetricsF(cut.font).horizontalAdvance(cut.lines[0]), width / 3);

    // Lines beyond the most allowed join the last one.
    EXPECT_EQ(FitText(font, QStringLiteral("a\nb\nc"), 500, 2, 11).lines,
              (QStringList{QStringLiteral("a"), QStringLiteral("b c")}));
}

TEST(WindowCaptions, ACaptionCutShortShowsItsWholeTextAsTooltip) {
    QWidget window;
    // The window owns the face as its parent. It is declared before the captions, so they are
    // destroyed first, while the face still exists.
    auto* face = new CPictureFace(&window, kWindowPicture);
    CWindowCaptions captions(face);
    const QPointF category = PlaceOf(Caption::Category).box.center();
    EXPECT_EQ(captions.ToolTipAt(category), QString());
    const QString whole = QStringLiteral("A category caption far too long for its place");
    captions.SetTexts(
        [&whole](Caption c) { return c == Caption::Category ? whole : EnglishCaptionText(c); });
    // The tooltip depends on the cut, so this confirms that the text really is too long for its
    // place.
    EXPECT_TRUE(captions.Fitted(Caption::Category).elided);
    EXPECT_EQ(captions.ToolTipAt(category), whole);
    // Points keeps its English text, which fits, so one cut caption gives no tooltip to the
    // others.
    EXPECT_EQ(captions.ToolTipAt(PlaceOf(Caption::Points).box.center()), QString());
}

} // namespace
} // namespace civ::test
