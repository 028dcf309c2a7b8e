#include "ui/appidentity.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>

namespace civ {

QIcon AppIcon() {
    // What title bars, task bars and switchers show, at 100 % to 300 %. The
    // 256-pixel size is the desktop's (installed with the icon theme): every
    // window would otherwise decode and hand it to the window system at
    // start-up. 16 at 2x is the 32-pixel file itself.
    // Built once per application object: the application and the window
    // both set it, and building it decodes every size. Let go before the
    // application goes, as pixmaps may not outlive it.
    static QIcon icon;
    if (icon.isNull()) {
        for (const char* file : {"16", "32", "16@3x", "32@2x", "32@3x"}) {
            // Read as PNG, without guessing: a guess loads every image
            // plugin (and its libraries) to ask it.
            QImageReader reader(
                QStringLiteral(":/icons/tarnvale-civ-editor-%1.png").arg(QLatin1String(file)),
                "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        qAddPostRoutine([] { icon = QIcon(); });
    }
    return icon;
}

void ShowAppMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, AppTitle(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace civ
