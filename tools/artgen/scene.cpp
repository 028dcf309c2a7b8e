// The window's face: a dusk view from a fortress wall, a castle on the far
// hills against the setting sun, aircraft high above. The lower part is the
// wall itself, on which the lists hang in gold frames and the buttons are
// crimson plaques. Every position comes from the window's layout table.

#include "tools/artgen/art.h"
#include "tools/artgen/face.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <iterator>

namespace art {

namespace {

constexpr int kW = civ::layout::kPictureWidth;
constexpr int kH = civ::layout::kPictureHeight;
constexpr int kWallTop = 64; // the parapet; above it the view, below it stone
constexpr double kSunY = 44;

QColor skyAt(double y) {
    struct Stop {
        double y;
        QColor c;
    };
    static const Stop stops[] = {{0, QColor(16, 18, 46)},    {24, QColor(40, 30, 78)},
                                 {40, QColor(112, 52, 92)},  {52, QColor(206, 98, 64)},
                                 {62, QColor(250, 172, 92)}, {kH, QColor(250, 190, 110)}};
    for (std::size_t i = 1; i < std::size(stops); ++i) {
        if (y <= stops[i].y) {
            const double t = (y - stops[i - 1].y) / (stops[i].y - stops[i - 1].y);
            return mix(stops[i - 1].c, stops[i].c, std::clamp(t, 0.0, 1.0));
        }
    }
    return stops[std::size(stops) - 1].c;
}

// The picture's pixels per layout pixel: 1, 2 or 3.
int scaleOf(const QImage& img) {
    return int(img.devicePixelRatio());
}

void paintSky(QImage& img) {
    Rng rng(0x5EED0001);
    const double s = scaleOf(img);
    for (int y = 0; y < img.height(); ++y) {
        // Each row takes the colour at its centre, in layout pixels.
        const QColor c = skyAt((y + 0.5) / s - 0.5);
        for (int x = 0; x < img.width(); ++x) {
            img.setPixelColor(x, y, c);
        }
    }
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The sun's glow, wide and warm, then the disc behind the castle.
    const QPointF sun(kSunX, kSunY);
    QRadialGradient glow(sun, 150);
    glow.setColorAt(0, QColor(255, 214, 140, 200));
    glow.setColorAt(0.25, QColor(255, 150, 90, 90));
    glow.setColorAt(1, QColor(255, 120, 80, 0));
    p.fillRect(QRect(0, 0, kW, kWallTop + 4), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 180));
    p.drawEllipse(sun, 15, 15);
    p.setBrush(QColor(255, 250, 220));
    p.drawEllipse(sun, 11, 11);

    // Stars fade out towards the glow.
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, kW), y = rng.range(0, 34);
        const double fade = (1 - y / 34) * std::min(1.0, std::abs(x - kSunX) / 120);
        const int a = int(220 * fade * rng.range(0.3, 1.0));
        p.setBrush(QColor(255, 244, 220, a));
        const double r = rng.unit() < 0.1 ? 0.9 : 0.5;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // Long thin clouds, lit from below.
    for (int i = 0; i < 9; ++i) {
        const double y = rng.range(18, 46), x = rng.range(-40, kW);
        const double w = rng.range(60, 160), h = rng.range(2, 4);
        QLinearGradient cg(0, y - h, 0, y + h);
        cg.setColorAt(0, QColor(70, 40, 80, 150));
        cg.setColorAt(1, QColor(255, 150, 110, int(120 * (y - 10) / 36)));
        p.setBrush(cg);
        p.drawRoundedRect(QRectF(x, y - h, w, 2 * h), h, h);
    }
}

// A ridge line from noise, filled to the bottom; `hill` raises it under
// the castle.
QPainterPath ridge(std::uint64_t seed, double base, double amp, double scale, double hill = 0) {
    QPainterPath path;
    path.moveTo(0, kWallTop + 8);
    for (int x = 0; x <= kW; x += 2) {
        const double d = (x - kSunX) / 34;
        path.lineTo(x, base - amp * fbm1(seed, x / scale) - hill * std::exp(-d * d));
    }
    path.lineTo(kW, kWallTop + 8);
    path.closeSubpath();
    return path;
}

