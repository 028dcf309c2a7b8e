#pragma once

// What the program's dialogs share on the Qt side of their templates.

#include "ui/dialoglayout.h"
#include "widgets/pictureface.h"

#include <QFont>
#include <QRect>
#include <QStringList>

namespace civ {

inline QRect ToQRect(layout::PxRect r) {
    return {r.x, r.y, r.w, r.h};
}

// The templates' font is a small sans serif with rows 13 pixels apart; these
// come close to its metrics, so the labels fit the template's narrow lists.
QFont DialogFont();

// Where the system's dialog font is a name with no font behind it, as
// under a Wine without its own fonts ("MS Shell Dlg", which Windows maps
// to Tahoma), Qt's menus, message boxes and tooltips get these sans
// families in turn instead of the first family Qt knows, often a serif.
// Windows only; elsewhere the system's font matching decides.
void StandInForTheSystemDialogFont();
QStringList SystemDialogFontStandIns();

// The main window's face: the paintings the build unpacks into the
// resources (ui/CMakeLists.txt), centred on the client area.
inline constexpr PictureLayout kWindowPicture{layout::kPictureWidth,
                                              layout::kPictureHeight,
                                              layout::kPictureOffsetX,
                                              layout::kPictureOffsetY,
                                              layout::kClientWidth,
                                              layout::kClientHeight,
                                              ":/pictures/background@%1x.rgb32"};

} // namespace civ
