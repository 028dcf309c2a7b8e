#include "ui/appidentity.h"

namespace civ {

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 256}) {
        icon.addFile(QStringLiteral(":/icons/tarnvale-civ-editor-%1.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

void ShowAppMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace civ
