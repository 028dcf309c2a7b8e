#pragma once

// The parts of the picture that belong to the window's controls: where each
// control sits in picture pixels, the frames around the lists, the button
// faces and the captions. All of it is derived from the layout table.

#include "tools/artgen/art.h"
#include "ui/dialoglayout.h"

#include <QRect>
#include <QStringList>
#include <vector>

namespace art {

using civ::layout::kComboClosedHeight;
// Width of the gold frames drawn around the controls that show through.
inline constexpr int kFrame = 4;

// Middle of the column between the two halves of the window.
inline constexpr double kSunX =
    (civ::layout::controlPx(1000).right() + civ::layout::controlPx(1017).x) / 2.0 -
    civ::layout::kPictureOffsetX;

// A control's rectangle in picture pixels (the drop-down list closed).
QRect picRect(int id);
// The part of the picture the window shows.
QRect visibleArea();

std::vector<QPointF> torchPoints();
QRectF emblemBox();

void paintFrames(QPainter& p);
void paintWindowBorder(QPainter& p);
void paintFaces(QPainter& p, const Fonts& fonts);
void paintCaptions(QPainter& p, const Fonts& fonts);

// Problems that would make the picture disagree with the window: a face
// not under its button, a caption under a control that shows through.
QStringList checkLayout(const Fonts& fonts);

} // namespace art
