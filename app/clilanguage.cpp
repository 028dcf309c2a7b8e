#include "app/clilanguage.h"

#include "civio/translate.h"
#include "civtext/header.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace civ {

namespace {

QString TranslationFile(const QString& language) {
    return QStringLiteral(":/i18n/tarnvale-civ-editor_") + language;
}

// The first shipped language of the system's (LANGUAGE's list, then the one
// of LC_ALL, LC_MESSAGES and LANG that is set), as gettext reads them.
QString SystemLanguage() {
    QStringList names =
        qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QString value = qEnvironmentVariable(variable); !value.isEmpty()) {
            names << value;
            break;
        }
    }
    for (QString name : names) {
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (name == QLatin1String("C") || name == QLatin1String("POSIX")) {
            break;
        }
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        for (std::string_view code : civtext::HeaderLanguages()) {
            const QString shipped = QString::fromLatin1(code.data(), qsizetype(code.size()));
            if (shipped == name || shipped.section(QLatin1Char('_'), 0, 0) == language) {
                return shipped;
            }
        }
    }
    return QStringLiteral("en");
}

QString& Loaded() {
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

QString LoadCommandLineLanguage() {
    Loaded() = SystemLanguage();
    auto translator = std::make_unique<QTranslator>();
    const bool own = Loaded() != QLatin1String("en") && translator->load(TranslationFile(Loaded()));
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
    m_argv[0] = m_program.data();
    m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    if (language == QLatin1String("en")) {
        return;
    }
    // Qt's own first: the one installed last is asked first.
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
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
    for (const auto& translator : m_translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
}

} // namespace civ
