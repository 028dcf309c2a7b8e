/*
 * Looks texts up in a translator held here until an application object exists, then through Qt; an
 * empty answer also falls through to Qt.
 */
#include "civio/translate.h"

#include <QCoreApplication>

namespace civ {

namespace {

std::unique_ptr<QTranslator>& Early() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) {
    if (QCoreApplication::instance() == nullptr && Early()) {
        QString text = Early()->translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty()) {
            // QTranslator picks the plural form for `n` but leaves %n in the text, whereas
            // QCoreApplication::translate fills it in itself.
            if (n >= 0) {
                text.replace(QLatin1String("%n"), QString::number(n));
            }
            return text;
        }
    }
    return QCoreApplication::translate(context, sourceText, disambiguation, n);
}

void SetEarlyTranslator(std::unique_ptr<QTranslator> translator) {
    Early() = std::move(translator);
}

} // namespace civ
