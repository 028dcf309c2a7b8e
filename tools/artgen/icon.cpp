// The program icon: a crimson heater shield with a gold rim and a gold
// tower. Small sizes are set pixel by pixel so they stay crisp; the large
// size and the emblem in the window's picture are painted with gradients.

#include "tools/artgen/art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <vector>

namespace art {

namespace {

const QColor kOutline(44, 22, 12);
const QColor kGold(244, 196, 80);
const QColor kGoldLight(255, 232, 150);
const QColor kGoldDark(176, 120, 36);
const QColor kCrimson(186, 34, 40);
const QColor kCrimsonDark(118, 18, 26);
const QColor kTower(255, 224, 128);
const QColor kTowerShade(206, 150, 52);
const QColor kDoor(58, 18, 14);

// The shield's outline in a unit box: flat top, straight sides for a little
// more than half the height, then two arcs meeting in the point.
QPainterPath shieldPath(const QRectF& b) {
    QPainterPath path;
    const double x0 = b.left(), x1 = b.right(), y0 = b.top(), y1 = b.bottom();
    const double xm = (x0 + x1) / 2;
    const double ys = y0 + b.height() * 0.56;
    path.moveTo(x0, y0);
    path.lineTo(x1, y0);
    path.lineTo(x1, ys);
    path.cubicTo(x1, ys + b.height() * 0.26, xm + b.width() * 0.18, y1 - b.height() * 0.06, xm, y1);
    path.cubicTo(xm - b.width() * 0.18, y1 - b.height() * 0.06, x0, ys + b.height() * 0.26, x0, ys);
    path.closeSubpath();
    return path;
}

// Pixel-grid shield: a mask sampled at pixel centres, then outline, rim and
// field found from the neighbours, so no edge is ever half a pixel wide.
class Grid {
public:
    explicit Grid(int size) : m_size(size), m_cells(std::size_t(size * size), 0) {}
    int size() const { return m_size; }
    bool in(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_size && y < m_size && at(x, y) != 0;
    }
    char& at(int x, int y) { return m_cells[std::size_t(y * m_size + x)]; }
    char at(int x, int y) const { return m_cells[std::size_t(y * m_size + x)]; }

private:
    int m_size;
    std::vector<char> m_cells;
};

// 'o' outline, 'g'/'G'/'d' rim (plain, lit, shaded), 'f'/'F' field.
Grid shieldGrid(int size, int rim) {
    Grid g(size);
    const QPainterPath path = shieldPath(QRectF(0, 0, size, size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (path.contains(QPointF(x + 0.5, y + 0.5))) {
                g.at(x, y) = 'f';
            }
        }
    }
    // Peel layers from the outside: first the outline, then the rim.
    auto peel = [&g](char from, char to) {
        std::vector<std::pair<int, int>> hits;
        for (int y = 0; y < g.size(); ++y) {
            for (int x = 0; x < g.size(); ++x) {
                if (g.at(x, y) != from) {
                    continue;
                }
                const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    const int nx = x + dx[k], ny = y + dy[k];
                    if (!g.in(nx, ny) || (g.at(nx, ny) != from && g.at(nx, ny) != 'f')) {
                        hits.emplace_back(x, y);
                        break;
                    }
                }
            }
        }
        for (auto [x, y] : hits) {
            g.at(x, y) = to;
        }
    };
    peel('f', 'o');
    for (int r = 0; r < rim; ++r) {
        peel('f', 'g');
    }
    // Light from above: the top of the rim shines, its right side is shaded.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (g.at(x, y) == 'g') {
                g.at(x, y) = y <= rim ? 'G' : (x >= size / 2 ? 'd' : 'g');
            } else if (g.at(x, y) == 'f' && size >= 32 && y > size * 2 / 3) {
                g.at(x, y) = 'F';
            }
        }
    }
    return g;
}

QImage gridIcon(int size) {
    Grid g = shieldGrid(size, size >= 32 ? 2 : 1);
    // The tower, in cells: left, width, top of the merlons, base.
    const int u = size / 16;
    // Centred, so the sizes between the multiples of 16 keep it in the middle.
    const int width = 6 * u, left = (size - width) / 2, top = (size - 8 * u) / 2,
              base = top + 8 * u;
    for (int y = top; y < base; ++y) {
        for (int x = left; x < left + width; ++x) {
            const int cx = (x - left) / u, cy = (y - top) / u;
            char c = cx == 5 ? 't' : 'T';
            if (cy == 0 && (cx == 1 || cx == 4)) {
                continue; // the gaps between the merlons
            }
            if (cy >= 5 && (cx == 2 || cx == 3)) {
                c = 'k'; // the door
            }
            const int sx = x - left, sy = y - top;
            if (u > 1 && (sx == 2 || sx == width - 3) && sy >= 2 * u + 1 && sy <= 2 * u + 3) {
                c = 'k'; // two arrow slits at the large size
            }
            if (g.at(x, y) == 'f' || g.at(x, y) == 'F') {
                g.at(x, y) = c;
            }
        }
    }
    if (u > 1) {
        // The merlons' shaded right edges and the door's arch.
        for (int y = top; y < base; ++y) {
            if (g.at(left + width - 1, y) == 'T') {
                g.at(left + width - 1, y) = 't';
            }
        }
        g.at(left + 2 * u, top + 5 * u) = 'T';
        g.at(left + 4 * u - 1, top + 5 * u) = 'T';
        // A band of masonry under the merlons.
        for (int x = left; x < left + width - 1; ++x) {
            if (g.at(x, top + 2 * u - 1) == 'T') {
                g.at(x, top + 2 * u - 1) = 't';
            }
        }
    }

    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QColor c;
            switch (g.at(x, y)) {
            case 'o':
                c = kOutline;
                break;
            case 'G':
                c = kGoldLight;
                break;
            case 'g':
                c = kGold;
                break;
            case 'd':
                c = kGoldDark;
                break;
            case 'f':
                c = kCrimson;
                break;
            case 'F':
                c = kCrimsonDark.lighter(125);
                break;
            case 'T':
                c = kTower;
                break;
            case 't':
                c = kTowerShade;
                break;
            case 'k':
                c = kDoor;
                break;
            default:
                continue;
            }
            img.setPixelColor(x, y, c);
        }
    }
    return img;
}

} // namespace

