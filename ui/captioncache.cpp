#include "ui/captioncache.h"

#include "civ_version.h"
#include "civio/programcache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <QtEndian>
#include <cstring>

namespace civ {

namespace {

// Bumped whenever the captions' look or this layout changes.
constexpr char kMagic[8] = {'T', 'V', 'C', 'A', 'P', 'S', '1', '\n'};
// Magic, count, the elided captions' bits; then per sprite x, y, w, h;
// then each sprite's pixels, rows of w premultiplied ARGB words.
constexpr qsizetype kHeaderBytes = 8 + 4 + 4;
constexpr qsizetype kSpriteBytes = 4 * 4;
// Far beyond the largest a window's captions take at 4x.
constexpr std::size_t kMostBytes = 32 * 1024 * 1024;

// Characters the program's serif holds: Latin, Greek, Cyrillic and the
// general punctuation.
bool InTheSerif(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!(u < 0x0530 || (u >= 0x2000 && u <= 0x206F))) {
            return false;
        }
    }
    return true;
}

void PutInt(QByteArray& out, qint32 v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

qint32 IntAt(const char* at) {
    return qFromLittleEndian<qint32>(at);
}

} // namespace

QString CaptionCachePath(const std::array<QString, kCachedCaptionCount>& texts, qreal ratio) {
    for (const QString& text : texts) {
        if (!InTheSerif(text)) {
            return {};
        }
    }
    // The same texts, ratio and program, down to the build: another build
    // may paint them otherwise.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QCryptographicHash key(QCryptographicHash::Sha256);
    key.addData(QByteArrayView(kMagic, sizeof kMagic));
    key.addData(CIV_VERSION_STRING);
    key.addData(QSysInfo::buildAbi().toUtf8());
    key.addData(QByteArray::number(program.size()) + ' ' +
                QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + ' ' +
                QByteArray::number(ratio, 'g', 17));
    for (const QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        key.addData(QByteArray::number(utf8.size()) + ':' + utf8);
    }
    return ProgramCacheFile(QStringLiteral("captions/") +
                            QString::fromLatin1(key.result().toHex().left(32)) +
                            QStringLiteral(".bin"));
}

std::optional<CachedCaptions> ReadCaptionCache(const QString& path, QSize deviceSize) {
    const std::optional<QByteArray> read = ReadProgramCacheFile(path, kMostBytes);
    if (!read) {
        return std::nullopt;
    }
    // One buffer, shared by the sprites' images rather than copied.
    const QByteArray& bytes = *read;
    const char* data = bytes.constData();
    if (bytes.size() < kHeaderBytes || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        return std::nullopt;
    }
    const qint32 count = IntAt(data + 8);
    const qint32 elided = IntAt(data + 12);
    if (count < 0 || count > kCachedCaptionCount ||
        bytes.size() < kHeaderBytes + count * kSpriteBytes) {
        return std::nullopt;
    }
    CachedCaptions captions;
    for (int c = 0; c < kCachedCaptionCount; ++c) {
        captions.elided[std::size_t(c)] = (elided >> c & 1) != 0;
    }
    const QRect window(QPoint(0, 0), deviceSize);
    qsizetype offset = kHeaderBytes + count * kSpriteBytes;
    for (qint32 i = 0; i < count; ++i) {
        const char* s = data + kHeaderBytes + i * kSpriteBytes;
        const QRect rect(IntAt(s), IntAt(s + 4), IntAt(s + 8), IntAt(s + 12));
        if (rect.isEmpty() || !window.contains(rect)) {
            return std::nullopt;
        }
        const qsizetype size = qsizetype(rect.width()) * rect.height() * 4;
        if (bytes.size() - offset < size) {
            return std::nullopt;
        }
        // The image keeps the buffer alive; the pixels are read only.
        auto* keep = new QByteArray(bytes);
        QImage image(
            reinterpret_cast<const uchar*>(keep->constData() + offset), rect.width(), rect.height(),
            rect.width() * 4, QImage::Format_ARGB32_Premultiplied,
            [](void* held) { delete static_cast<QByteArray*>(held); }, keep);
        captions.sprites.push_back({rect.topLeft(), std::move(image)});
        offset += size;
    }
    if (offset != bytes.size()) {
        return std::nullopt;
    }
    return captions;
}

bool WriteCaptionCache(const QString& path, const CachedCaptions& captions) {
    if (captions.sprites.size() > std::size_t(kCachedCaptionCount)) {
        return false;
    }
    QByteArray out(kMagic, sizeof kMagic);
    PutInt(out, qint32(captions.sprites.size()));
    qint32 elided = 0;
    for (int c = 0; c < kCachedCaptionCount; ++c) {
        elided |= qint32(captions.elided[std::size_t(c)]) << c;
    }
    PutInt(out, elided);
    for (const CaptionSprite& sprite : captions.sprites) {
        for (const int v :
             {sprite.at.x(), sprite.at.y(), sprite.image.width(), sprite.image.height()}) {
            PutInt(out, v);
        }
    }
    for (const CaptionSprite& sprite : captions.sprites) {
        const QImage image = sprite.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            out.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                       qsizetype(image.width()) * 4);
        }
    }
    if (!WriteProgramCacheFile(path, out)) {
        return false;
    }
    // A few languages at a few ratios; older builds' files go.
    KeepNewestProgramCacheFiles(QFileInfo(path).absolutePath(), QStringLiteral("*.bin"), 24);
    return true;
}

} // namespace civ
