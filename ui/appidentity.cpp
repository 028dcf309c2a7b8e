#include "ui/appidentity.h"

namespace civ {

QIcon AppIcon() {
    // What title bars, task bars and switchers show, at 100 % to 300 %. The
    // 256-pixel size is the desktop's (installed with the icon theme): every
    // window would otherwise decode and hand it to the window system at
    // start-up. 16 at 2x is the 32-pixel file itself.
    QIcon icon;
    for (const char* file : {"16", "32", "16@3x", "32@2x", "32@3x"}) {
        icon.addFile(QStringLiteral(":/icons/tarnvale-civ-editor-%1.png").arg(QLatin1String(file)));
    }
    return icon;
}

void ShowAppMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace civ