void paintCastle(QPainter& p, const QColor& c) {
    // A keep with two flanking towers and a curtain wall, on the hill top.
    const double cx = kSunX, base = 60;
    QPainterPath s;
    s.addRect(QRectF(cx - 26, base - 9, 52, 12)); // curtain wall
    s.addRect(QRectF(cx - 9, base - 25, 18, 28)); // keep
    s.addRect(QRectF(cx - 30, base - 17, 9, 20)); // left tower
    s.addRect(QRectF(cx + 21, base - 19, 9, 22)); // right tower
    for (int i = 0; i < 4; ++i) {                 // battlements
        s.addRect(QRectF(cx - 9 + i * 5, base - 28, 3, 4));
        s.addRect(QRectF(cx - 26 + i * 13, base - 12, 4, 3));
    }
    QPainterPath roofL, roofR;
    roofL.moveTo(cx - 31, base - 17);
    roofL.lineTo(cx - 25.5, base - 27);
    roofL.lineTo(cx - 20, base - 17);
    roofR.moveTo(cx + 20, base - 19);
    roofR.lineTo(cx + 25.5, base - 30);
    roofR.lineTo(cx + 31, base - 19);
    s.addPath(roofL);
    s.addPath(roofR);
    p.fillPath(s.simplified(), c);
    // Banners on poles above the keep and the right tower.
    p.setPen(QPen(c, 1));
    p.drawLine(QPointF(cx, base - 28), QPointF(cx, base - 38));
    p.drawLine(QPointF(cx + 25.5, base - 30), QPointF(cx + 25.5, base - 36));
    p.setPen(Qt::NoPen);
    QPainterPath flag;
    flag.moveTo(cx, base - 38);
    flag.cubicTo(cx + 4, base - 39, cx + 6, base - 35, cx + 10, base - 36);
    flag.lineTo(cx + 9, base - 32);
    flag.cubicTo(cx + 6, base - 31, cx + 4, base - 34, cx, base - 33);
    p.fillPath(flag, QColor(150, 30, 34));
    p.fillPath(flag.translated(25.5, 8).toReversed(), QColor(150, 30, 34));
    // Lit windows.
    p.setBrush(QColor(255, 200, 110));
    for (QPointF w : {QPointF(cx - 4, base - 19), QPointF(cx + 3, base - 19),
                      QPointF(cx - 26, base - 11), QPointF(cx + 25, base - 13)}) {
        p.drawRect(QRectF(w, QSizeF(1.2, 2.2)));
    }
}

void paintAircraft(QPainter& p) {
    // A formation high over the hills, contrails catching the last light.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF lead(262, 14);
    const QPointF offsets[] = {{0, 0}, {-10, 5}, {-10, -5}};
    for (QPointF o : offsets) {
        const QPointF at = lead + o;
        const QPointF end = at - QPointF(46, -5);
        QLinearGradient trail(at, end);
        trail.setColorAt(0, QColor(255, 210, 200, 170));
        trail.setColorAt(1, QColor(255, 210, 200, 0));
        p.setPen(QPen(QBrush(trail), 1.2));
        p.drawLine(at - QPointF(3, 0), end);
        QPainterPath jet;
        jet.moveTo(at + QPointF(4, 0));
        jet.lineTo(at + QPointF(-2, -3.5));
        jet.lineTo(at + QPointF(-1, 0));
        jet.lineTo(at + QPointF(-2, 3.5));
        jet.closeSubpath();
        p.fillPath(jet, QColor(30, 22, 44));
        p.fillRect(QRectF(at + QPointF(-4, -0.6), QSizeF(8, 1.2)), QColor(30, 22, 44));
    }
}