void paintShield(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const double s = box.width();
    const QPainterPath outer = shieldPath(box);
    const QPainterPath inner = shieldPath(box.adjusted(s * 0.09, s * 0.08, -s * 0.09, -s * 0.1));

    // Drop shadow, then the gold rim with its bevel.
    p.fillPath(outer.translated(s * 0.02, s * 0.03), QColor(0, 0, 0, 90));
    QLinearGradient rim(box.topLeft(), box.bottomRight());
    rim.setColorAt(0, kGoldLight);
    rim.setColorAt(0.45, kGold);
    rim.setColorAt(1, kGoldDark);
    p.fillPath(outer, rim);
    p.setPen(QPen(kOutline, std::max(1.0, s * 0.025)));
    p.drawPath(outer);

    // The field: crimson, lit from the top left, with a faint lozenge diaper.
    QRadialGradient field(box.left() + s * 0.35, box.top() + s * 0.3, s * 0.9);
    field.setColorAt(0, kCrimson.lighter(118));
    field.setColorAt(1, kCrimsonDark);
    p.fillPath(inner, field);
    p.save();
    p.setClipPath(inner);
    p.setPen(QPen(QColor(255, 210, 150, 26), std::max(1.0, s * 0.01)));
    const double step = s * 0.12;
    for (double d = -s; d < 2 * s; d += step) {
        p.drawLine(QPointF(box.left() + d, box.top()), QPointF(box.left() + d + s, box.bottom()));
        p.drawLine(QPointF(box.left() + d, box.bottom()), QPointF(box.left() + d + s, box.top()));
    }
    p.restore();
    p.setPen(QPen(kOutline.lighter(130), std::max(1.0, s * 0.015)));
    p.drawPath(inner);

    // The tower: body, three merlons, door and slits, light on the left.
    const double tl = box.left() + s * 0.32, tw = s * 0.36;
    const double tt = box.top() + s * 0.25, tb = box.top() + s * 0.76;
    const double mh = s * 0.08, mw = tw / 5;
    QPainterPath tower;
    tower.addRect(QRectF(tl, tt + mh, tw, tb - tt - mh));
    for (int i = 0; i < 3; ++i) {
        tower.addRect(QRectF(tl + i * 2 * mw, tt, mw, mh + 1));
    }
    tower = tower.simplified();
    QLinearGradient stone(QPointF(tl, 0), QPointF(tl + tw, 0));
    stone.setColorAt(0, kGoldLight);
    stone.setColorAt(0.6, kTower);
    stone.setColorAt(1, kTowerShade);
    p.fillPath(tower, stone);
    p.setPen(QPen(kOutline, std::max(1.0, s * 0.018)));
    p.drawPath(tower);
    p.setPen(QPen(QColor(150, 96, 30), std::max(1.0, s * 0.01)));
    for (int row = 1; row < 5; ++row) {
        const double y = tt + mh + row * (tb - tt - mh) / 5;
        p.drawLine(QPointF(tl + 1, y), QPointF(tl + tw - 1, y));
    }
    QPainterPath door;
    const double dw = tw * 0.34, dl = tl + (tw - dw) / 2, dt = tb - (tb - tt) * 0.34;
    door.moveTo(dl, tb);
    door.lineTo(dl, dt + dw / 2);
    door.arcTo(QRectF(dl, dt, dw, dw), 180, -180);
    door.lineTo(dl + dw, tb);
    door.closeSubpath();
    p.fillPath(door, kDoor);
    for (int i = 0; i < 2; ++i) {
        const double x = tl + tw * (0.27 + 0.46 * i) - s * 0.012;
        p.fillRect(QRectF(x, tt + mh + s * 0.07, s * 0.024, s * 0.09), kDoor);
    }
    // A pennant flying from the tower.
    const double px = tl + tw / 2;
    p.setPen(QPen(kOutline, std::max(1.0, s * 0.014)));
    p.drawLine(QPointF(px, tt), QPointF(px, tt - s * 0.14));
    QPainterPath flag;
    flag.moveTo(px, tt - s * 0.14);
    flag.cubicTo(px + s * 0.06, tt - s * 0.16, px + s * 0.1, tt - s * 0.1, px + s * 0.17,
                 tt - s * 0.11);
    flag.lineTo(px, tt - s * 0.07);
    flag.closeSubpath();
    p.fillPath(flag, kGoldLight);
    p.drawPath(flag);

    // A gleam across the upper left of the rim.
    QLinearGradient gleam(box.topLeft(), QPointF(box.left() + s * 0.4, box.top() + s * 0.4));
    gleam.setColorAt(0, QColor(255, 255, 255, 90));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(outer.subtracted(inner), gleam);
    p.restore();
}

QImage paintIcon(int size) {
    if (size <= 32) {
        return gridIcon(size);
    }
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const double m = size * 0.04;
    paintShield(p, QRectF(m + size * 0.04, m, size - 2 * m - size * 0.08, size - 2 * m));
    return img;
}

} // namespace art
