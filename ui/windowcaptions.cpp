#include "ui/windowcaptions.h"

#include "ui/dialoglayout.h"
#include "widgets/pictureface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QResource>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace civ {

namespace {

// The picture's colours and its frames' width (tools/artgen paints them).
const QColor kInk(22, 12, 8);
const QColor kGoldLight(255, 230, 150);
const QColor kGold(226, 172, 72);
constexpr int kFrame = 4;

struct Entry {
    Caption caption;
    const char* key;
    const char* english;
};
constexpr Entry kEntries[] = {
    {Caption::Category, "category", QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Category")},
    {Caption::CivilizationName, "civilizationName",
     QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Civilization Name")},
    {Caption::Pts, "pts", QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Pts")},
    {Caption::AvailableAttributes, "availableAttributes",
     QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Available Attributes")},
    {Caption::SelectedAttributes, "selectedAttributes",
     QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Selected Attributes")},
    {Caption::Points, "points", QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Points")},
    {Caption::CostIncrement, "costIncrement",
     QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Cost\nIncrement")},
    {Caption::AddFace, "face.add", ">>"},
    {Caption::RemoveFace, "face.remove", "<<"},
    {Caption::OpenFace, "face.open", QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Open")},
    {Caption::NewFace, "face.new", QT_TRANSLATE_NOOP("civ::CWindowCaptions", "New")},
    {Caption::SaveFace, "face.save", QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Save")},
    {Caption::ExitFace, "face.exit", QT_TRANSLATE_NOOP("civ::CWindowCaptions", "Exit")},
};
static_assert(std::size(kEntries) == kCaptionCount);

const Entry& EntryOf(Caption caption) {
    return kEntries[int(caption)];
}

// A control's rectangle in picture pixels (the drop-down closed), as the
// art generator has it.
QRect PicRect(int id) {
    const layout::PxRect r = layout::controlPx(id);
    QRect out(r.x - layout::kPictureOffsetX, r.y - layout::kPictureOffsetY, r.w, r.h);
    if (id == 1007) {
        out.setHeight(layout::kComboClosedHeight);
    }
    return out;
}

QRect LabelRect(std::string_view text) {
    for (const layout::Control& c : layout::kControls) {
        if (c.text == text) {
            const layout::PxRect r = layout::toPx(c.rect);
            return {r.x - layout::kPictureOffsetX, r.y - layout::kPictureOffsetY, r.w, r.h};
        }
    }
    return {};
}

int FaceId(Caption caption) {
    switch (caption) {
    case Caption::AddFace:
        return 1005;
    case Caption::RemoveFace:
        return 1006;
    case Caption::OpenFace:
        return 1022;
    case Caption::NewFace:
        return 1018;
    case Caption::SaveFace:
        return 1009;
    case Caption::ExitFace:
        return 1;
    default:
        return -1;
    }
}

QFont PixelFont(bool condensed, int pixelSize) {
    QFont f;
    f.setFamilies(CaptionFamilies(condensed));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A caption's place in picture pixels, whole pixels as the painting's.
struct PicPlace {
    QRect box;
    QFont font;
    int maxLines = 1;
    bool ruled = false;
    bool face = false;
};

PicPlace PicPlaceOf(Caption caption) {
    if (const int id = FaceId(caption); id >= 0) {
        return {PicRect(id), PixelFont(false, 13), 1, false, true};
    }
    const QRect combo = PicRect(1007), edit = PicRect(1008);
    const QRect costs = PicRect(1002), avail = PicRect(1000), chosen = PicRect(1017);
    const int top = -layout::kPictureOffsetY + 4;
    // Between a control's frame above and the lists' frames below.
    const auto band = [](const QRect& over, int above, int left, int width) {
        return QRect(left, above + kFrame, width, over.top() - kFrame - above - kFrame);
    };
    switch (caption) {
    case Caption::Category:
        return {QRect(combo.x() + 2, top, combo.width() - 2, combo.y() - kFrame - top),
                PixelFont(false, 14), 1, true};
    case Caption::CivilizationName:
        return {QRect(edit.x() + 2, top, edit.width() - 2, edit.y() - kFrame - top),
                PixelFont(false, 14), 1, true};
    case Caption::Pts:
        return {band(costs, combo.bottom() + 1, costs.x() - 2, costs.width() + 4),
                PixelFont(true, 11)};
    case Caption::AvailableAttributes:
        return {band(avail, combo.bottom() + 1, avail.x(), avail.width()), PixelFont(false, 11)};
    case Caption::SelectedAttributes:
        return {band(chosen, edit.bottom() + 1, chosen.x(), chosen.width()), PixelFont(false, 11)};
    case Caption::Points:
        return {LabelRect("Points Remaining").adjusted(-4, 0, 4, -kFrame), PixelFont(false, 14)};
    case Caption::CostIncrement:
        return {LabelRect("Cost Increment").adjusted(-6, 0, 6, -kFrame), PixelFont(true, 12), 2};
    default:
        return {};
    }
}

// Room a line may take: a ruled caption leaves room for its rule, a face
// for its rim.
qreal MaxWidth(const PicPlace& place) {
    if (place.ruled) {
        return place.box.width() - 26;
    }
    return place.face ? place.box.width() - 8 : place.box.width();
}

// The glyphs are shaped at the size they are shown (the next whole scale
// up from the device's ratio), not magnified from 1x, and mapped back to
// layout pixels.
int ShapingScale(const QPainter& p) {
    return std::max(1, int(std::ceil(p.device()->devicePixelRatioF() - 1e-6)));
}

QFont AtScale(const QFont& font, int scale) {
    QFont f = font;
    f.setPixelSize(font.pixelSize() * scale);
    return f;
}

QPainterPath TextPath(QPointF baseline, const QFont& font, const QString& text, int scale) {
    QPainterPath path;
    path.addText(baseline * scale, AtScale(font, scale), text);
    return scale == 1 ? path : QTransform::fromScale(1.0 / scale, 1.0 / scale).map(path);
}

double TextAdvance(const QFont& font, const QString& text, int scale) {
    return QFontMetricsF(AtScale(font, scale)).horizontalAdvance(text) / scale;
}

double CapHeight(const QFont& font, int scale) {
    return QFontMetricsF(AtScale(font, scale)).capHeight() / scale;
}

// The caption's outline, lines stacked and the ink centred in its box.
QPainterPath CaptionPath(const PicPlace& place, const FittedText& text, int scale) {
    const double step = std::round(CapHeight(text.font, scale) * 1.6);
    QPainterPath path;
    double baseline = 0;
    for (const QString& line : text.lines) {
        const double w = TextAdvance(text.font, line, scale);
        const double x =
            place.ruled ? place.box.x() : std::round(place.box.center().x() + 0.5 - w / 2);
        path.addPath(TextPath(QPointF(x, baseline), text.font, line, scale));
        baseline += step;
    }
    const QRectF ink = path.boundingRect();
    return path.translated(
        0, std::round(place.box.top() + (place.box.height() - ink.height()) / 2 - ink.top()));
}

// How a text is set off from the picture: a shadow (or a dark rim) of the
// outline widened by `width` layout pixels and moved by `offset`, the ink
// around it, and the fill's vertical gradient between `top` and `bottom`.
struct Outline {
    QColor color;
    double width;
    QPointF offset;
};
struct TextLook {
    Outline under; // painted first
    Outline ink;   // width 0: none
    QGradientStops fill;
    double top, bottom; // the fill gradient's span, in layout pixels
};

// The coverage (0..255) of `path` in device pixels, `origin` at (0, 0).
QImage Coverage(const QPainterPath& path, QPoint origin, QSize size) {
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-origin);
    p.fillPath(path, Qt::black);
    return mask;
}

// The coverage widened by `radius` device pixels, as a pen of twice that
// width along the outline would add to it: each pixel takes the best of its
// neighbours' coverage less their distance. Strokes of a text's outline are
// costly to fill with its many curves; this costs a few taps a pixel.
QImage Widened(const QImage& mask, double radius) {
    const int reach = int(std::ceil(radius + 1));
    const qsizetype stride = mask.bytesPerLine();
    struct Tap {
        qsizetype at; // from the pixel, in bytes
        int less;     // the distance less the radius, in 1/255ths
    };
    std::vector<Tap> taps;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double d = std::hypot(dx, dy);
            if (d <= radius + 1) {
                taps.push_back({dy * stride + dx, int(std::lround((d - radius) * 255))});
            }
        }
    }
    const int w = mask.width(), h = mask.height();
    QImage out(w, h, QImage::Format_Alpha8);
    out.fill(0);
    // The mask's margin is wider than the reach: no tap falls outside. A
    // row is taken tap by tap, so that the compiler can do many pixels a step.
    const uchar* bits = mask.constBits();
    std::vector<int> best(std::size_t(std::max(0, w - 2 * reach)));
    for (int y = reach; y < h - reach; ++y) {
        std::fill(best.begin(), best.end(), 0);
        const uchar* at = bits + y * stride + reach;
        for (const Tap& t : taps) {
            const uchar* from = at + t.at;
            const int less = t.less;
            int* b = best.data();
            for (int x = 0, n = int(best.size()); x < n; ++x) {
                // No coverage is no edge to measure from.
                const int c = from[x];
                b[x] = std::max(b[x], c != 0 ? c - less : 0);
            }
        }
        uchar* line = out.scanLine(y) + reach;
        for (std::size_t x = 0; x < best.size(); ++x) {
            line[x] = uchar(std::min(best[x], 255));
        }
    }
    return out;
}

// `color` through the coverage `alpha`, premultiplied.
QImage Tinted(const QImage& alpha, const QColor& color) {
    QImage out(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgba = color.rgba();
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* a = alpha.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            const int k = a[x] * qAlpha(rgba) / 255;
            line[x] = qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), k));
        }
    }
    return out;
}

// Paints `path` (layout pixels) in `look`, every layer made at the device's
// own pixels, so the text is sharp at any ratio.
void PaintText(QPainter& p, const QPainterPath& path, const TextLook& look) {
    if (path.isEmpty()) {
        return;
    }
    const QTransform toDevice = p.deviceTransform();
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const QPainterPath onDevice = toDevice.map(path);
    const double spread = std::max(look.under.width / 2 + std::max(std::abs(look.under.offset.x()),
                                                                   std::abs(look.under.offset.y())),
                                   look.ink.width / 2) *
                              scale +
                          3;
    const QRect box =
        onDevice.boundingRect().adjusted(-spread, -spread, spread, spread).toAlignedRect();
    const QImage mask = Coverage(onDevice, box.topLeft(), box.size());

    p.save();
    // Drawn in device pixels from here.
    p.resetTransform();
    p.setWorldTransform(p.deviceTransform().inverted());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto layer = [&](const Outline& o) {
        if (o.width > 0 && o.color.alpha() > 0) {
            p.drawImage(QPointF(box.topLeft()) + o.offset * scale,
                        Tinted(Widened(mask, o.width / 2 * scale), o.color));
        }
    };
    layer(look.under);
    layer(look.ink);

    QImage fill(box.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter f(&fill);
        const double top = toDevice.map(QPointF(0, look.top)).y() - box.top();
        const double bottom = toDevice.map(QPointF(0, look.bottom)).y() - box.top();
        QLinearGradient gradient(0, top, 0, bottom);
        gradient.setStops(look.fill);
        f.fillRect(fill.rect(), gradient);
    }
    for (int y = 0; y < fill.height(); ++y) {
        const uchar* a = mask.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(fill.scanLine(y));
        for (int x = 0; x < fill.width(); ++x) {
            const QRgb c = line[x];
            line[x] =
                qRgba(qRed(c) * a[x] / 255, qGreen(c) * a[x] / 255, qBlue(c) * a[x] / 255, a[x]);
        }
    }
    p.drawImage(box.topLeft(), fill);
    p.restore();
}

void DrawCaption(QPainter& p, const PicPlace& place, const FittedText& text) {
    const QPainterPath path = CaptionPath(place, text, ShapingScale(p));
    const QRectF b = path.boundingRect();
    PaintText(p, path,
              {{QColor(0, 0, 0, 110), 3.2, QPointF(1, 1.2)},
               {kInk, 2.6, QPointF()},
               {{0, QColor(255, 246, 200)}, {0.55, kGoldLight}, {1, kGold}},
               b.top(),
               b.bottom()});

    // The big captions' gold rule, from the text's end to the box's edge.
    if (place.ruled && !path.isEmpty()) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const double y = std::round(b.center().y()) + 0.5;
        const double from = b.right() + 9, to = place.box.right() - 4;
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
        p.restore();
    }
}

void DrawFaceText(QPainter& p, const QRect& r, const FittedText& text) {
    const QString line = text.lines.value(0);
    const int scale = ShapingScale(p);
    const double w = TextAdvance(text.font, line, scale);
    const double cap = CapHeight(text.font, scale);
    const QPointF base(std::round(r.x() + (r.width() - w) / 2),
                       std::round(r.y() + (r.height() + cap) / 2));
    // A dark rim moved down a little, then the gold.
    PaintText(p, TextPath(base, text.font, line, scale),
              {{QColor(30, 4, 4), 2.2, QPointF(0, 0.8)},
               {QColor(), 0, QPointF()},
               {{0, QColor(255, 246, 210)}, {1, kGold}},
               base.y() - cap,
               base.y()});
}

QString OneLine(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

const char* CaptionKey(Caption caption) {
    return EntryOf(caption).key;
}

QString EnglishCaptionText(Caption caption) {
    return QString::fromLatin1(EntryOf(caption).english);
}

QString CaptionText(Caption caption) {
    const char* english = EntryOf(caption).english;
    // The arrows are no words.
    if (caption == Caption::AddFace || caption == Caption::RemoveFace) {
        return QString::fromLatin1(english);
    }
    return QCoreApplication::translate("civ::CWindowCaptions", english);
}

QStringList CaptionFamilies(bool condensed) {
    // Carried in the program, so the captions look the same on every
    // system; loaded once, on the first caption's measure.
    static const bool loaded = [] {
        for (const char* file :
             {":/fonts/DejaVuSerif-Bold.ttf", ":/fonts/DejaVuSerifCondensed-Bold.ttf"}) {
            // Read where the program holds them, without a copy.
            const QResource font(QString::fromLatin1(file));
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
        }
        return true;
    }();
    (void)loaded;
    // For the scripts DejaVu lacks: a CJK font of the system, in the order
    // Debian's, Windows' newer and older ones.
    QStringList families{condensed ? QStringLiteral("DejaVu Serif Condensed")
                                   : QStringLiteral("DejaVu Serif")};
    families << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC")
             << QStringLiteral("Microsoft YaHei") << QStringLiteral("SimSun");
    return families;
}

int FloorPixelSize(const QFont& font) {
    return std::max(9, int(std::lround(font.pixelSize() * 0.8)));
}

FittedText FitText(const QFont& font, const QString& text, qreal width, int maxLines,
                   int floorPixelSize) {
    QStringList lines = text.split(QLatin1Char('\n'));
    while (lines.size() > std::max(1, maxLines)) {
        const QString last = lines.takeLast();
        lines.last() += QLatin1Char(' ') + last;
    }
    FittedText fitted{font, lines, false};
    const auto widest = [&lines](const QFont& f) {
        const QFontMetricsF metrics(f);
        qreal most = 0;
        for (const QString& line : lines) {
            most = std::max(most, metrics.horizontalAdvance(line));
        }
        return most;
    };
    for (int size = font.pixelSize(); size >= floorPixelSize; --size) {
        fitted.font.setPixelSize(size);
        if (widest(fitted.font) <= width) {
            return fitted;
        }
    }
    fitted.font.setPixelSize(std::min(font.pixelSize(), floorPixelSize));
    const QFontMetricsF metrics(fitted.font);
    for (QString& line : fitted.lines) {
        if (metrics.horizontalAdvance(line) > width) {
            line = metrics.elidedText(line, Qt::ElideRight, width);
            fitted.elided = true;
        }
    }
    return fitted;
}

FittedText FitCaption(Caption caption, const QString& text) {
    const PicPlace place = PicPlaceOf(caption);
    const FittedText fitted =
        FitText(place.font, text, MaxWidth(place), place.maxLines, FloorPixelSize(place.font));
    if (!fitted.elided || place.font.families() == CaptionFamilies(true)) {
        return fitted;
    }
    // The same serif's condensed cut before anything is cut short.
    QFont condensed = place.font;
    condensed.setFamilies(CaptionFamilies(true));
    const FittedText narrow =
        FitText(condensed, text, MaxWidth(place), place.maxLines, FloorPixelSize(place.font));
    return narrow.elided ? fitted : narrow;
}

CaptionPlace PlaceOf(Caption caption) {
    const PicPlace p = PicPlaceOf(caption);
    return {QRectF(p.box).translated(layout::kPictureOffsetX, layout::kPictureOffsetY),
            p.font,
            MaxWidth(p),
            p.maxLines,
            p.ruled,
            p.face};
}

namespace {

// The faces first, as the picture was painted.
constexpr std::array<Caption, kCaptionCount> kPaintOrder{Caption::AddFace,
                                                         Caption::RemoveFace,
                                                         Caption::OpenFace,
                                                         Caption::NewFace,
                                                         Caption::SaveFace,
                                                         Caption::ExitFace,
                                                         Caption::Category,
                                                         Caption::CivilizationName,
                                                         Caption::Pts,
                                                         Caption::AvailableAttributes,
                                                         Caption::SelectedAttributes,
                                                         Caption::Points,
                                                         Caption::CostIncrement};

// The smallest rectangle holding every pixel that is not clear.
QRect InkRect(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && line[first] == 0) {
            ++first;
        }
        if (first == image.width()) {
            continue;
        }
        int last = image.width() - 1;
        while (line[last] == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

std::vector<CWindowCaptions::Sprite>
CWindowCaptions::PaintSprites(const std::array<FittedText, kCaptionCount>& fitted, qreal ratio) {
    // Each caption on its own small image, cut to its ink: the window's
    // paint puts them over the picture as they are, which is what one clear
    // layer of them all over the picture gives, for a fraction of its memory.
    const QRect client(0, 0, qRound(layout::kClientWidth * ratio),
                       qRound(layout::kClientHeight * ratio));
    std::vector<Sprite> sprites;
    for (Caption c : kPaintOrder) {
        const PicPlace place = PicPlaceOf(c);
        // The place and room for the shadow and the rim around its text, in
        // the client area's pixels, at a multiple of 4 so that every ratio in
        // quarters maps it to whole device pixels.
        const QRect room = place.box.translated(layout::kPictureOffsetX, layout::kPictureOffsetY)
                               .adjusted(-8, -8, 8, 8);
        const int left = room.left() & ~3, top = room.top() & ~3;
        const QRect on =
            QRectF(QPointF(left, top) * ratio, QPointF(room.right() + 1, room.bottom() + 1) * ratio)
                .toAlignedRect() &
            client;
        if (on.isEmpty()) {
            continue;
        }
        QImage image(on.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            painter.translate(QPointF(-on.topLeft()) / ratio +
                              QPointF(layout::kPictureOffsetX, layout::kPictureOffsetY));
            if (place.face) {
                DrawFaceText(painter, place.box, fitted[std::size_t(c)]);
            } else {
                DrawCaption(painter, place, fitted[std::size_t(c)]);
            }
        }
        if (const QRect ink = InkRect(image); !ink.isEmpty()) {
            QImage part = image.copy(ink);
            part.setDevicePixelRatio(1);
            sprites.push_back({on.topLeft() + ink.topLeft(), std::move(part)});
        }
    }
    return sprites;
}

CWindowCaptions::CWindowCaptions(CPictureFace* face)
    : QObject(face), m_face(face), m_texts(&CaptionText) {
    static_assert(kCaptionCount == kCachedCaptionCount);
    Retranslate();
    face->SetOverlay([this](QPainter& painter) { Paint(painter); });
    // The picture takes no mouse input: its window gets the tooltip events.
    face->installEventFilter(this);
    if (QWidget* window = face->parentWidget()) {
        window->installEventFilter(this);
    }
}

CWindowCaptions::~CWindowCaptions() {
    if (m_pending.valid()) {
        m_pending.wait();
    }
}

void CWindowCaptions::SetTexts(std::function<QString(Caption)> texts) {
    m_texts = std::move(texts);
    Retranslate();
}

void CWindowCaptions::Retranslate() {
    std::array<QString, kCaptionCount> whole;
    for (Caption c : kAllCaptions) {
        whole[std::size_t(c)] = m_texts(c);
    }
    if (m_pending.valid()) {
        m_pending.wait();
    }
    // Fitted and painted beside the rest of the window's work (its widgets
    // being made, at start-up), for the screen it will most likely show on;
    // the first paint takes the result.
    const qreal ratio = m_face->devicePixelRatioF();
    const QString keepAt = CaptionCachePath(whole, ratio);
    const QSize device(qRound(layout::kClientWidth * ratio), qRound(layout::kClientHeight * ratio));
    if (std::optional<CachedCaptions> kept = ReadCaptionCache(keepAt, device)) {
        Layer layer;
        layer.whole = whole;
        for (Caption c : kAllCaptions) {
            layer.fitted[std::size_t(c)].elided = kept->elided[std::size_t(c)];
        }
        layer.fittedWhole = false;
        layer.sprites = std::move(kept->sprites);
        layer.ratio = ratio;
        m_layer = std::move(layer);
        m_pending = {};
        m_face->RepaintOverlay();
        return;
    }
    // The fonts are added here, the glyphs then shaped on the worker.
    CaptionFamilies(false);
    auto promise = std::make_shared<std::promise<Layer>>();
    m_pending = promise->get_future();
    // On a thread of Qt's own pool: the raster engine spreads a large fill
    // over that pool's threads unless it is painting on one of them, and
    // here the handing out costs more than it saves.
    QThreadPool::globalInstance()->start([promise, whole = std::move(whole), ratio, keepAt] {
        try {
            Layer layer;
            layer.whole = whole;
            for (Caption c : kAllCaptions) {
                layer.fitted[std::size_t(c)] = FitCaption(c, whole[std::size_t(c)]);
            }
            layer.sprites = PaintSprites(layer.fitted, ratio);
            layer.ratio = ratio;
            layer.keepAt = keepAt;
            promise->set_value(std::move(layer));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    m_face->RepaintOverlay();
}

const CWindowCaptions::Layer& CWindowCaptions::Ready() const {
    if (m_pending.valid()) {
        m_layer = m_pending.get();
        if (!m_layer.keepAt.isEmpty()) {
            CachedCaptions kept;
            kept.sprites = m_layer.sprites;
            for (Caption c : kAllCaptions) {
                kept.elided[std::size_t(c)] = m_layer.fitted[std::size_t(c)].elided;
            }
            // Written on this thread once the frame that takes them is out:
            // a pool thread still writing as the program ends can keep it
            // from ending under Wine.
            QTimer::singleShot(0, this,
                               [path = std::exchange(m_layer.keepAt, QString()),
                                kept = std::move(kept)] { WriteCaptionCache(path, kept); });
        }
    }
    return m_layer;
}

const CWindowCaptions::Layer& CWindowCaptions::ReadyFitted() const {
    Ready();
    if (!m_layer.fittedWhole) {
        for (Caption c : kAllCaptions) {
            m_layer.fitted[std::size_t(c)] = FitCaption(c, m_layer.whole[std::size_t(c)]);
        }
        m_layer.fittedWhole = true;
    }
    return m_layer;
}

const FittedText& CWindowCaptions::Fitted(Caption caption) const {
    return ReadyFitted().fitted[std::size_t(caption)];
}

QString CWindowCaptions::ToolTipAt(QPointF pos) const {
    const Layer& layer = Ready();
    for (Caption c : kAllCaptions) {
        if (layer.fitted[std::size_t(c)].elided && PlaceOf(c).box.contains(pos)) {
            return OneLine(layer.whole[std::size_t(c)]);
        }
    }
    return {};
}

void CWindowCaptions::Paint(QPainter& painter) const {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (Ready().ratio != ratio) {
        m_layer.sprites = PaintSprites(ReadyFitted().fitted, ratio);
        m_layer.ratio = ratio;
    }
    painter.save();
    // In device pixels: each caption is put down pixel for pixel.
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    for (const Sprite& sprite : m_layer.sprites) {
        painter.drawImage(sprite.at, sprite.image);
    }
    painter.restore();
}

bool CWindowCaptions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_face && event->type() == QEvent::LanguageChange) {
        Retranslate();
    } else if (watched != m_face && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        auto* window = static_cast<QWidget*>(watched);
        const QPoint at = m_face->mapFrom(window, help->pos());
        if (const QString tip = ToolTipAt(at); !tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, window);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace civ
