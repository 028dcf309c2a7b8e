#pragma once

// The window's painted captions kept between starts: painting them takes a
// thread, the serif and its outlines at every start, though they come out
// the same for the same texts, screen ratio and program. A start that finds
// them reads one small file instead. Only texts wholly in the program's own
// serif are kept: those falling back to a system font (Chinese) could change
// with the system's fonts.

#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace civ {

inline constexpr int kCachedCaptionCount = 13;

// A caption painted at a ratio, where it lies in device pixels.
struct CaptionSprite {
    QPoint at;
    QImage image; // ARGB32 premultiplied
};

struct CachedCaptions {
    std::vector<CaptionSprite> sprites;
    // Per caption, whether it was cut short (its tooltip shows it whole).
    std::array<bool, kCachedCaptionCount> elided{};
};

// The file that keeps these texts painted at `ratio` for this program, in
// the user's cache folder; empty when they are not kept.
QString CaptionCachePath(const std::array<QString, kCachedCaptionCount>& texts, qreal ratio);

// What the file holds, if it is whole and fits a window of `deviceSize`
// pixels; nothing for a file missing, damaged or from elsewhere.
std::optional<CachedCaptions> ReadCaptionCache(const QString& path, QSize deviceSize);

// Replaces the file whole, or leaves it as it was.
bool WriteCaptionCache(const QString& path, const CachedCaptions& captions);

} // namespace civ
