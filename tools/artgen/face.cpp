/*
 * Paints the fixed parts of the window's picture: gold mouldings around the controls, the border,
 * the captions and the button faces. Rectangles come from the layout table, shifted by the
 * picture's offset, and are in layout pixels; the painter's device pixel ratio sets the scale,
 * also for shaping text. Captions and faces are filled outlines, not drawn text, so checkLayout
 * can measure the same caption paths that paintCaptions draws. It reports captions and faces that
 * no longer fit the layout, and paints nothing.
 */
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

// The painted face under each invisible button; the button "Ok" wears Exit.
struct Face {
    int id;
    // The layout table's own text for the control. It is not painted; checkLayout compares it to
    // catch an id that now means another control.
    std::string_view buttonText;
    const char* face;
};
constexpr Face kFaces[] = {{1005, ">>", ">>"},   {1006, "<<", "<<"},     {1022, "Open", "Open"},
                           {1018, "New", "New"}, {1009, "Save", "Save"}, {1, "Ok", "Exit"}};

QRect labelRect(std::string_view text) {
    for (const layout::Control& c : layout::kControls) {
        if (c.text == text) {
            const layout::PxRect r = layout::toPx(c.rect);
            return {r.x - layout::kPictureOffsetX, r.y - layout::kPictureOffsetY, r.w, r.h};
        }
    }
    return {};
}

// The rectangles that the window's own widgets paint over.
std::vector<QRect> shownControls() {
    std::vector<QRect> out;
    for (const layout::Control& c : layout::kControls) {
        if (c.visible && c.id != 0) {
            out.push_back(picRect(c.id));
        }
    }
    return out;
}

struct Caption {
    QString text; // lines separated by '\n'
    QFont font;
    QRect box;
    // False aligns the text to the box's left edge and adds a gold rule after it.
    bool centred = true;
};

std::vector<Caption> captions(const Fonts& f) {
    const QFont big = pixelFont(f.serifBold, 14);
    const QFont small = pixelFont(f.serifBold, 11);
    const QFont narrow = pixelFont(f.serifCondensedBold, 11);
    const QFont medium = pixelFont(f.serifCondensedBold, 12);
    const QRect combo = picRect(1007), edit = picRect(1008);
    const QRect costs = picRect(1002), avail = picRect(1000), chosen = picRect(1017);
    // Four pixels down, just inside the four lines of paintWindowBorder.
    const int top = visibleArea().top() + 4;
    // Between a control's frame above and the lists' frames below.
    const auto band = [](const QRect& over, int above, int left, int width) {
        // If kFrame were 5, a control ending before row 100 and a list starting at 130 would give
        // a box from 105 that is 20 high, clear of both frames.
        return QRect(left, above + kFrame, width, over.top() - kFrame - above - kFrame);
    };
    const QRect points = labelRect("Points Remaining");
    const QRect increment = labelRect("Cost Increment");
    return {
        {QStringLiteral("Category"), big,
         QRect(combo.x() + 2, top, combo.width() - 2, combo.y() - kFrame - top), false},
        {QStringLiteral("Civilization Name"), big,
         QRect(edit.x() + 2, top, edit.width() - 2, edit.y() - kFrame - top), false},
        {QStringLiteral("Pts"), narrow,
         band(costs, combo.bottom() + 1, costs.x() - 2, costs.width() + 4)},
        {QStringLiteral("Available Attributes"), small,
         band(avail, combo.bottom() + 1, avail.x(), avail.width())},
        {QStringLiteral("Selected Attributes"), small,
         band(chosen, edit.bottom() + 1, chosen.x(), chosen.width())},
        {QStringLiteral("Points"), big, points.adjusted(-4, 0, 4, -kFrame)},
        {QStringLiteral("Cost\nIncrement"), medium, increment.adjusted(-6, 0, 6, -kFrame)},
    };
}

// The caption's outline path, lines stacked and the ink centred in its box.
QPainterPath captionPath(const Caption& c, int scale) {
    const QStringList lines = c.text.split(QLatin1Char('\n'));
    const double step = std::round(capHeight(c.font, scale) * 1.6);
    QPainterPath path;
    double baseline = 0;
    for (const QString& line : lines) {
        const double w = textAdvance(c.font, line, scale);
        // center() works on whole pixels: a box at 10 that is 21 wide gives 20, while its middle
        // is 20.5. Text 11 wide then starts at 15.
        const double x = c.centred ? std::round(c.box.center().x() + 0.5 - w / 2) : c.box.x();
        path.addPath(textPath(QPointF(x, baseline), c.font, line, scale));
        baseline += step;
    }
    const QRectF ink = path.boundingRect();
    // The ink's top is negative, as glyphs stand above the baseline at 0. Ink from -10 to 0 in a
    // box at 10, 20 high, moves by 10 + 5 + 10 = 25 and fills 15 to 25.
    return path.translated(
        0, std::round(c.box.top() + (c.box.height() - ink.height()) / 2 - ink.top()));
}

