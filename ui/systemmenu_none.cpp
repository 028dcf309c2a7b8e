// No native system menu: the window's context menu carries its entries.
#include "ui/systemmenu.h"

namespace civ {

bool HasNativeSystemMenu() {
    return false;
}

void AddAboutToSystemMenu(QWidget&, const QString&) {}

bool IsAboutSysCommand(const QByteArray&, const void*) {
    return false;
}

} // namespace civ
