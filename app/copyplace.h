#pragma once

// Copies of the editor side by side: each running copy holds a numbered
// place, and the window of a copy started while another shows goes apart
// from the first's, down and to the right, as Windows cascades windows.

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

namespace civ {

class CCopyPlace {
public:
    // Places a copy can hold; a copy beyond them takes no place and is
    // placed as the first.
    static constexpr int kPlaces = 16;

    // Takes the lowest place no running copy holds, as a lock on a file in
    // `folder` (the user's state folder by default). The system holds the
    // lock for the process, so a place whose copy died is free again at
    // once, with nothing to find stale.
    CCopyPlace();
    explicit CCopyPlace(const QString& folder);
    ~CCopyPlace();
    CCopyPlace(const CCopyPlace&) = delete;
    CCopyPlace& operator=(const CCopyPlace&) = delete;

    // 0 for the first copy (or one that found no place), 1 for the second...
    int Index() const { return m_index; }

private:
    // The held file: a descriptor, or on Windows a handle.
    std::intptr_t m_held = -1;
    QString m_folder;
    int m_index = 0;
};

// The step between two cascaded windows, in device-independent pixels:
// about a caption bar's height, so each window's top edge shows.
inline constexpr int kCascadeStep = 30;

// Where the window that opens at `first` goes as the window of the copy in
// `place` (0 for the first copy) on a screen whose free area is
// `available`: one step down and to the right per place, starting over at
// `first` where it would leave the area, so it never does (unless `first`
// already does).
QPoint CascadedPosition(const QRect& available, const QRect& first, int place);

// Moves `window`, placed for the first copy and not yet shown, to its
// place's position on its screen.
void PlaceApart(QWidget& window, int place);

} // namespace civ