QRectF inkBounds(const QPainterPath& path) {
    return path.boundingRect().adjusted(-2, -2, 3, 3);
}

// Picture pixels per layout pixel of what `p` paints on.
int scaleOf(const QPainter& p) {
    return int(p.device()->devicePixelRatio());
}

void drawCaption(QPainter& p, const Caption& c) {
    const QPainterPath path = captionPath(c, scaleOf(p));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Back to front: shadow, ink contour, gold. The fill comes last because it covers the inner
    // half of the contour's stroke, which would otherwise thin the letters.
    p.setPen(QPen(QColor(0, 0, 0, 110), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(1, 1.2));
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    const QRectF b = path.boundingRect();
    QLinearGradient fill(0, b.top(), 0, b.bottom());
    fill.setColorAt(0, QColor(255, 246, 200));
    fill.setColorAt(0.55, kGoldLight);
    fill.setColorAt(1, kGold);
    p.fillPath(path, fill);

    // The big captions get a gold rule to the box's far edge.
    if (!c.centred) {
        const double y = std::round(b.center().y()) + 0.5;
        const auto rule = [&p, y](double from, double to) {
            QLinearGradient g(from, 0, to, 0);
            g.setColorAt(0, QColor(255, 220, 140, 230));
            g.setColorAt(1, QColor(255, 220, 140, 40));
            p.setPen(QPen(kInk, 3));
            p.drawLine(QPointF(from, y), QPointF(to, y));
            p.setPen(QPen(QBrush(g), 1));
            p.drawLine(QPointF(from, y), QPointF(to, y));
            QPainterPath d;
            d.moveTo(from - 3, y);
            d.lineTo(from, y - 3);
            d.lineTo(from + 3, y);
            d.lineTo(from, y + 3);
            d.closeSubpath();
            p.setPen(QPen(kInk, 1));
            p.setBrush(kGoldLight);
            p.drawPath(d);
        };
        // The diamond reaches 3 back from the start, which leaves about 6 between the glyphs and
        // the ornament.
        rule(b.right() + 9, c.box.right() - 4);
    }
    p.restore();
}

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

void face(QPainter& p, const QRect& r, const QString& text, const QFont& font) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A dark edge, then a gold bead, then the enamel. The edge's inner pixel
    // stays dark so the button's dotted focus frame shows on it.
    const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(64, 12, 14));
    p.drawRoundedRect(f, 4, 4);
    // For a button at 0 the edge fills 0 to 1 and the rim, centred on 2.5, fills 2 to 3; the dark
    // enamel stays visible between them.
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

    const int scale = scaleOf(p);
    const double w = textAdvance(font, text, scale);
    const double cap = capHeight(font, scale);
    // Centred by cap height, not by ink, so the tail of the "p" in Open does not lift its
    // baseline. A height of 25 and caps of 9 put the baseline 17 down, with 8 free above and
    // below.
    const QPointF base(std::round(r.x() + (r.width() - w) / 2),
                       std::round(r.y() + (r.height() + cap) / 2));
    const QPainterPath path = textPath(base, font, text, scale);
    p.setPen(QPen(QColor(30, 4, 4), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(0, 0.8));
    QLinearGradient ink(0, base.y() - cap, 0, base.y());
    ink.setColorAt(0, QColor(255, 246, 210));
    ink.setColorAt(1, kGold);
    p.fillPath(path, ink);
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

void paintFaces(QPainter& p, const Fonts& fonts) {
    const QFont font = pixelFont(fonts.serifBold, 13);
    for (const Face& f : kFaces) {
        face(p, picRect(f.id), QString::fromLatin1(f.face), font);
    }
}

void paintCaptions(QPainter& p, const Fonts& fonts) {
    for (const Caption& c : captions(fonts)) {
        drawCaption(p, c);
    }
}

// Returns one message for each problem; an empty list means that everything fits.
QStringList checkLayout(const Fonts& fonts) {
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
    for (const Caption& c : captions(fonts)) {
        const QRectF ink = inkBounds(captionPath(c, 1));
        if (!QRectF(visibleArea()).contains(ink)) {
            problems << QStringLiteral("caption \"%1\" is cut off").arg(c.text);
        }
        for (const QRect& r : shownControls()) {
            // Shared edges do not count as overlap. A caption across two controls is reported
            // twice, once for each.
            if (ink.intersects(QRectF(r))) {
                problems << QStringLiteral("caption \"%1\" lies under a control (%2,%3 %4x%5)")
                                .arg(c.text)
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height());
            }
        }
    }
    return problems;
}

} // namespace art
