// The painted captions kept between starts: a start that reads them shows
// what one that paints them does, and a damaged file is painted afresh.

#include "testenv.h"
#include "ui/captioncache.h"
#include "ui/dialoglayout.h"
#include "ui/dialogstyle.h"
#include "ui/windowcaptions.h"
#include "widgets/pictureface.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <QtEndian>
#include <gtest/gtest.h>

namespace civ::test {
namespace {

std::array<QString, kCaptionCount> Texts() {
    std::array<QString, kCaptionCount> texts;
    for (Caption c : kAllCaptions) {
        texts[std::size_t(c)] = CaptionText(c);
    }
    return texts;
}

// The window's face with its captions, as a start shows it; the captions
// kept once it is out.
QImage StartAndShow() {
    QWidget window;
    auto* face = new CPictureFace(&window, kWindowPicture);
    face->setGeometry(0, 0, layout::kClientWidth, layout::kClientHeight);
    CWindowCaptions captions(face);
    const QImage shown = face->grab().toImage();
    QCoreApplication::processEvents();
    return shown;
}

TEST(CaptionCache, AStartFromTheKeptCaptionsShowsWhatPaintingThemDoes) {
    [[maybe_unused]] PrivateUserState userState;
    const QString kept = CaptionCachePath(Texts(), 1.0);
    ASSERT_FALSE(kept.isEmpty());
    QFile::remove(kept); // another test's window may have kept them
    ASSERT_FALSE(QFile::exists(kept));
    const QImage painted = StartAndShow();
    ASSERT_TRUE(QFile::exists(kept));
    EXPECT_EQ(StartAndShow(), painted);

    // What shows is what the file holds: captions turned white show white.
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype pixels = 16 + 16 * qFromLittleEndian<qint32>(bytes.constData() + 8);
    bytes.replace(pixels, bytes.size() - pixels, QByteArray(bytes.size() - pixels, '\xff'));
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    EXPECT_NE(StartAndShow(), painted);

    // Other texts, another file; none for texts the program's serif lacks.
    std::array<QString, kCaptionCount> other = Texts();
    other[0] = QStringLiteral("Kategorie");
    EXPECT_NE(CaptionCachePath(other, 1.0), kept);
    EXPECT_NE(CaptionCachePath(Texts(), 2.0), kept);
    other[0] = QStringLiteral("类别");
    EXPECT_EQ(CaptionCachePath(other, 1.0), QString());
}

TEST(CaptionCache, ADamagedFileIsNeitherReadNorShownButPaintedAfresh) {
    [[maybe_unused]] PrivateUserState userState;
    const QString kept = CaptionCachePath(Texts(), 1.0);
    const QImage painted = StartAndShow();
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const QSize window(layout::kClientWidth, layout::kClientHeight);
    ASSERT_TRUE(ReadCaptionCache(kept, window).has_value());

    const auto withInt = [&whole](qsizetype at, qint32 v) {
        QByteArray b = whole;
        qToLittleEndian(v, b.data() + at);
        return b;
    };
    const struct {
        const char* damage;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"cut short", whole.left(whole.size() - 1)},
        {"a byte too many", whole + '\0'},
        {"another format", QByteArray(whole).replace(0, 8, "TVCAPS0\n")},
        {"more captions than there are", withInt(8, kCaptionCount + 1)},
        {"fewer sprites than the pixels", withInt(8, 1)},
        {"a sprite outside the window", withInt(16, 470)},
        {"a sprite of no width", withInt(24, 0)},
        {"a sprite of a negative height", withInt(28, -5)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(ReadCaptionCache(kept, window).has_value()) << c.damage;
    }
    // Shown as painted, and kept whole again.
    EXPECT_EQ(StartAndShow(), painted);
    EXPECT_TRUE(ReadCaptionCache(kept, window).has_value());
}

} // namespace
} // namespace civ::test
