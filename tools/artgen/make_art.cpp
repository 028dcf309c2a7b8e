// Paints the editor's artwork: the window's background picture and the
// program icon, each at 1x, 2x and 3x. Everything is drawn from code with
// fixed seeds and no text (the window draws its captions in the player's
// language), so a run reproduces the committed files exactly on any system.
//
// Regenerate the art in res/ (after a change to the layout table, say):
//
//     cmake --build build --target regenerate-art
//
// which builds this program and runs `tarnvale-civ-artgen <source>/res`;
// `tarnvale-civ-artgen --check <source>/res` only compares (scripts/check-art.sh),
// and `--unpack in.png out.rgb32` is the build's step for the window's pictures.

#include "tools/artgen/art.h"
#include "tools/artgen/face.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace art {

namespace {

bool save(const QImage& img, const QString& path) {
    QImageWriter writer(path, "png");
    // Quality 0 is the PNG writer's strongest compression.
    writer.setQuality(0);
    if (!writer.write(img)) {
        std::fprintf(stderr, "tarnvale-civ-artgen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

} // namespace art

namespace {

// Picture pixels per layout pixel, for screens at 100 %, 200 % and 300 %;
// the window scales the next larger one down for the ratios between.
constexpr int kScales[] = {1, 2, 3};
// The icon's sizes, those desktops look for in the hicolor theme.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes the window itself shows, painted for every scale as well.
constexpr int kWindowIconSizes[] = {16, 32};
// The Windows icon's, each one of kIconSizes.
constexpr int kWindowsIconSizes[] = {16, 24, 32, 48, 64, 256};

// Qt's naming of an image for a device pixel ratio: "name@2x.png".
QString withScale(const QString& base, int scale) {
    return scale == 1 ? base + QStringLiteral(".png")
                      : QStringLiteral("%1@%2x.png").arg(base).arg(scale);
}

struct Output {
    QString path; // relative to the res folder
    std::function<QImage()> paint;
};

std::vector<Output> outputs() {
    std::vector<Output> out;
    for (int scale : kScales) {
        out.push_back({withScale(QStringLiteral("background"), scale), [scale] {
                           return art::paintBackground(scale);
                       }});
    }
    for (int size : kIconSizes) {
        for (int scale : kScales) {
            if (scale == 1 ||
                std::ranges::find(kWindowIconSizes, size) != std::end(kWindowIconSizes)) {
                out.push_back(
                    {withScale(QStringLiteral("icons/tarnvale-civ-editor-%1").arg(size), scale),
                     [size, scale] {
                         return art::paintIcon(size * scale);
                     }});
            }
        }
    }
    return out;
}

// Compares the pixels, not the bytes: a newer zlib may pack the same image
// differently.
bool matches(const QImage& painted, const QString& path) {
    QImage committed(path);
    if (committed.isNull()) {
        std::fprintf(stderr, "tarnvale-civ-artgen: cannot read %s\n", qPrintable(path));
        return false;
    }
    const QImage a = painted.convertToFormat(QImage::Format_ARGB32);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
        std::fprintf(stderr, "tarnvale-civ-artgen: %s is %dx%d, painted %dx%d\n", qPrintable(path),
                     b.width(), b.height(), a.width(), a.height());
        return false;
    }
    long long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += pa[x] != pb[x] ? 1 : 0;
        }
    }
    if (differing != 0) {
        std::fprintf(stderr, "tarnvale-civ-artgen: %s differs from the painting in %lld pixels\n",
                     qPrintable(path), differing);
        return false;
    }
    return true;
}

// The build stores the window's pictures unpacked, so the window maps them
// instead of decoding: rows of QImage::Format_RGB32 pixels (0xffRRGGBB in
// the machine's byte order), no padding, the size implied by the layout
// table and the scale.
bool unpack(const QString& png, const QString& out) {
    const QImage img = QImage(png).convertToFormat(QImage::Format_RGB32);
    QFile file(out);
    if (img.isNull() || !file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "tarnvale-civ-artgen: cannot unpack %s into %s\n", qPrintable(png),
                     qPrintable(out));
        return false;
    }
    for (int y = 0; y < img.height(); ++y) {
        const qint64 row = qint64(img.width()) * 4;
        if (file.write(reinterpret_cast<const char*>(img.constScanLine(y)), row) != row) {
            std::fprintf(stderr, "tarnvale-civ-artgen: cannot write %s\n", qPrintable(out));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Painting needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Reading a PNG needs no application object.
    if (argc == 4 && std::strcmp(argv[1], "--unpack") == 0) {
        return unpack(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    QGuiApplication app(argc, argv);
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: tarnvale-civ-artgen [--check] <res-folder>\n");
        return 2;
    }
    const QStringList problems = art::checkLayout();
    for (const QString& problem : problems) {
        std::fprintf(stderr, "tarnvale-civ-artgen: %s\n", qPrintable(problem));
    }
    if (!problems.isEmpty()) {
        return 1;
    }

    const QDir res(QString::fromLocal8Bit(argv[argc - 1]));
    if (!check && !res.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "tarnvale-civ-artgen: cannot create %s/icons\n", argv[argc - 1]);
        return 1;
    }
    bool ok = true;
    for (const Output& o : outputs()) {
        const QString path = res.filePath(o.path);
        ok = (check ? matches(o.paint(), path) : art::save(o.paint(), path)) && ok;
    }
    if (ok) {
        // The Windows program icon, from the same pictures: the sizes the
        // Explorer's views and the task bar ask for at the common scales.
        QList<QPair<int, QString>> icons;
        for (int size : kWindowsIconSizes) {
            icons.append(
                {size, res.filePath(QStringLiteral("icons/tarnvale-civ-editor-%1.png").arg(size))});
        }
        const QString ico = res.filePath(QStringLiteral("icons/tarnvale-civ-editor.ico"));
        ok = check ? art::icoMatches(icons, ico) : art::saveIco(icons, ico);
    }
    if (check && ok) {
        std::printf("the pictures in %s are as painted\n", argv[argc - 1]);
    }
    return ok ? 0 : 1;
}
