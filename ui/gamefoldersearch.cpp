#include "ui/gamefoldersearch.h"

#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <system_error>

namespace civ {

namespace {

// The player's choice stands right after TARNVALE_DIR. A lookup that does not
// list it there yet gets it put there; one that does is left as it is.
void PutChoiceFirst(const civfile::FolderEnvironment& env,
                    std::vector<civfile::GameInstallation>& found) {
    if (!env.tarnvaleDir.empty() || env.chosenFolder.empty()) {
        return;
    }
    const auto game = civfile::GameFolderFromChoice(env.chosenFolder);
    if (!game) {
        return;
    }
    for (const civfile::GameInstallation& each : found) {
        std::error_code ec;
        if (std::filesystem::equivalent(each.gameFolder, *game, ec)) {
            return;
        }
    }
    civfile::FolderEnvironment only;
    only.tarnvaleDir = game->string();
    std::vector<civfile::GameInstallation> chosen = civfile::FindGameInstallations(only);
    if (!chosen.empty()) {
        chosen.front().source = "Chosen in the editor";
        found.insert(found.begin(), chosen.front());
    }
}

} // namespace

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
    m_thread.reset(QThread::create([env, answer] {
        *answer = civfile::FindGameInstallations(env);
        PutChoiceFirst(env, *answer);
    }));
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
