/*
 * Lists a folder in three passes: paths are collected by suffix, sorted by file name and cut to
 * the cap, and only then read and put in display order. The cut comes before the reads, so a
 * crowded folder costs no more than cap of them. A file that fails to read stays in the list with
 * its reason.
 */
#include "civio/civfolder.h"

#include "civfile/text.h"
#include "civio/pathtext.h"

#include <algorithm>

namespace civ {

namespace {

// "Rome.CIV" passes, but a file named just ".civ" does not: its leading dot belongs to the stem,
// so its extension is empty.
bool HasCivSuffix(const std::filesystem::path& name) {
    const std::u8string ext = name.extension().u8string();
    return civfile::text::EqualsIgnoringAsciiCase(
        std::string_view(reinterpret_cast<const char*>(ext.data()), ext.size()), ".civ");
}

CivFolderEntry ReadEntry(const std::filesystem::path& file) {
    CivRead read = ReadCivFile(file);
    CivFolderEntry entry{file, std::move(read.content), {}};
    // Asks the entry, since read.content has been moved from.
    if (!entry.content) {
        entry.problem = ProblemAsSentence(read.problem);
    }
    return entry;
}

} // namespace

CivFolderListing ListCivFolder(const std::filesystem::path& folder, std::size_t cap) {
    CivFolderListing listing;
    if (folder.empty()) {
        return listing;
    }
    std::vector<std::filesystem::path> files;
    civfile::ScanFolder(folder, [&files](const std::filesystem::directory_entry& entry) {
        if (HasCivSuffix(entry.path().filename())) {
            files.push_back(entry.path());
        }
    });
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    // With a cap of 3, three files leave `more` false; a fourth is dropped and sets it.
    if (files.size() > cap) {
        files.resize(cap);
        listing.more = true;
    }
    for (const auto& file : files) {
        listing.entries.push_back(ReadEntry(file));
    }
    std::stable_sort(listing.entries.begin(), listing.entries.end(),
                     [](const CivFolderEntry& a, const CivFolderEntry& b) {
                         if (a.content.has_value() != b.content.has_value()) {
                             return a.content.has_value();
                         }
                         // Two damaged entries compare as equal, so the stable sort keeps them in
                         // file-name order.
                         return a.content &&
                                QString::localeAwareCompare(a.content->name, b.content->name) < 0;
                     });
    return listing;
}

} // namespace civ
