/*
 * Turns a civilization and its name into a short text of fixed lines and back, and keeps that text
 * in one per-user file. Writing finds the path, makes the folder, encodes and replaces the file
 * whole; reading finds the same path, takes a bounded number of bytes and decodes them strictly.
 * The encoder and the decoder share the first line, the line order and the label conversion, so a
 * change to one needs the same change in the other.
 */
#include "civio/recovery.h"

#include "civfile/safefile.h"
#include "civio/atomicwrite.h"
#include "civio/pathtext.h"
#include "civio/userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <vector>

namespace civ {

namespace {

constexpr char kFirstLine[] = "Tarnvale Civilization Editor unsaved civilization 1";
constexpr std::size_t kMaxRecoverySize = 64 * 1024;
// Bounds the cost of one row and, multiplied by the number of bonuses, how far below zero the
// points may go.
constexpr int kMaxCost = 9999;

// What may follow a fixed word and one space on a line.
std::optional<QByteArray> After(const QByteArray& line, const char* word) {
    // With the space in the prefix, "names Rome" does not pass for "name", while "name " with
    // nothing after it gives an empty text, not a failure.
    const QByteArray prefix = QByteArray(word) + ' ';
    if (!line.startsWith(prefix)) {
        return std::nullopt;
    }
    return line.mid(prefix.size());
}

// Catalog labels are Latin-1; the file holds them as UTF-8.
QByteArray LabelToUtf8(std::string_view label) {
    return QString::fromLatin1(label.data(), qsizetype(label.size())).toUtf8();
}

std::string LabelFromUtf8(const QByteArray& text) {
    return QString::fromUtf8(text).toLatin1().toStdString();
}

// Comparing with the number written out again also refuses leading zeros: "012" parses as 12, but
// 12 is written "12".
std::optional<int> ToInt(const QByteArray& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt takes surrounding blanks and a "+"; the file never has them.
    if (!ok || value < low || value > high || text != QByteArray::number(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

QString RecoveryFilePath() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
    // The state folder of the XDG base directories.
    const QString state = XdgUserFolder("XDG_STATE_HOME", QStringLiteral(".local/state"));
    if (state.isEmpty()) {
        return {};
    }
    // The application name must be set before the first call and stay the same, or a later start
    // looks in another folder.
    const QString folder = state + QLatin1Char('/') + QCoreApplication::applicationName();
#endif
    if (folder.isEmpty()) {
        return {};
    }
    return folder + QStringLiteral("/unsaved-civilization");
}

QByteArray EncodeRecovery(const QString& name, const CCivilization& civ) {
    QByteArray out = QByteArray(kFirstLine) + '\n';
    // Encoding keeps the name on one line: a line break becomes %0A and a percent sign %25. Spaces
    // stay as they are.
    out += "name " + name.toUtf8().toPercentEncoding(" ") + '\n';
    out += "points " + QByteArray::number(civ.Points()) + '\n';
    for (const ChosenRow& row : civ.ChosenRows()) {
        const QByteArray label = LabelToUtf8(row.label);
        if (row.IsHeader()) {
            out += "header " + label + '\n';
        } else {
            // The cost comes first because the decoder splits at the first space: "12 20% Attack"
            // gives cost 12 and label "20% Attack".
            out += "bonus " + QByteArray::fromStdString(row.costText) + ' ' + label + '\n';
        }
    }
    out += "end\n";
    return out;
}

std::optional<RecoveredCivilization> DecodeRecovery(const QByteArray& bytes) {
    if (!bytes.endsWith("\nend\n")) {
        return std::nullopt; // not ours, or cut short
    }
    // Without its last line break the text splits with "end" as the last line, not an empty one.
    // Four lines are the least: a civilization with no rows.
    const QList<QByteArray> lines = bytes.first(bytes.size() - 1).split('\n');
    if (lines.size() < 4 || lines.front() != kFirstLine) {
        return std::nullopt;
    }
    const auto name = After(lines[1], "name");
    const auto pointsText = After(lines[2], "points");
    if (!name || !pointsText) {
        return std::nullopt;
    }
    const auto points = ToInt(*pointsText, -kMaxCost * int(kBonusCount), kBudget);
    if (!points) {
        return std::nullopt;
    }
    std::vector<KeptRow> rows;
    // Stops before the closing "end", which is no row.
    for (qsizetype i = 3; i + 1 < lines.size(); ++i) {
        if (rows.size() > CCivilization::kSlotCount + kCategoryCount) {
            return std::nullopt;
        }
        if (const auto header = After(lines[i], "header")) {
            rows.push_back({true, LabelFromUtf8(*header), 0});
            continue;
        }
        const auto bonus = After(lines[i], "bonus");
        // A line that is no bonus gives -1 and one without a cost gives 0; both fail the test
        // below and refuse the whole file.
        const qsizetype space = bonus ? bonus->indexOf(' ') : -1;
        const auto cost = space > 0 ? ToInt(bonus->first(space), 1, kMaxCost) : std::nullopt;
        if (!cost) {
            return std::nullopt;
        }
        rows.push_back({false, LabelFromUtf8(bonus->mid(space + 1)), *cost});
    }
    RecoveredCivilization recovered;
    recovered.name = QString::fromUtf8(QByteArray::fromPercentEncoding(*name));
    // With every row known, the points are a check on the rows; with some
    // skipped, they are recounted from what is left.
    if (recovered.civ.RestoreChosenRows(rows) == 0 && recovered.civ.Points() != *points) {
        return std::nullopt;
    }
    return recovered;
}

QString WriteRecoveryFile(const QString& name, const CCivilization& civ) {
    const QString path = RecoveryFilePath();
    if (path.isEmpty()) {
        return QStringLiteral("There is no folder for it.");
    }
    // Also succeeds when the folder is already there; the write below needs it to exist.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return QStringLiteral("Could not make the folder %1.").arg(QFileInfo(path).path());
    }
    const WriteOutcome written =
        WriteFileAtomically(path, EncodeRecovery(name, civ), FileOwner::Program);
    return written.ok ? QString() : written.qtReason;
}

// A missing, oversized, unreadable or damaged file gives the same answer, nothing, without a
// reason.
std::optional<RecoveredCivilization> ReadRecoveryFile() {
    const QString path = RecoveryFilePath();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const civfile::FileRead read = civfile::ReadRegularFile(ToFsPath(path), kMaxRecoverySize);
    if (read.status != civfile::FileReadStatus::Ok) {
        return std::nullopt;
    }
    return DecodeRecovery(QByteArray::fromStdString(read.bytes));
}

} // namespace civ
