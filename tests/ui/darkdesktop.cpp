// Stands in for a dark desktop theme: preloaded into the editor
// (LD_PRELOAD), it gives the application Fusion and a dark palette, as a
// desktop's platform theme would. scripts/screenshot.sh uses it to show
// the window under a dark desktop.

#include "darkpalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

void GoDark() {
    // Queued: the application is still being built when this runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(civ::test::DarkPalette());
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(GoDark)