void paintView(QImage& img) {
    paintSky(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintAircraft(p);
    p.setPen(Qt::NoPen);
    p.fillPath(ridge(11, 58, 16, 40), QColor(150, 80, 110, 170));
    p.fillPath(ridge(23, 62, 10, 24), QColor(96, 48, 82));
    paintCastle(p, QColor(46, 24, 48));
    p.fillPath(ridge(37, 66, 6, 14, 6), QColor(46, 24, 46));
}

// Dark masonry: staggered courses, each stone shaded on its own, bevelled,
// with fine grain; warmer near the parapet where the sunset falls on it.
void paintWall(QImage& img) {
    constexpr int course = 10;
    const int s = scaleOf(img);
    // The stones, joints and bevels keep to layout pixels, so they are as
    // sharp at every scale; the grain is per picture pixel.
    for (int py = kWallTop * s; py < img.height(); ++py) {
        const int y = py / s;
        const int row = (y - kWallTop) / course;
        const int yin = (y - kWallTop) % course;
        const double shift = hash01(501, row) * 20;
        for (int px = 0; px < img.width(); ++px) {
            const int x = px / s;
            // Stones vary in width: walk the row's joints.
            double edge = -shift;
            int stone = 0;
            double width = 0;
            for (;;) {
                width = 18 + 12 * hash01(777 + std::uint64_t(row) * 131, stone);
                if (x < edge + width) {
                    break;
                }
                edge += width;
                ++stone;
            }
            const int xin = int(x - edge);
            const double tone = hash01(913 + std::uint64_t(row) * 997, stone);
            QColor c(58 + int(tone * 20), 46 + int(tone * 14), 50 + int(tone * 12));
            if (yin == course - 1 || xin == 0) {
                c = QColor(24, 18, 22); // mortar
            } else if (yin == 0 || xin == 1) {
                c = c.lighter(128);
            } else if (yin == course - 2 || xin == int(width) - 1) {
                c = c.darker(135);
            }
            const double grain = hash01(31337, std::int64_t(py) * img.width() + px) - 0.5;
            const double depth = double(y - kWallTop) / (kH - kWallTop);
            const double warm = std::max(0.0, 1 - depth * 3.5) * 0.35;
            QColor out = mix(c, QColor(210, 120, 70), warm);
            const int g = int(grain * 10);
            out.setRgb(std::clamp(out.red() + g, 0, 255), std::clamp(out.green() + g, 0, 255),
                       std::clamp(out.blue() + g, 0, 255));
            img.setPixelColor(px, py, mix(out, QColor(10, 6, 10), depth * 0.35));
        }
    }
    // The parapet's coping stone with its lit edge.
    QPainter p(&img);
    p.fillRect(QRect(0, kWallTop, kW, 3), QColor(120, 80, 70));
    p.fillRect(QRect(0, kWallTop, kW, 1), QColor(220, 150, 100));
    p.fillRect(QRect(0, kWallTop + 3, kW, 1), QColor(20, 14, 18));
}

void paintTorch(QPainter& p, QPointF at) {
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(at, 46);
    glow.setColorAt(0, QColor(255, 170, 80, 120));
    glow.setColorAt(0.4, QColor(255, 120, 50, 40));
    glow.setColorAt(1, QColor(255, 100, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, 46, 46);
    // Bracket and stick.
    p.setBrush(QColor(30, 22, 20));
    QPainterPath stick;
    stick.moveTo(at + QPointF(-2.5, 3));
    stick.lineTo(at + QPointF(2.5, 3));
    stick.lineTo(at + QPointF(1.2, 16));
    stick.lineTo(at + QPointF(-1.2, 16));
    stick.closeSubpath();
    p.drawPath(stick);
    p.drawRect(QRectF(at + QPointF(-4, 10), QSizeF(8, 2)));
    // The flame.
    QPainterPath flame;
    flame.moveTo(at + QPointF(0, -9));
    flame.cubicTo(at + QPointF(4, -3), at + QPointF(5, 2), at + QPointF(0, 3.5));
    flame.cubicTo(at + QPointF(-5, 2), at + QPointF(-3, -4), at + QPointF(0, -9));
    QRadialGradient fg(at + QPointF(0, 0), 8);
    fg.setColorAt(0, QColor(255, 250, 200));
    fg.setColorAt(0.5, QColor(255, 190, 70));
    fg.setColorAt(1, QColor(230, 90, 30));
    p.fillPath(flame, fg);
}

} // namespace

QImage paintBackground(int scale) {
    QImage img(kW * scale, kH * scale, QImage::Format_RGB32);
    // Painters on the image then work in layout pixels.
    img.setDevicePixelRatio(scale);
    paintView(img);
    paintWall(img);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (QPointF at : torchPoints()) {
        paintTorch(p, at);
    }
    paintFrames(p);
    paintShield(p, emblemBox());
    paintWindowBorder(p);
    paintFaces(p);
    return img;
}

} // namespace art
