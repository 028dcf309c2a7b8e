#include "app/copyplace.h"

#include "civio/recovery.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace civ {

namespace {

// The state folder, where the recovery file goes too; empty without a home.
QString StateFolder() {
    const QString recovery = RecoveryFilePath();
    return recovery.isEmpty() ? QString() : QFileInfo(recovery).absolutePath();
}

} // namespace

CCopyPlace::CCopyPlace() : CCopyPlace(StateFolder()) {}

CCopyPlace::CCopyPlace(const QString& folder) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return;
    }
    for (int place = 0; place < kPlaces; ++place) {
        auto lock =
            std::make_unique<QLockFile>(folder + QStringLiteral("/window-%1.lock").arg(place));
        // Only a lock whose copy is gone is stale, however old it is.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_folder = folder;
            m_index = place;
            return;
        }
    }
}

CCopyPlace::~CCopyPlace() {
    if (m_lock) {
        m_lock.reset();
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
