#pragma once

// Measures on rendered pixels, for the tests of the window's look.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <cmath>

namespace civ::test {

// WCAG 2 relative luminance and contrast ratio.
inline double Luminance(QColor c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
inline double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most common colour in `area`: the background behind a text.
inline QColor Background(const QImage& img, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[img.pixel(x, y) | 0xff000000u];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// The colour in `area` that stands out most from `background`: the text's
// own where a glyph's stem covers whole pixels.
inline QColor StrongestInk(const QImage& img, const QRect& area, QColor background) {
    QColor best = background;
    double most = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = QColor::fromRgb(img.pixel(x, y));
            if (const double k = Contrast(c, background); k > most) {
                most = k;
                best = c;
            }
        }
    }
    return best;
}

// The bounding box of the pixels in `area` that differ visibly from
// `background`.
inline QRect InkBox(const QImage& img, const QRect& area, QColor background) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Contrast(QColor::fromRgb(img.pixel(x, y)), background) > 1.5) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

} // namespace civ::test
