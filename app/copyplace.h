#pragma once

// Copies of the editor side by side: each running copy holds a numbered
// place, by which the main window of a copy started while another shows
// puts itself apart (ui/cascade.h).

#include <QString>
#include <memory>

class QLockFile;

namespace civ {

class CCopyPlace {
public:
    // Places a copy can hold; a copy beyond them takes no place and is
    // placed as the first.
    static constexpr int kPlaces = 16;

    // Takes the lowest place no running copy holds, as a lock file in
    // `folder` (the user's state folder by default); a place whose copy
    // died is free again.
    CCopyPlace();
    explicit CCopyPlace(const QString& folder);
    ~CCopyPlace();
    CCopyPlace(const CCopyPlace&) = delete;
    CCopyPlace& operator=(const CCopyPlace&) = delete;

    // 0 for the first copy (or one that found no place), 1 for the second...
    int Index() const { return m_index; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_folder;
    int m_index = 0;
};

} // namespace civ
