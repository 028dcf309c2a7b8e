#pragma once

// The look of the controls on the painted window: one fixed style and one
// palette of their own, so they read the same over the picture whatever the
// desktop's theme, style or -style option. Dialogs, menus and tooltips keep
// the desktop's look.

#include <QPalette>

class QStyle;
class QWidget;

namespace civ {

// Dark ink on parchment, every role of every group set, so nothing falls
// back to the desktop's colours.
QPalette ControlPalette();
// Fusion (the display-only number boxes without item padding), one
// instance for the program, owned by the application.
QStyle* ControlStyle();
// Gives `control` and all its parts (a drop-down's list too) the style and
// the palette. A menu a control opens later (the name field's) is the
// desktop's, as every other menu.
void PinControlLook(QWidget* control);

} // namespace civ
