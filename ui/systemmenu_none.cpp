// No native system menu: the window's context menu carries its entries.
#include "ui/systemmenu.h"

namespace civ {

// A dialog would be transient for the application, which takes it off the
// task bar and out of the window switcher.
Qt::WindowType MainWindowType() {
    return Qt::Window;
}

bool HasNativeSystemMenu() {
    return false;
}

void AddAboutToSystemMenu(QWidget&, const QString&) {}

bool IsAboutSysCommand(const QByteArray&, const void*) {
    return false;
}

} // namespace civ
