#pragma once

// The captions of the main window's areas and the texts of its button
// faces, drawn over the background picture at run time in the current
// language: the picture holds only the frames and the faces' plates. The
// geometry comes from the layout table, as the picture's does.

#include "ui/captioncache.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <future>
#include <vector>

class QPainter;

namespace civ {

class CPictureFace;

// Every text painted on the window's face, areas' captions first.
enum class Caption {
    Category,
    CivilizationName,
    Pts,
    AvailableAttributes,
    SelectedAttributes,
    Points,
    CostIncrement,
    AddFace, // ">>"
    RemoveFace,
    OpenFace,
    NewFace,
    SaveFace,
    ExitFace, // on the "Ok" button
};
inline constexpr int kCaptionCount = 13;
inline constexpr std::array<Caption, kCaptionCount> kAllCaptions{Caption::Category,
                                                                 Caption::CivilizationName,
                                                                 Caption::Pts,
                                                                 Caption::AvailableAttributes,
                                                                 Caption::SelectedAttributes,
                                                                 Caption::Points,
                                                                 Caption::CostIncrement,
                                                                 Caption::AddFace,
                                                                 Caption::RemoveFace,
                                                                 Caption::OpenFace,
                                                                 Caption::NewFace,
                                                                 Caption::SaveFace,
                                                                 Caption::ExitFace};

// A stable key for each ("category", "face.exit"), for tests and notes.
const char* CaptionKey(Caption caption);
// The English text; '\n' parts the lines of a caption of two.
QString EnglishCaptionText(Caption caption);
// The text the window shows now.
QString CaptionText(Caption caption);

// A text fitted to a width: its font at the size it is shown in, its lines
// as shown, and whether a line had to be cut short.
struct FittedText {
    QFont font;
    QStringList lines;
    bool elided = false;
};
// Fits `text` (lines parted by '\n'; lines beyond `maxLines` join the last
// one) into `width` pixels: the font's own size when every line fits, else
// one pixel smaller at a time down to `floorPixelSize`, else that size with
// each line still too long elided at its end. Measured at 1x.
FittedText FitText(const QFont& font, const QString& text, qreal width, int maxLines,
                   int floorPixelSize);

// Fits a caption's text to its place: FitText in the place's font, and
// when that would cut it short, in the condensed cut of the same serif.
FittedText FitCaption(Caption caption, const QString& text);

// Where a caption lies, in the window's client pixels, and its look.
struct CaptionPlace {
    QRectF box;     // the area the text is centred (or set left) in
    QFont font;     // at its own size
    qreal maxWidth; // what a line may take of the box
    int maxLines;
    bool ruled; // set left, with a gold rule from its end to the box's edge
    bool face;  // a button face's text
};
CaptionPlace PlaceOf(Caption caption);
// The smallest size a caption is shrunk to before it is elided.
int FloorPixelSize(const QFont& font);
// The DejaVu families of the captions, from the program's resources (loaded
// once), with the system's fonts for scripts they lack (Chinese).
QStringList CaptionFamilies(bool condensed);

// Draws the captions over a CPictureFace, from `texts` (CaptionText unless
// set), again whenever the language changes; a caption cut short shows its
// whole text as the tooltip of its place.
class CWindowCaptions : public QObject {
    Q_OBJECT
public:
    explicit CWindowCaptions(CPictureFace* face);
    ~CWindowCaptions() override;

    // Where the texts come from; repaints with them at once.
    void SetTexts(std::function<QString(Caption)> texts);
    // Reads the texts again and repaints (on every LanguageChange itself).
    void Retranslate();

    const FittedText& Fitted(Caption caption) const;
    // The whole text of a caption cut short at `pos` (client pixels), else empty.
    QString ToolTipAt(QPointF pos) const;
    // Paints every caption in client pixels, sharp at the device's ratio.
    void Paint(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Sprite = CaptionSprite;
    struct Layer {
        std::array<QString, kCaptionCount> whole;
        // Only whether each is cut short, for a layer read from the cache,
        // until the rest is asked for.
        std::array<FittedText, kCaptionCount> fitted;
        bool fittedWhole = true;
        std::vector<Sprite> sprites; // at `ratio`
        qreal ratio = 0;
        QString keepAt; // where it is to be kept, until it is
    };
    static std::vector<Sprite> PaintSprites(const std::array<FittedText, kCaptionCount>& fitted,
                                            qreal ratio);
    // The layer once the worker has made it.
    const Layer& Ready() const;
    // The layer with every caption's fit known.
    const Layer& ReadyFitted() const;

    CPictureFace* m_face;
    std::function<QString(Caption)> m_texts;
    mutable std::future<Layer> m_pending;
    mutable Layer m_layer;
};

} // namespace civ
