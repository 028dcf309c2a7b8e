/*
 * Builds the two lists behind one-click opening: the .civ files of a folder, and the recent paths
 * kept in the settings. ListCivFolder collects paths by suffix, sorts and caps them, then has
 * ReadEntry read and decode each one through a single shared table. A file that can't be read or
 * decoded still gets an entry, with a problem text in place of name and points. The recentfiles
 * functions each open the settings anew and quietly do nothing, or return an empty list, when
 * there are none.
 */
#include "ui/quickopen.h"

#include "catalog/civilization.h"
#include "civfile/civformat.h"
#include "civfile/cp1252.h"
#include "civfile/safefile.h"
#include "civio/pathtext.h"
#include "ui/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <system_error>

namespace civ {

namespace {

constexpr auto kRecentFilesKey = "recentFiles";

bool HasCivSuffix(const std::filesystem::path& name) {
    // Setting bit 0x20 folds ASCII case, so 'C' (0x43) becomes 'c' (0x63) and .CIV matches as
    // well. A file named just ".civ" has no extension by the library's rules and is left out.
    const std::u8string ext = name.extension().u8string();
    return ext.size() == 4 && ext[0] == u8'.' && (ext[1] | 0x20) == u8'c' &&
           (ext[2] | 0x20) == u8'i' && (ext[3] | 0x20) == u8'v';
}

// The reason in the words Open would use.
QString Problem(const civfile::FileRead& read) {
    switch (read.status) {
    case civfile::FileReadStatus::Ok:
        return {};
    case civfile::FileReadStatus::NotFound:
        return QStringLiteral("The file does not exist.");
    case civfile::FileReadStatus::NotRegular:
        return QStringLiteral("It is not a regular file.");
    case civfile::FileReadStatus::TooLarge:
        return QStringLiteral("It is not a Civilization file: %1")
            .arg(QString::fromStdString(civfile::DescribeReadError(civfile::ReadError::TooLarge)));
    case civfile::FileReadStatus::Failed:
        break;
    }
    return AsSentence(QString::fromStdString(read.reason));
}

CivFolderEntry ReadEntry(const std::filesystem::path& file, CCivilization& table) {
    CivFolderEntry entry{FromFsPath(file), {}, 0, {}};
    const civfile::FileRead read = civfile::ReadRegularFile(file, civfile::kMaxFileSize);
    if (read.status != civfile::FileReadStatus::Ok) {
        entry.problem = Problem(read);
        return entry;
    }
    // The decoder is handed a view of read.bytes, not a copy, so read has to stay alive during the
    // call.
    const civfile::ReadResult content = civfile::DecodeCivFile(
        {reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size()});
    if (!content.content) {
        entry.problem = QStringLiteral("It is not a Civilization file: %1")
                            .arg(QString::fromStdString(civfile::DescribeReadError(content.error)));
        return entry;
    }
    entry.name = QString::fromStdString(civfile::Cp1252ToUtf8(content.content->name));
    table.ApplyFileIds(content.content->ids); // as Open applies them
    entry.pointsLeft = table.Points();
    return entry;
}

} // namespace

CivFolderListing ListCivFolder(const std::filesystem::path& folder, std::size_t cap) {
    CivFolderListing listing;
    if (folder.empty()) {
        return listing;
    }
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code forms don't throw: a folder that can't be opened gives an empty listing, and
    // a failure midway keeps the paths found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (HasCivSuffix(it->path().filename())) {
            files.push_back(it->path());
        }
    }
    // Directory order is unspecified, so sorting has to come before the cut for the same files to
    // be kept each time.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    // With a cap of 2, three files leave two and set more; exactly two leave it false.
    if (files.size() > cap) {
        files.resize(cap);
        listing.more = true;
    }
    CCivilization table; // one table for every file
    for (const auto& file : files) {
        listing.entries.push_back(ReadEntry(file, table));
    }
    // Damaged entries compare equal to each other, so only a stable sort keeps them in file name
    // order.
    std::stable_sort(listing.entries.begin(), listing.entries.end(),
                     [](const CivFolderEntry& a, const CivFolderEntry& b) {
                         if (a.problem.isEmpty() != b.problem.isEmpty()) {
                             return a.problem.isEmpty();
                         }
                         return a.problem.isEmpty() &&
                                QString::localeAwareCompare(a.name, b.name) < 0;
                     });
    return listing;
}

namespace recentfiles {

QStringList Load() {
    const auto settings = OpenUserSettings();
    if (!settings) {
        return {};
    }
    QStringList files = settings->value(QString::fromLatin1(kRecentFilesKey)).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kKept);
}

void Note(const QString& path) {
    const auto settings = OpenUserSettings();
    if (!settings) {
        return;
    }
    // Made absolute so that a relative and a full spelling of one path count as the same entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = Load();
    files.removeAll(absolute);
    files.prepend(absolute);
    // A new path on a full list makes nine, and the cut to kKept drops the last; a path already
    // listed only moves to the front.
    settings->setValue(QString::fromLatin1(kRecentFilesKey), files.mid(0, kKept));
}

void Clear() {
    if (const auto settings = OpenUserSettings()) {
        settings->remove(QString::fromLatin1(kRecentFilesKey));
    }
}

} // namespace recentfiles

} // namespace civ
