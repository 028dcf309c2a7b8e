#pragma once

// The painters of the artwork and their small helpers: a seeded random
// source and smooth noise whose output never depends on the platform's
// library, so the pictures come out the same on every run.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QRectF>
#include <QString>
#include <cmath>
#include <cstdint>

namespace art {

// splitmix64: tiny, fast and fully specified.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t m_state;
};

// Value noise in one dimension, smooth between integer lattice points.
inline double hash01(std::uint64_t seed, std::int64_t i) {
    Rng r(seed ^ (std::uint64_t(i) * 0xD1B54A32D192ED03ull));
    return r.unit();
}
inline double noise1(std::uint64_t seed, double x) {
    const double f = std::floor(x);
    const double t = x - f;
    const double s = t * t * (3 - 2 * t);
    const auto i = std::int64_t(f);
    return hash01(seed, i) * (1 - s) + hash01(seed, i + 1) * s;
}
// A few octaves of noise1, in [0, 1).
inline double fbm1(std::uint64_t seed, double x, int octaves = 4) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise1(seed + std::uint64_t(o) * 7919, x);
        norm += amp;
        x *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

inline QColor mix(const QColor& a, const QColor& b, double t) {
    const auto lerp = [t](int p, int q) {
        return int(std::lround(p + (q - p) * t));
    };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// The window's face, 480 x 306 layout pixels, with the button faces' plates
// but no text, painted with `scale` (1, 2 or 3) image pixels per layout pixel.
QImage paintBackground(int scale = 1);
// The program icon at one of its sizes; 16 and 32 are drawn on the pixel
// grid, larger sizes are painted smoothly.
QImage paintIcon(int size);
// Writes a Windows icon file of the given PNG files (size, path).
bool saveIco(const QList<QPair<int, QString>>& pngs, const QString& path);
// Whether the file at `path` is that icon file, byte for byte.
bool icoMatches(const QList<QPair<int, QString>>& pngs, const QString& path);
// The smooth shield of the icon, for use inside a larger picture.

void paintShield(QPainter& p, const QRectF& box);

} // namespace art
