#include "ui/gamefoldersearch.h"

#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace civ {

CGameFolderSearch::CGameFolderSearch(QObject* parent) : QObject(parent) {}

CGameFolderSearch::~CGameFolderSearch() {
    Join();
}

void CGameFolderSearch::Join() {
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
}

void CGameFolderSearch::StartAfterFirstFrame(QWidget* window,
                                             const civfile::FolderEnvironment& env) {
    Join();
    m_waiting = env;
    m_window = window;
    window->installEventFilter(this);
}

bool CGameFolderSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
        // After this paint, so the frame is on screen first.
        QTimer::singleShot(0, this, &CGameFolderSearch::StartWaiting);
    }
    return false;
}

void CGameFolderSearch::StartWaiting() {
    if (m_waiting) {
        const civfile::FolderEnvironment env = *m_waiting;
        Start(env);
    }
}

void CGameFolderSearch::Start(const civfile::FolderEnvironment& env) {
    Join();
    m_waiting.reset();
    if (m_window != nullptr) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
    }
    // The worker writes only this answer, which nothing reads before the
    // thread has finished.
    auto answer = std::make_shared<std::vector<civfile::GameInstallation>>();
    m_answer = answer;
    m_thread.reset(
        QThread::create([env, answer] { *answer = civfile::FindGameInstallations(env); }));
    const quint64 generation = ++m_generation;
    // Queued into this object's thread; a dropped search's signal arrives
    // after a newer one started and is ignored.
    connect(m_thread.get(), &QThread::finished, this, [this, generation] {
        if (generation == m_generation && m_thread) {
            emit Answered();
        }
    });
    m_thread->start();
}

std::vector<civfile::GameInstallation> CGameFolderSearch::Take() {
    StartWaiting();
    if (!m_thread) {
        return {};
    }
    Join();
    std::vector<civfile::GameInstallation> answer = std::move(*m_answer);
    m_answer.reset();
    return answer;
}

} // namespace civ
