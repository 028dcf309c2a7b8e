/*
 * Packs PNG files already on disk into one Windows icon, built in memory by icoFile, which saveIco
 * writes out and icoMatches compares with an existing file. The PNGs are read, not painted, so
 * they must be saved before either is called.
 */
#include "tools/artgen/art.h"

#include <QFile>
#include <cstdio>
#include <optional>

namespace art {

namespace {

// Lowest byte first on any machine: 102 in 4 bytes becomes 66 00 00 00 in hex.
void appendLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(char((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

// A Windows icon file holding the PNG files as they are (the format allows
// PNG entries since Windows Vista), so the .exe shows exactly these pictures.
std::optional<QByteArray> icoFile(const QList<QPair<int, QString>>& pngs) {
    QByteArray header;
    QByteArray images;
    appendLe(header, 0, 2);
    appendLe(header, 1, 2); // an icon, not a cursor
    appendLe(header, quint32(pngs.size()), 2);
    // Image data starts after the 6-byte header and one 16-byte entry per picture: six pictures
    // give 6 + 96 = 102.
    const quint32 firstImage = quint32(6 + 16 * pngs.size());
    for (const auto& [size, pngPath] : pngs) {
        QFile png(pngPath);
        if (!png.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "tarnvale-civ-artgen: cannot read %s\n", qPrintable(pngPath));
            return std::nullopt;
        }
        const QByteArray bytes = png.readAll();
        header.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        header.append(char(size >= 256 ? 0 : size));
        header.append(char(0)); // no palette
        header.append(char(0));
        appendLe(header, 1, 2);  // planes
        appendLe(header, 32, 2); // bits per pixel
        appendLe(header, quint32(bytes.size()), 4);
        // Offset from the start of the file; images must not yet hold this picture, or the entry
        // would point past its start.
        appendLe(header, firstImage + quint32(images.size()), 4);
        images += bytes;
    }
    return header + images;
}

bool saveIco(const QList<QPair<int, QString>>& pngs, const QString& path) {
    const std::optional<QByteArray> ico = icoFile(pngs);
    if (!ico) {
        return false;
    }
    QFile out(path);
    // QFile buffers writes, so flush brings a late failure, such as a full disk, to light before
    // success is reported.
    if (!out.open(QIODevice::WriteOnly) || out.write(*ico) != ico->size() || !out.flush()) {
        std::fprintf(stderr, "tarnvale-civ-artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

bool icoMatches(const QList<QPair<int, QString>>& pngs, const QString& path) {
    const std::optional<QByteArray> ico = icoFile(pngs);
    QFile committed(path);
    if (!ico || !committed.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tarnvale-civ-artgen: cannot read %s\n", qPrintable(path));
        return false;
    }
    // Byte for byte, so even a PNG repacked with identical pixels counts as a difference.
    if (committed.readAll() != *ico) {
        std::fprintf(stderr, "tarnvale-civ-artgen: %s is not the icon of the pictures\n",
                     qPrintable(path));
        return false;
    }
    return true;
}

} // namespace art
