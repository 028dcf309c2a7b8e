#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QString>
#include <string>
#include <string_view>

namespace civ {

// The caption of every message box and the window's text, whatever the
// executable is called.
inline QString AppTitle() {
    return QStringLiteral("Tarnvale Civilization Editor");
}

// The entry that shows the About box, in the window's menus.
inline QString AboutEntryText() {
    return QCoreApplication::translate("civ::AppIdentity",
                                       "&About Tarnvale Civilization Editor...");
}

// The program's icon, in the sizes its windows show.
QIcon AppIcon();

// A message box as every one of the program's: the application title as
// caption and a single OK button.
void ShowAppMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon);

// Catalog labels are plain ASCII, and so is everything the lists hold.
inline QString FromLatin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
inline std::string ToLatin1(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace civ
