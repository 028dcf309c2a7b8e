// Stands in for a dark desktop theme: preloaded into the editor
// (LD_PRELOAD), it gives the application Fusion and a dark palette, as a
// desktop's platform theme would. scripts/screenshot.sh uses it to show
// the window under a dark desktop.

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
            QPalette p(QColor(53, 53, 53), QColor(45, 45, 45));
            p.setColor(QPalette::Base, QColor(30, 30, 30));
            p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
            for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
                p.setColor(role, QColor(230, 230, 230));
            }
            p.setColor(QPalette::Highlight, QColor(42, 130, 218));
            p.setColor(QPalette::HighlightedText, Qt::white);
            QApplication::setPalette(p);
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(GoDark)
