// The window at one device pixel ratio, set for the whole run by
// QT_SCALE_FACTOR (ctest runs this program at 100 %, 125 %, 150 %, 200 % and
// 300 %): the picture is drawn pixel for pixel, and every control lies
// inside the frame or on the face the picture paints for it.

#include "testwindow.h"
#include "ui/dialoglayout.h"
#include "ui/dialogstyle.h"
#include "widgets/pictureface.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

namespace layout = civ::layout;

qreal Ratio() {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

// Where Qt paints a control at ratio r: the device pixels whose centres lie
// in its layout rectangle scaled by r.
QRect DeviceRect(int id, qreal r) {
    layout::PxRect px = layout::controlPx(id);
    if (id == 1007) {
        px.h = layout::kComboClosedHeight;
    }
    const auto edge = [r](int v) {
        return int(std::floor(v * r + 0.5));
    };
    return QRect(QPoint(edge(px.x), edge(px.y)),
                 QPoint(edge(px.right()) - 1, edge(px.bottom()) - 1));
}

// The picture's ink: the dark ground it paints under and around every framed
// control, up to the gold of the frame.
bool IsInk(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) < 40;
}
// The crimson enamel of a button face.
bool IsEnamel(QRgb c) {
    return qRed(c) > 60 && qRed(c) > 2 * qGreen(c) && qRed(c) > 2 * qBlue(c);
}

// The picture's painted face, from the window as it shows.
class AtRatio : public ::testing::Test {
protected:
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_DOUBLE_EQ(w.devicePixelRatioF(), Ratio());
        // The picture with the captions the window draws over it.
        face = w.findChild<CPictureFace*>()
                   ->FaceForRatio(w.devicePixelRatioF())
                   .convertToFormat(QImage::Format_RGB32);
        shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(face.isNull());
    }
    TestWindow w;
    QImage face, shown;
};

constexpr int kFramed[] = {1007, 1008, 1000, 1002, 1004, 1010, 1017};
constexpr int kFaces[] = {1005, 1006, 1009, 1, 1018, 1022};

TEST_F(AtRatio, ThePictureIsDrawnPixelForPixel) {
    // As many pixels as the window has, and shown unscaled wherever no
    // control covers it.
    EXPECT_EQ(face.size(), shown.size());
    QRegion controls;
    for (int id : kFramed) {
        controls += DeviceRect(id, Ratio()).adjusted(-1, -1, 1, 1);
    }
    long long differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!controls.contains(QPoint(x, y)) && shown.pixel(x, y) != face.pixel(x, y)) {
                ++differing;
            }
        }
    }
    // Only the focus frame of a face button may differ.
    EXPECT_EQ(differing, 0);
}

TEST_F(AtRatio, EveryFramedControlLiesInsideItsFrame) {
    const qreal r = Ratio();
    for (int id : kFramed) {
        SCOPED_TRACE(id);
        const QRect d = DeviceRect(id, r);
        // The frame's inner edge, found in the picture: the ink around the
        // control's centre ends where the gold begins.
        const QPoint c = d.center();
        int left = c.x(), right = c.x(), top = c.y(), bottom = c.y();
        while (left > 0 && IsInk(face.pixel(left - 1, c.y())))
            --left;
        while (right < face.width() - 1 && IsInk(face.pixel(right + 1, c.y())))
            ++right;
        while (top > 0 && IsInk(face.pixel(c.x(), top - 1)))
            --top;
        while (bottom < face.height() - 1 && IsInk(face.pixel(c.x(), bottom + 1)))
            ++bottom;
        const QRect ink(QPoint(left, top), QPoint(right, bottom));
        // Ink shows on every side, the frame's two layout pixels of it and
        // no more: no gold under or next to the control, no gap between it
        // and its frame.
        // The cost list and the bonus list share one frame, parted by a
        // strip with a single ink line on either side.
        const int least = 2, most = int(std::ceil(2 * r)) + 1;
        EXPECT_GE(d.left() - ink.left(), id == 1000 ? 1 : least);
        EXPECT_GE(ink.right() - d.right(), id == 1002 ? 1 : least);
        EXPECT_GE(d.top() - ink.top(), least);
        EXPECT_GE(ink.bottom() - d.bottom(), least);
        EXPECT_LE(d.left() - ink.left(), most);
        EXPECT_LE(ink.right() - d.right(), most);
        EXPECT_LE(d.top() - ink.top(), most);
        EXPECT_LE(ink.bottom() - d.bottom(), most);
        // And in the window as shown, the pixels all around the control
        // are that ink: nothing of the control spills, nothing light shows.
        int light = 0;
        for (int x = d.left() - 1; x <= d.right() + 1; ++x) {
            light += IsInk(shown.pixel(x, d.top() - 1)) ? 0 : 1;
            light += IsInk(shown.pixel(x, d.bottom() + 1)) ? 0 : 1;
        }
        for (int y = d.top(); y <= d.bottom(); ++y) {
            light += IsInk(shown.pixel(d.left() - 1, y)) ? 0 : 1;
            light += IsInk(shown.pixel(d.right() + 1, y)) ? 0 : 1;
        }
        EXPECT_EQ(light, 0);
    }
}

TEST_F(AtRatio, EveryFaceButtonLiesOnItsFace) {
    const qreal r = Ratio();
    for (int id : kFaces) {
        SCOPED_TRACE(id);
        const QRect d = DeviceRect(id, r);
        // The face's enamel, found in the picture near the button.
        QRect enamel;
        const QRect near = d.adjusted(-3 * r, -3 * r, 3 * r, 3 * r).intersected(face.rect());
        for (int y = near.top(); y <= near.bottom(); ++y) {
            for (int x = near.left(); x <= near.right(); ++x) {
                if (IsEnamel(face.pixel(x, y))) {
                    enamel |= QRect(x, y, 1, 1);
                }
            }
        }
        // Inside the button, within the face's rim of three layout pixels.
        EXPECT_TRUE(d.contains(enamel))
            << enamel.x() << "," << enamel.y() << " " << enamel.width() << "x" << enamel.height();
        const int rim = int(std::ceil(3 * r)) + 1;
        EXPECT_LE(enamel.left() - d.left(), rim);
        EXPECT_LE(d.right() - enamel.right(), rim);
        EXPECT_LE(enamel.top() - d.top(), rim);
        EXPECT_LE(d.bottom() - enamel.bottom(), rim);
    }
}

// Run with two screens, at 100 % and 200 % (tests/ui/two-screens.json).
TEST(Screens, AWindowMovedToAScreenOfAnotherRatioShowsThatScreensPicture) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) {
        GTEST_SKIP() << "needs the two screens";
    }
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (QScreen* screen : {screens[1], screens[0], screens[1]}) {
        SCOPED_TRACE(qPrintable(screen->name()));
        w.move(screen->geometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(w.screen(), screen);
        QCoreApplication::processEvents();
        const qreal r = screen->devicePixelRatio();
        ASSERT_DOUBLE_EQ(w.devicePixelRatioF(), r);
        const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage face =
            w.findChild<CPictureFace*>()->FaceForRatio(r).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), face.size());
        // A corner of the border, where no control covers the picture.
        const QRect corner(0, 0, int(20 * r), int(20 * r));
        EXPECT_TRUE(shown.copy(corner) == face.copy(corner));
    }
}

} // namespace
} // namespace civ::test
