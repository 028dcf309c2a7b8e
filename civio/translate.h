#pragma once

// The program's texts in the player's language, for the layers that are no
// QObject. Qt asks the translators of the application object, and the
// command line answers before there is one (so it needs no display): until
// then the translator given here is asked. lupdate finds the texts by the
// name `translate`, as it finds Qt's own.

#include <QString>
#include <QTranslator>
#include <memory>

namespace civ {

// As QCoreApplication::translate: the text in the language in use, English
// when it has none; %n becomes `n`.
QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                  int n = -1);

// The translation asked while no application object exists; null for
// English.
void SetEarlyTranslator(std::unique_ptr<QTranslator> translator);

} // namespace civ
