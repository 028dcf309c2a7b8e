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
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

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

void DrawCaption(QPainter& p, const PicPlace& place, const FittedText& text) {
    const QPainterPath path = CaptionPath(place, text, ShapingScale(p));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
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

    // The big captions' gold rule, from the text's end to the box's edge.
    if (place.ruled && !path.isEmpty()) {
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
    }
    p.restore();
}

void DrawFaceText(QPainter& p, const QRect& r, const FittedText& text) {
    const QString line = text.lines.value(0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int scale = ShapingScale(p);
    const double w = TextAdvance(text.font, line, scale);
    const double cap = CapHeight(text.font, scale);
    const QPointF base(std::round(r.x() + (r.width() - w) / 2),
                       std::round(r.y() + (r.height() + cap) / 2));
    const QPainterPath path = TextPath(base, text.font, line, scale);
    p.setPen(QPen(QColor(30, 4, 4), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path.translated(0, 0.8));
    QLinearGradient ink(0, base.y() - cap, 0, base.y());
    ink.setColorAt(0, QColor(255, 246, 210));
    ink.setColorAt(1, kGold);
    p.fillPath(path, ink);
    p.restore();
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
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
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

CWindowCaptions::CWindowCaptions(CPictureFace* face)
    : QObject(face), m_face(face), m_texts(&CaptionText) {
    Retranslate();
    face->SetOverlay([this](QPainter& painter) { Paint(painter); });
    // The picture takes no mouse input: its window gets the tooltip events.
    face->installEventFilter(this);
    if (QWidget* window = face->parentWidget()) {
        window->installEventFilter(this);
    }
}

void CWindowCaptions::SetTexts(std::function<QString(Caption)> texts) {
    m_texts = std::move(texts);
    Retranslate();
}

void CWindowCaptions::Retranslate() {
    for (Caption c : kAllCaptions) {
        QString& whole = m_wholeTexts[std::size_t(c)];
        whole = m_texts(c);
        m_fitted[std::size_t(c)] = FitCaption(c, whole);
    }
    m_face->RepaintOverlay();
}

const FittedText& CWindowCaptions::Fitted(Caption caption) const {
    return m_fitted[std::size_t(caption)];
}

QString CWindowCaptions::ToolTipAt(QPointF pos) const {
    for (Caption c : kAllCaptions) {
        if (m_fitted[std::size_t(c)].elided && PlaceOf(c).box.contains(pos)) {
            return OneLine(m_wholeTexts[std::size_t(c)]);
        }
    }
    return {};
}

void CWindowCaptions::Paint(QPainter& painter) const {
    painter.save();
    // The places are the painting's; the client area lies at its offset.
    painter.translate(layout::kPictureOffsetX, layout::kPictureOffsetY);
    // The faces first, as the picture was painted.
    for (Caption c : kAllCaptions) {
        const PicPlace place = PicPlaceOf(c);
        if (place.face) {
            DrawFaceText(painter, place.box, m_fitted[std::size_t(c)]);
        }
    }
    for (Caption c : kAllCaptions) {
        const PicPlace place = PicPlaceOf(c);
        if (!place.face) {
            DrawCaption(painter, place, m_fitted[std::size_t(c)]);
        }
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
