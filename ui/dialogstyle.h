#pragma once

// What the program's dialogs share on the Qt side of their templates.

#include "ui/dialoglayout.h"

#include <QFont>
#include <QRect>

namespace civ {

inline QRect ToQRect(layout::PxRect r) {
    return {r.x, r.y, r.w, r.h};
}

// The templates' font is a small sans serif with rows 13 pixels apart; these
// come close to its metrics, so the labels fit the template's narrow lists.
QFont DialogFont();

} // namespace civ
