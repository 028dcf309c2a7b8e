/*
 * Carries a civilization through the clipboard and drags: one half writes it out as text and file
 * bytes, the other decides whether offered data can be taken and reads it back. A drop is tested
 * by CanTakeCivData by way of AcceptAsCopy, and CopyOfCivData keeps what ReadCivData needs from
 * it. Data that names a file takes a separate path, since CivDataFile gives only the path and
 * leaves the reading to its caller. The functions share no state.
 */
#include "ui/civmimedata.h"

#include "civfile/civformat.h"
#include "civfile/controlchars.h"
#include "civfile/cp1252.h"
#include "civio/civread.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QUrl>

namespace civ {

std::unique_ptr<QMimeData> CivMimeData(const QString& name, const CCivilization& civ,
                                       const QString& language) {
    const std::string utf8 = name.toStdString();
    const std::vector<std::int32_t> ids = civ.IdsToSave();
    auto data = std::make_unique<QMimeData>();
    data->setText(
        QString::fromStdString(civtext::FormatCivText(utf8, ids, language.toStdString())));
    // A name the file cannot hold goes out as text only.
    if (const std::optional<std::string> cp1252 = civfile::Utf8ToCp1252(utf8)) {
        // Encoding can fail as well; the data then carries the text alone, and the caller is not
        // told.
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
    // The first check cannot catch everything: kMaxTextSize euro signs pass it, but take three
    // UTF-8 bytes each.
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

namespace {
constexpr qsizetype kListedLength = 60;
} // namespace

// `all` may exceed lines.size(), as ReadCivData keeps only the first keepLines. Of 12 lines, 10
// are quoted and " and 2 more" follows. That remainder is counted from 10, not from what was
// quoted, so `lines` must hold at least 10 entries whenever `all` is that high.
QString NotRecognisedText(const std::vector<civtext::TextLine>& lines, std::size_t all) {
    const auto count = qsizetype(all);
    QStringList shown;
    for (qsizetype i = 0; i < qsizetype(lines.size()) && i < qsizetype(kListedUnrecognisedLines);
         ++i) {
        QString text = QString::fromStdString(civfile::ShowControls(lines[std::size_t(i)].text));
        // Measured after ShowControls, so the limit holds for what is displayed. The dots count
        // too: 61 units become 57 and "...", while 60 stay whole.
        if (text.size() > kListedLength) {
            text = text.left(kListedLength - 3) + QStringLiteral("...");
        }
        shown << QLatin1Char('"') + text + QLatin1Char('"');
    }
    QString list = shown.join(QStringLiteral(", "));
    if (count > qsizetype(kListedUnrecognisedLines)) {
        list += QCoreApplication::translate("civ::CivMimeData", " and %n more", nullptr,
                                            int(count - qsizetype(kListedUnrecognisedLines)));
    }
    // %n is filled in by translate and the list only then by arg, so a "%n" or "%1" inside a
    // quoted line stays as it is.
    return QCoreApplication::translate("civ::CivMimeData", "%n lines were not recognised: %1",
                                       nullptr, int(count))
        .arg(list);
}

bool CanTakeCivData(const QMimeData* data) {
    if (data == nullptr) {
        return false;
    }
    // URLs decide before the text is looked at: a dragged web link often brings text along, which
    // would otherwise be accepted.
    if (data->hasUrls()) {
        return !CivDataFile(*data).isEmpty(); // never several files, nor a web address
    }
    return data->hasFormat(kCivMimeType) || data->hasText();
}

bool AcceptAsCopy(QDropEvent* event) {
    if (!CanTakeCivData(event->mimeData()) || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    // The proposed action may be a move, after which the source would remove its original.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

std::shared_ptr<QMimeData> CopyOfCivData(const QMimeData& data) {
    auto copy = std::make_shared<QMimeData>();
    // No URL list is copied, so CivDataFile finds nothing in the copy; a file's path must be taken
    // from the drop itself.
    for (const QString& format : {kCivMimeType, QStringLiteral("text/plain")}) {
        if (data.hasFormat(format)) {
            copy->setData(format, data.data(format));
        }
    }
    if (!copy->hasText() && data.hasText()) {
        copy->setText(data.text());
    }
    return copy;
}

} // namespace civ
