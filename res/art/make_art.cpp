// Paints the editor's artwork: the window's background picture and the
// program icon. Everything is drawn from code with fixed seeds and the
// DejaVu fonts, so a run reproduces the committed files exactly.
//
// Regenerate the art in res/ (after a change to the layout table, say):
//
//     cmake --build build --target regenerate-art
//
// which builds this program and runs `tarnvale-civ-artgen <source>/res`.

#include "res/art/art.h"
#include "res/art/face.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

namespace art {

namespace {

QString addFont(const char* file) {
    const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(file);
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr,
                     "tarnvale-civ-artgen: cannot load the font %s (package fonts-dejavu-core)\n",
                     qPrintable(path));
        return {};
    }
    // The most specific name: "DejaVu Serif Condensed" rather than its group.
    return families.back();
}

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

Fonts loadFonts() {
    return {addFont("DejaVuSerif-Bold.ttf"), addFont("DejaVuSerifCondensed-Bold.ttf")};
}

QFont pixelFont(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace art

int main(int argc, char** argv) {
    // Painting needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnvale-civ-artgen <res-folder>\n");
        return 2;
    }
    const art::Fonts fonts = art::loadFonts();
    if (fonts.serifBold.isEmpty() || fonts.serifCondensedBold.isEmpty()) {
        return 1;
    }
    const QStringList problems = art::checkLayout(fonts);
    for (const QString& problem : problems) {
        std::fprintf(stderr, "tarnvale-civ-artgen: %s\n", qPrintable(problem));
    }
    if (!problems.isEmpty()) {
        return 1;
    }

    const QDir res(QString::fromLocal8Bit(argv[1]));
    if (!res.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "tarnvale-civ-artgen: cannot create %s/icons\n", argv[1]);
        return 1;
    }
    bool ok =
        art::save(art::paintBackground(fonts), res.filePath(QStringLiteral("background.png")));
    QList<QPair<int, QString>> icons;
    for (int size : {16, 32, 256}) {
        icons.append(
            {size, res.filePath(QStringLiteral("icons/tarnvale-civ-editor-%1.png").arg(size))});
        ok = art::save(art::paintIcon(size), icons.back().second) && ok;
    }
    // The Windows program icon, from the same pictures.
    ok = ok && art::saveIco(icons, res.filePath(QStringLiteral("icons/tarnvale-civ-editor.ico")));
    return ok ? 0 : 1;
}
