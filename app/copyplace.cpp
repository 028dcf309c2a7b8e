#include "app/copyplace.h"

#include "civio/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace civ {

namespace {

// The state folder, where the recovery file goes too; empty without a home.
QString StateFolder() {
    const QString recovery = RecoveryFilePath();
    return recovery.isEmpty() ? QString() : QFileInfo(recovery).absolutePath();
}

// The file at `path` held for this process alone, or -1 while another
// holds it. A kernel lock rather than a lock file with the holder's
// details: it goes with its process, and taking it is one call.
std::intptr_t Hold(const QString& path) {
#ifdef _WIN32
    // Shared with no one while open, and gone once closed.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()),
                                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    return file == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(file);
#else
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // A holder that was leaving may have removed the file between our
        // open and our lock: then the lock is on a file no one else finds.
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            return fd;
        }
        ::close(fd);
    }
#endif
}

void Release(std::intptr_t held, const QString& path) {
#ifdef _WIN32
    (void)path;
    CloseHandle(reinterpret_cast<HANDLE>(held));
#else
    // Removed while still held, so no copy takes the place on a file about
    // to go.
    ::unlink(QFile::encodeName(path).constData());
    ::close(int(held));
#endif
}

QString PlaceFile(const QString& folder, int place) {
    return folder + QStringLiteral("/window-%1.lock").arg(place);
}

} // namespace

CCopyPlace::CCopyPlace() : CCopyPlace(StateFolder()) {}

CCopyPlace::CCopyPlace(const QString& folder) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return;
    }
    for (int place = 0; place < kPlaces; ++place) {
        if (const std::intptr_t held = Hold(PlaceFile(folder, place)); held != -1) {
            m_held = held;
            m_folder = folder;
            m_index = place;
            return;
        }
    }
}

CCopyPlace::~CCopyPlace() {
    if (m_held != -1) {
        Release(m_held, PlaceFile(m_folder, m_index));
        // A folder made only for the place goes with it; one that holds
        // anything else (the recovery file) stays.
        QDir().rmdir(m_folder);
    }
}

QPoint CascadedPosition(const QRect& available, const QRect& first, int place) {
    const int room =
        std::min(available.right() - first.right(), available.bottom() - first.bottom());
    const int steps = std::max(0, room / kCascadeStep) + 1;
    const int step = std::max(0, place) % steps;
    return first.topLeft() + QPoint(step, step) * kCascadeStep;
}

void PlaceApart(QWidget& window, int place) {
    if (place <= 0) {
        return;
    }
    if (const QScreen* screen = window.screen()) {
        window.move(CascadedPosition(screen->availableGeometry(), window.frameGeometry(), place));
    }
}

} // namespace civ
