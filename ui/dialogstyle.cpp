/*
 * Builds the dialogs' shared font from families tried in order, sized in pixels so the screen's
 * DPI does not scale it.
 */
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

} // namespace civ
