#pragma once

// The main window's face: the picture painted for the screen's device pixel
// ratio, drawn pixel for pixel over the client area.

#include <QImage>
#include <QLabel>
#include <functional>

namespace civ {

class CPictureFace : public QLabel {
public:
    explicit CPictureFace(QWidget* parent);

    // The client area's part of the picture at `ratio`, in device pixels
    // (its device pixel ratio set): the 1x, 2x or 3x painting where the ratio
    // is one of those, else the next larger one scaled down smoothly. A null
    // image where the build's pictures are missing.
    static QImage ImageForRatio(qreal ratio);
    // The painting for a whole scale (1, 2 or 3), all 480 x 306 layout
    // pixels of it, from the program's resources.
    static QImage Painting(int scale);

    // Runs `work` once, as soon as the first frame with the picture is out,
    // for what the window needs but its first frame need not wait for.
    void CallAfterFirstPaint(std::function<void()> work);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_afterFirstPaint;
    QImage m_image;
    qreal m_ratio = 0; // the ratio m_image is for
};

} // namespace civ
