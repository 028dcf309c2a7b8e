#pragma once

// The language of the program's texts: the system's unless the player chose
// one (the setting "language"), English when none of the shipped ones fits.
// The program's own translation and Qt's (its dialogs, its message boxes'
// buttons) are installed together; installing them sends every widget a
// QEvent::LanguageChange, on which each view reads its texts again.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace civ {

// A shipped language: its code (the .qm files' suffix, "pt_BR") and its
// name in its own language, as the Language menu lists it.
struct LanguageInfo {
    const char* code;
    QString nativeName;
};
// English first, then the translations, in the menu's order.
const QList<LanguageInfo>& ShippedLanguages();
bool IsShippedLanguage(const QString& code);

// The shipped language that best matches a list of locale names in order of
// preference ("de_DE.UTF-8", "pt-BR", "zh_CN", "C"): the first whose
// language and territory match, or whose language alone does; "en" when none
// does or "C"/"POSIX" comes first.
QString MatchLanguage(const QStringList& localeNames);
// The system's languages in order: LANGUAGE (a colon-separated list), then
// the first of LC_ALL, LC_MESSAGES and LANG that is set, on Linux; the
// user's display languages on Windows (Wine takes them from LANG).
QStringList SystemLocaleNames();
QString SystemLanguage();

// The player's choice in the settings: a shipped code, or empty for the
// system's. An unknown value reads as empty.
QString ChosenLanguage();
void SetChosenLanguage(const QString& code);

// Holds the installed translators for the life of the application.
class CLanguage {
public:
    // The language in use, or "en" before the first Apply.
    static QString Current();
    // What ChosenLanguage() asks for, else the system's.
    static QString Effective();
    // Installs `code`'s translations (removes them for English); every
    // widget is told of the change. Returns false, with English in use,
    // when the program's own file for it is missing.
    static bool Apply(const QString& code);
    // Where Qt's own translations are looked for: beside the program (the
    // Windows build and the portable folder carry them in "translations"),
    // then Qt's installed ones (Debian: /usr/share/qt6/translations).
    static QStringList QtTranslationFolders();
    // English, with its plural forms, unless a language is in use already:
    // for a window made without the program's start (tests, benches).
    static void EnsureApplied();
    // Whether Qt's own texts were found for the language in use.
    static bool QtTranslationLoaded();
};

} // namespace civ
