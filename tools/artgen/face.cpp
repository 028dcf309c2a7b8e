#include "tools/artgen/face.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace art {

namespace layout = civ::layout;

namespace {

const QColor kInk(22, 12, 8);
const QColor kGoldLight(255, 230, 150);
const QColor kGold(226, 172, 72);
const QColor kGoldDark(150, 98, 34);

// The painted plate under each invisible button (its text is drawn by the
// window, in the player's language); the button "Ok" wears Exit.
struct Face {
    int id;
    // The layout table's own text for the control. It is not painted; checkLayout compares it to
    // catch an id that now means another control.
    std::string_view buttonText;
    const char* face;
};
constexpr Face kFaces[] = {{1005, ">>", ">>"},   {1006, "<<", "<<"},     {1022, "Open", "Open"},
                           {1018, "New", "New"}, {1009, "Save", "Save"}, {1, "Ok", "Exit"}};

// A one-pixel line inside `r`'s edge, in rectangles rather than with a pen:
// a pen's line straddles its coordinate, and at 2x and 3x it would fall
// half a layout pixel outwards.
void outline(QPainter& p, const QRect& r, const QColor& c) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

// A gold moulding around a control, drawn outside its rectangle.
void frame(QPainter& p, const QRect& inner) {
    // The fills below cover the control's inside as well, so whatever should show there has to be
    // painted after frame.
    const QRect outer = inner.adjusted(-kFrame, -kFrame, kFrame, kFrame);
    QLinearGradient g(outer.topLeft(), outer.bottomRight());
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.5, kGold);
    g.setColorAt(1, kGoldDark);
    p.fillRect(outer, g);
    outline(p, outer, kInk);
    // Two layout pixels of ink between a control and the gold: at 125 % a
    // single one would be a pixel and a quarter, and the gold would bleed
    // into the pixel next to the control.
    p.fillRect(inner.adjusted(-2, -2, 2, 2), kInk);
    // Rivets at the corners.
    p.setPen(Qt::NoPen);
    for (QPoint c : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        p.setBrush(kInk);
        p.drawRect(QRect(c - QPoint(2, 2), QSize(5, 5)));
        p.setBrush(kGoldLight);
        p.drawRect(QRect(c - QPoint(1, 1), QSize(3, 3)));
    }
}

void face(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A dark edge, then a gold bead, then the enamel. The edge's inner pixel
    // stays dark so the button's dotted focus frame shows on it.
    const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(64, 12, 14));
    p.drawRoundedRect(f, 4, 4);
    const QRectF in = f.adjusted(2, 2, -2, -2);
    QLinearGradient rim(in.topLeft(), in.bottomLeft());
    rim.setColorAt(0, kGoldLight);
    rim.setColorAt(1, kGoldDark);
    QLinearGradient body(in.topLeft(), in.bottomLeft());
    body.setColorAt(0, QColor(176, 42, 40));
    body.setColorAt(0.5, QColor(132, 24, 26));
    body.setColorAt(1, QColor(88, 12, 18));
    p.setPen(QPen(QBrush(rim), 1));
    p.setBrush(body);
    p.drawRoundedRect(in, 2.5, 2.5);
    p.setPen(QPen(QColor(255, 170, 140, 90), 1));
    p.drawLine(QPointF(in.left() + 3, in.top() + 1.5), QPointF(in.right() - 3, in.top() + 1.5));

    p.restore();
}

} // namespace

QRect picRect(int id) {
    const layout::PxRect r = layout::controlPx(id);
    QRect out(r.x - layout::kPictureOffsetX, r.y - layout::kPictureOffsetY, r.w, r.h);
    // The combo takes its closed height instead of the table's; its frame, the captions below it
    // and the overlap check all build on that.
    if (id == 1007) {
        out.setHeight(kComboClosedHeight);
    }
    return out;
}

// The window's client area seen from the picture: with an offset of -10, client 0 is picture 10.
QRect visibleArea() {
    return {-layout::kPictureOffsetX, -layout::kPictureOffsetY, layout::kClientWidth,
            layout::kClientHeight};
}

// Middles of the gaps between Open and New and between Save and Exit, both at Open's height.
// right() is the last pixel inside: 99 and a neighbour at 120 leave 100 to 119, whose middle is
// 110 = 109.5 + 0.5.
std::vector<QPointF> torchPoints() {
    const QRect open = picRect(1022), fresh = picRect(1018);
    const QRect save = picRect(1009), exit = picRect(1);
    const double y = open.center().y() - 2;
    return {{(open.right() + fresh.left()) / 2.0 + 0.5, y},
            {(save.right() + exit.left()) / 2.0 + 0.5, y}};
}

// Fits between the frame under the available list and the window's bottom border, centred on
// kSunX; the width follows the height, so 50 high is 42 wide.
QRectF emblemBox() {
    const double top = picRect(1000).bottom() + kFrame + 5;
    const double bottom = visibleArea().bottom() - 6;
    const double h = bottom - top, w = h * 0.84;
    return {kSunX - w / 2, top, w, h};
}

void paintFrames(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect costs = picRect(1002), avail = picRect(1000);
    // Costs and bonuses share one moulding. It fills its inside with ink, so the strip between the
    // two has to be painted after it.
    frame(p, costs.united(avail));
    // The narrow strip between the costs and the bonuses they price.
    const QRect gap(costs.right() + 1, costs.top(), avail.left() - costs.right() - 1,
                    costs.height());
    // In a strip 6 wide, columns 1 and 2 end up gold, 3 and 4 dark gold, and 0 and 5 ink.
    p.fillRect(gap, kGold);
    p.fillRect(gap.adjusted(gap.width() / 2, 0, 0, 0), kGoldDark);
    p.fillRect(QRect(gap.left(), gap.top(), 1, gap.height()), kInk);
    p.fillRect(QRect(gap.right(), gap.top(), 1, gap.height()), kInk);
    for (int id : {1007, 1008, 1017, 1004, 1010}) {
        frame(p, picRect(id));
    }
    p.restore();
}

void paintWindowBorder(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect v = visibleArea();
    outline(p, v, kInk);
    outline(p, v.adjusted(1, 1, -1, -1), kGold);
    outline(p, v.adjusted(2, 2, -2, -2), kGoldDark);
    outline(p, v.adjusted(3, 3, -3, -3), kInk);
    p.restore();
}

void paintFaces(QPainter& p) {
    for (const Face& f : kFaces) {
        face(p, picRect(f.id));
    }
}

QStringList checkLayout() {
    QStringList problems;
    for (const Face& f : kFaces) {
        const layout::Control& c = layout::control(f.id);
        if (c.kind != layout::Kind::FaceButton || c.text != f.buttonText) {
            problems << QStringLiteral("control %1 is not the button \"%2\"")
                            .arg(f.id)
                            .arg(QString::fromLatin1(f.buttonText.data(),
                                                     qsizetype(f.buttonText.size())));
        }
        if (!visibleArea().contains(picRect(f.id))) {
            problems << QStringLiteral("face %1 is cut off").arg(QString::fromLatin1(f.face));
        }
    }
    return problems;
}

} // namespace art
