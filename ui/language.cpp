/*
 * Picks the language of the program's texts and keeps its translators installed. The choice goes
 * from the stored setting, if it names a shipped language, to the system's locale names, matched
 * against the shipped list, with English as the last resort. Apply then swaps the translators and
 * records the result in one shared state, which the other CLanguage queries read. Storing a choice
 * does not apply it: the caller has to do both.
 */
#include "ui/language.h"

#include "ui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace civ {

namespace {

constexpr auto kLanguageKey = "language";

// A null `app` means that no translation of the program's own is installed, even though `code`
// already reads "en"; the code alone therefore can't tell whether Apply has succeeded. `qt` is
// null whenever Qt's own texts stay in English.
struct Installed {
    QString code = QStringLiteral("en");
    std::unique_ptr<QTranslator> app;
    std::unique_ptr<QTranslator> qt;
};

Installed& State() {
    static Installed state;
    return state;
}

// "de_DE.UTF-8@euro" -> {"de", "DE"}; "pt-BR" -> {"pt", "BR"}.
std::pair<QString, QString> Split(QString name) {
    // Either suffix may be absent, and a missing territory comes out empty: "fr" gives {"fr", ""}.
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return {name.section(QLatin1Char('_'), 0, 0).toLower(),
            name.section(QLatin1Char('_'), 1, 1).toUpper()};
}

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

} // namespace

// The codes need the form that Split produces, lower-case language and upper-case territory,
// because they are compared with case. The order counts beyond the menu: where two entries share a
// language, a match by language alone takes the earlier one.
const QList<LanguageInfo>& ShippedLanguages() {
    static const QList<LanguageInfo> languages{
        {"en", QStringLiteral("English")},
        {"de", QStringLiteral("Deutsch")},
        {"fr", QStringLiteral("Fran\u00e7ais")},
        {"es", QStringLiteral("Espa\u00f1ol")},
        {"it", QStringLiteral("Italiano")},
        {"pl", QStringLiteral("Polski")},
        {"ru", QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439")},
        {"pt_BR", QStringLiteral("Portugu\u00eas (Brasil)")},
        {"zh_CN", QStringLiteral("\u4e2d\u6587\uff08\u7b80\u4f53\uff09")},
    };
    return languages;
}

bool IsShippedLanguage(const QString& code) {
    for (const LanguageInfo& l : ShippedLanguages()) {
        if (code == QLatin1String(l.code)) {
            return true;
        }
    }
    return false;
}

QString MatchLanguage(const QStringList& localeNames) {
    for (const QString& name : localeNames) {
        if (name.isEmpty()) {
            continue;
        }
        // Ends the whole search rather than skipping the name: {"C.UTF-8", "de_DE"} gives "en".
        if (name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
            name == QLatin1String("POSIX")) {
            break;
        }
        const auto [language, territory] = Split(name);
        if (language == QLatin1String("en")) {
            return QStringLiteral("en");
        }
        // With no territory this is "de_", which matches nothing and leaves the name to the loop
        // below.
        const QString exact = language + QLatin1Char('_') + territory;
        if (IsShippedLanguage(exact)) {
            return exact;
        }
        // Chinese written in the traditional script is not what is shipped.
        if (language == QLatin1String("zh") &&
            (territory == QLatin1String("TW") || territory == QLatin1String("HK") ||
             territory == QLatin1String("MO"))) {
            // Goes on to the player's next preference: {"zh_TW", "fr_FR"} gives "fr", and "zh_TW"
            // alone ends at "en".
            continue;
        }
        // Language alone: "de_AT" finds "de", and "pt_PT" finds "pt_BR". This is tried before the
        // next name, so an earlier preference with a loose match beats a later one with an exact
        // match.
        for (const LanguageInfo& l : ShippedLanguages()) {
            if (Split(QLatin1String(l.code)).first == language) {
                return QLatin1String(l.code);
            }
        }
    }
    return QStringLiteral("en");
}

QStringList SystemLocaleNames() {
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    QStringList names;
    // As gettext reads them: LANGUAGE's list first, then the one variable
    // that decides the messages' locale.
    names << qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // An empty variable counts as unset. With LANGUAGE "de:fr", LC_ALL empty and LANG
    // "en_US.UTF-8" the list is "de", "fr", "en_US.UTF-8".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty()) {
            names << value;
            break;
        }
    }
    return names;
#endif
}

QString SystemLanguage() {
    return MatchLanguage(SystemLocaleNames());
}

QString ChosenLanguage() {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    if (!settings) {
        return {};
    }
    const QString code = settings->value(QLatin1String(kLanguageKey)).toString();
    return IsShippedLanguage(code) ? code : QString();
}

void SetChosenLanguage(const QString& code) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    if (!settings) {
        return;
    }
    // Empty stands for the system's language, so the key is removed instead of stored blank. The
    // code is not checked here; ChosenLanguage drops an unknown one when reading.
    if (code.isEmpty()) {
        settings->remove(QLatin1String(kLanguageKey));
    } else {
        settings->setValue(QLatin1String(kLanguageKey), code);
    }
}

QString CLanguage::Current() {
    return State().code;
}

QString CLanguage::Effective() {
    const QString chosen = ChosenLanguage();
    return chosen.isEmpty() ? SystemLanguage() : chosen;
}

QStringList CLanguage::QtTranslationFolders() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

void CLanguage::EnsureApplied() {
    // Tests the translator, not the code, which reads "en" from the start.
    if (!State().app) {
        Apply(QStringLiteral("en"));
    }
}

bool CLanguage::QtTranslationLoaded() {
    return State().qt != nullptr;
}

bool CLanguage::Apply(const QString& code) {
    Installed& state = State();
    // The second test lets the first Apply of "en" through, when the code matches but nothing is
    // installed yet.
    if (code == state.code && state.app) {
        return true;
    }
    // The old translators go and the code returns to "en" before anything can fail, so each early
    // return below leaves English in use and not a mix of two languages.
    Remove(state.app);
    Remove(state.qt);
    state.code = QStringLiteral("en");
    if (!IsShippedLanguage(code)) {
        return false;
    }
    const bool english = code == QLatin1String("en");
    // English's own file holds the plural forms of the texts that count.
    auto app = std::make_unique<QTranslator>();
    if (!app->load(QStringLiteral(":/i18n/tarnvale-civ-editor_") + code)) {
        // English texts are in the source already, so a missing file costs only their plural forms
        // and still counts as success.
        return english;
    }
    auto qt = std::make_unique<QTranslator>();
    bool qtLoaded = false;
    for (const QString& folder : QtTranslationFolders()) {
        // QTranslator also tries shorter names, so "qtbase_pt_BR" can be met by a "qtbase_pt"
        // file. Finding none is no failure: the program's own texts are still translated, and
        // QtTranslationLoaded tells the difference.
        if (!english && qt->load(QStringLiteral("qtbase_") + code, folder)) {
            qtLoaded = true;
            break;
        }
    }
    // Qt's first: the one installed last is asked first, and the program's
    // own texts win where both have one.
    if (qtLoaded) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
    }
    QCoreApplication::installTranslator(app.get());
    state.app = std::move(app);
    state.code = code;
    return true;
}

} // namespace civ
