#include "widgets/pictureface.h"

#include <QPainter>
#include <QResource>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace civ {

CPictureFace::CPictureFace(QWidget* parent, const PictureLayout& layout)
    : QLabel(parent), m_layout(layout) {
    // Every pixel is painted, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage CPictureFace::Painting(const PictureLayout& layout, int scale) {
    // Stored unpacked by the build (the window's in ui/CMakeLists.txt): no PNG is
    // decoded. Stored as it is, the image reads the program's own read-only
    // data; compressed, it keeps the inflated bytes and frees them with its
    // last copy.
    const QResource res(QString::fromLatin1(layout.resource).arg(scale));
    const int w = layout.pictureWidth * scale, h = layout.pictureHeight * scale;
    const qint64 size = qint64(w) * h * 4;
    if (!res.isValid()) {
        return {};
    }
    if (res.compressionAlgorithm() == QResource::NoCompression) {
        return res.size() == size ? QImage(res.data(), w, h, w * 4, QImage::Format_RGB32)
                                  : QImage();
    }
    auto* pixels = new QByteArray(res.uncompressedData());
    if (pixels->size() != size) {
        delete pixels;
        return {};
    }
    return QImage(
        reinterpret_cast<const uchar*>(pixels->constData()), w, h, w * 4, QImage::Format_RGB32,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, pixels);
}

QImage CPictureFace::ImageForRatio(const PictureLayout& layout, qreal ratio) {
    // The smallest painting at least as fine as the screen.
    const int scale = std::clamp(int(std::ceil(ratio - 1e-6)), 1, 3);
    const QImage painting = Painting(layout, scale);
    if (painting.isNull()) {
        return {};
    }
    // The visible part, without a copy: the rows stay where they are, and
    // the part keeps the whole painting alive.
    const int x = -layout.offsetX * scale, y = -layout.offsetY * scale;
    const int w = layout.clientWidth * scale, h = layout.clientHeight * scale;
    auto* whole = new QImage(painting);
    QImage image(
        whole->constScanLine(y) + x * 4, w, h, whole->bytesPerLine(), QImage::Format_RGB32,
        [](void* img) { delete static_cast<QImage*>(img); }, whole);
    if (ratio != scale) {
        // Between the paintings (125 %, 150 %) or beyond them: exactly as many
        // pixels as the window has, so nothing scales it again.
        image =
            image.scaled(qRound(layout.clientWidth * ratio), qRound(layout.clientHeight * ratio),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

void CPictureFace::paintEvent(QPaintEvent* /*event*/) {
    // Looked at on every paint: a window moved to a screen of another ratio
    // is repainted whole, and then takes that screen's picture.
    const qreal ratio = devicePixelRatioF();
    if (ratio != m_ratio || m_image.isNull()) {
        m_image = ImageForRatio(m_layout, ratio);
        m_ratio = ratio;
    }
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(rect(), Qt::black);
    } else {
        painter.drawImage(QPointF(0, 0), m_image);
        // Over the picture, not into a copy of it: the 1x picture is read
        // where the program holds it.
        if (m_overlay) {
            m_overlay(painter);
        }
    }
    if (m_afterFirstPaint) {
        // Queued: the frame is flushed to the screen first.
        QTimer::singleShot(0, this, std::exchange(m_afterFirstPaint, {}));
    }
}

QImage CPictureFace::FaceForRatio(qreal ratio) const {
    QImage image = ImageForRatio(m_layout, ratio);
    if (image.isNull() || !m_overlay) {
        return image;
    }
    // The 1x picture is the program's read-only data: painted on a copy.
    image = image.copy();
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    m_overlay(painter);
    return image;
}

void CPictureFace::SetOverlay(std::function<void(QPainter&)> paint) {
    m_overlay = std::move(paint);
    RepaintOverlay();
}

void CPictureFace::RepaintOverlay() {
    update();
}

void CPictureFace::CallAfterFirstPaint(std::function<void()> work) {
    m_afterFirstPaint = std::move(work);
}

} // namespace civ
