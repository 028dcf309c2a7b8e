#include "ui/dialogstyle.h"

#include <QStringList>

namespace civ {

QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("Tahoma"), QStringLiteral("MS Sans Serif")});
    font.setPixelSize(11);
    return font;
}

QStringList SystemDialogFontStandIns() {
    // Windows' own, then what a Wine shows of its host's fonts.
    return {QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
            QStringLiteral("DejaVu Sans")};
}

void StandInForTheSystemDialogFont() {
#ifdef Q_OS_WIN
    // Used only when the name itself matches no font, so a Windows that
    // has it is left as it is.
    for (const QString& name : {QStringLiteral("MS Shell Dlg"), QStringLiteral("MS Shell Dlg 2")}) {
        QFont::insertSubstitutions(name, SystemDialogFontStandIns());
    }
#endif
}

} // namespace civ
