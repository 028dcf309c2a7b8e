/*
 * Loads the program's translation for text printed without a window. LoadCommandLineLanguage keeps
 * the chosen code in one static string, which CommandLineLanguage reads back; CHelpLanguage takes
 * its language as an argument and installs translators into a QCoreApplication it owns.
 */
#include "app/clilanguage.h"

#include "civio/translate.h"
#include "ui/language.h"

#include <QTranslator>

namespace civ {

namespace {

QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/tarnvale-civ-editor_") + language;
}

QString& Loaded() {
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

QString LoadCommandLineLanguage() {
    Loaded() = CLanguage::Effective();
    auto translator = std::make_unique<QTranslator>();
    const bool own = Loaded() != QLatin1String("en") && translator->load(TranslationFile(Loaded()));
    // For "en" or a failed load this passes null, yet Loaded() keeps the chosen code, so "de" is
    // returned even without its file.
    SetEarlyTranslator(own ? std::move(translator) : nullptr);
    return Loaded();
}

QString CommandLineLanguage() {
    return Loaded();
}

CHelpLanguage::CHelpLanguage(const QString& program, const QString& language)
    : m_program(program.toLocal8Bit()) {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // QCoreApplication keeps references to argc and argv, so they are members declared before
    // m_app and outlive it.
    m_argv[0] = m_program.data();
    m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    if (language == QLatin1String("en")) {
        return;
    }
    // Qt's own first: the one installed last is asked first.
    for (const QString& folder : CLanguage::QtTranslationFolders()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language, folder)) {
            QCoreApplication::installTranslator(qt.get());
            m_translators.push_back(std::move(qt));
            break;
        }
    }
    auto own = std::make_unique<QTranslator>();
    if (own->load(TranslationFile(language))) {
        QCoreApplication::installTranslator(own.get());
        m_translators.push_back(std::move(own));
    }
}

CHelpLanguage::~CHelpLanguage() {
    // Empty if the constructor returned early, so an application made elsewhere loses no
    // translators here.
    for (const auto& translator : m_translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

} // namespace civ
