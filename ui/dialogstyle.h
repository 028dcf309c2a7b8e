#pragma once

// What the program's dialogs share on the Qt side of their templates.

#include "ui/dialoglayout.h"
#include "widgets/pictureface.h"

#include <QFont>
#include <QRect>

namespace civ {

inline QRect ToQRect(layout::PxRect r) {
    return {r.x, r.y, r.w, r.h};
}

// The templates' font is a small sans serif with rows 13 pixels apart; these
// come close to its metrics, so the labels fit the template's narrow lists.
QFont DialogFont();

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
