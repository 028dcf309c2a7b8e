#include "ui/civmimedata.h"

#include "civfile/civformat.h"
#include "civfile/cp1252.h"
#include "civio/civread.h"

#include <QMimeData>
#include <QUrl>

namespace civ {

std::unique_ptr<QMimeData> CivMimeData(const QString& name, const CCivilization& civ) {
    const std::string utf8 = name.toStdString();
    const std::vector<std::int32_t> ids = civ.IdsToSave();
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromStdString(civtext::FormatCivText(utf8, ids)));
    // A name the file cannot hold goes out as text only.
    if (const std::optional<std::string> cp1252 = civfile::Utf8ToCp1252(utf8)) {
        if (const auto bytes = civfile::EncodeCivFile(*cp1252, ids)) {
            data->setData(kCivMimeType, QByteArray(reinterpret_cast<const char*>(bytes->data()),
                                                   qsizetype(bytes->size())));
        }
    }
    return data;
}

CivFromData ReadCivData(const QMimeData& data, std::size_t keepLines) {
    if (data.hasFormat(kCivMimeType)) {
        const QByteArray bytes = data.data(kCivMimeType);
        CivRead read = ReadCivBytes(
            {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
        if (read.content) {
            CivFromData civ;
            civ.recognised = true;
            civ.name = std::move(read.content->name);
            civ.civ = std::move(read.content->civ);
            return civ;
        }
    }
    // The cap of --from-text: a text is at least as many UTF-8 bytes as it
    // has UTF-16 units, so most floods are refused before any conversion.
    const QString text = data.text();
    CivFromData tooLarge;
    tooLarge.tooLarge = true;
    if (std::size_t(text.size()) > civtext::kMaxTextSize) {
        return tooLarge;
    }
    const std::string utf8 = text.toStdString();
    if (utf8.size() > civtext::kMaxTextSize) {
        return tooLarge;
    }
    civtext::ParsedCivText parsed = civtext::ParseCivText(utf8, keepLines);
    if (!parsed.recognised) {
        return {};
    }
    CivFromData civ;
    civ.recognised = true;
    civ.name = QString::fromStdString(parsed.name);
    civ.civ.ApplyFileIds(parsed.ids);
    civ.unrecognised = std::move(parsed.unrecognised);
    civ.unrecognisedCount = parsed.unrecognisedCount;
    return civ;
}

QString CivDataFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    return urls.size() == 1 && urls.constFirst().isLocalFile() ? urls.constFirst().toLocalFile()
                                                               : QString();
}

} // namespace civ
