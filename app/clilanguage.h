#pragma once

// The language of the command line's answers. They come before any
// application object (so they need no display), where Qt holds no
// translators: the program's translation goes to civio/translate.h's early
// translator, and --help makes an application object of its own for Qt's
// parts of the help ("Usage:", "Options:").

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

namespace civ {

// Loads the translation of the language the window would take (the
// player's choice, else the system's) for the texts asked before the
// application object. Its code: "en", "de", "pt_BR".
QString LoadCommandLineLanguage();
// The language loaded last, "en" before.
QString CommandLineLanguage();

// While alive, an application object that holds the translations of
// `language`, the program's and Qt's; nothing where one exists already.
class CHelpLanguage {
public:
    CHelpLanguage(const QString& program, const QString& language);
    ~CHelpLanguage();
    CHelpLanguage(const CHelpLanguage&) = delete;
    CHelpLanguage& operator=(const CHelpLanguage&) = delete;

private:
    int m_argc = 1;
    QByteArray m_program;
    char* m_argv[2] = {};
    std::unique_ptr<QCoreApplication> m_app;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace civ
