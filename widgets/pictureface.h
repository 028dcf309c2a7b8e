#pragma once

// A window's face: a picture painted at 1x, 2x and 3x, drawn pixel for pixel
// over the window's client area for the screen's device pixel ratio, with
// what an overlay paints over it at that ratio (texts, drawn at run time).

#include <QImage>
#include <QLabel>
#include <functional>

class QPainter;

namespace civ {

// Where the paintings are and how the client area lies in them, in layout
// pixels (the 1x painting's).
struct PictureLayout {
    int pictureWidth;
    int pictureHeight;
    int offsetX; // the painting's left edge from the client area's (<= 0)
    int offsetY;
    int clientWidth;
    int clientHeight;
    // The resource of each painting, "%1" for the scale: raw Format_RGB32
    // rows, stored as they are or compressed by rcc.
    const char* resource;
};

class CPictureFace : public QLabel {
public:
    CPictureFace(QWidget* parent, const PictureLayout& layout);

    // The client area's part of the picture at `ratio`, in device pixels
    // (its device pixel ratio set): the 1x, 2x or 3x painting where the ratio
    // is one of those, else the next larger one scaled down smoothly. A null
    // image where the build's pictures are missing.
    static QImage ImageForRatio(const PictureLayout& layout, qreal ratio);
    // The painting for a whole scale (1, 2 or 3), the whole picture, from
    // the program's resources.
    static QImage Painting(const PictureLayout& layout, int scale);

    // Paints over the picture, in the client area's layout pixels, at every
    // paint (a painter of the screen's ratio).
    void SetOverlay(std::function<void(QPainter&)> paint);
    // The overlay has changed: the face is repainted.
    void RepaintOverlay();
    // The picture at `ratio` with the overlay painted over it: what the
    // window shows.
    QImage FaceForRatio(qreal ratio) const;

    // Runs `work` once, as soon as the first frame with the picture is out,
    // for what the window needs but its first frame need not wait for.
    void CallAfterFirstPaint(std::function<void()> work);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureLayout m_layout;
    std::function<void()> m_afterFirstPaint;
    std::function<void(QPainter&)> m_overlay;
    QImage m_image;
    qreal m_ratio = 0; // the ratio m_image is for
};

} // namespace civ
