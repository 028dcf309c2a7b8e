#pragma once

// The parts of the picture that belong to the window's controls: where each
// control sits in picture pixels, the frames around the lists and the
// button faces' plates. All of it is derived from the layout table; the
// captions and the faces' texts are the window's to draw (ui/windowcaptions).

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
void paintFaces(QPainter& p);

// Problems that would make the picture disagree with the window: a face
// not under its button, or cut off.
QStringList checkLayout();

} // namespace art
