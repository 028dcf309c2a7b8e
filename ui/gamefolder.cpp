/*
 * Finds the game's folder on a background worker and reports each stage through Found: searching,
 * a first hit, then the full answer. A search starts at once through Search, or waits in m_waiting
 * until the window has painted or someone needs the answer. m_shared is set while a search runs
 * and links it to this object, and m_answer holds what was last reported. Choose records the
 * player's folder but starts no search; the next Environment call picks it up.
 */
#include "ui/gamefolder.h"

#include "civfile/utf8path.h"
#include "civio/pathtext.h"
#include "gamefolder/layout.h"
#include "gamefolder/parallel.h"
#include "ui/backgroundwork.h"
#include "ui/settings.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <mutex>

namespace civ {

namespace {

constexpr auto kGameFolderKey = "gameFolder";

QString StoredGameFolder() {
    const auto settings = OpenUserSettings();
    return settings ? settings->value(QString::fromLatin1(kGameFolderKey)).toString() : QString();
}

} // namespace

// Owned jointly by the object and the worker's function, so a search that was called off can still
// use its own copy after a new one has begun.
struct CGameFolder::Shared {
    std::atomic<bool> cancel{false};
    std::mutex lock;
    std::optional<std::filesystem::path> first; // under the lock
};

CGameFolder::CGameFolder(QObject* parent) : QObject(parent), m_work(new CBackgroundWork(this)) {
    connect(m_work, &CBackgroundWork::Progress, this, [this] {
        // Progress that arrives after the final answer must not overwrite it with the first hit.
        if (!m_shared) {
            return;
        }
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_answer.civFolder = m_shared->first;
        emit Found(m_answer);
    });
}

// Closing calls the search off; the work waits for it a moment at most.
CGameFolder::~CGameFolder() {
    if (m_shared) {
        m_shared->cancel = true;
    }
}

gamefolder::FolderEnvironment CGameFolder::Environment() const {
    gamefolder::FolderEnvironment env = gamefolder::ProcessEnvironment();
    // This session's choice comes before the stored one, so it counts even where the settings
    // could not be written.
    const QString chosen = m_chosen.isEmpty() ? StoredGameFolder() : m_chosen;
    env.chosenFolder = civfile::PathToUtf8(ToFsPath(chosen));
    return env;
}

void CGameFolder::Search() {
    Start(Environment());
}

void CGameFolder::SearchAfterFirstFrame(QWidget* window) {
    if (m_shared) {
        m_shared->cancel = true; // its answer would be dropped anyway
    }
    m_work->Drop();
    m_shared.reset();
    StopWatchingTheFrame();
    // The environment is read now, not when the search starts; a folder chosen in between needs a
    // new search.
    m_waiting = Environment();
    m_window = window;
    window->installEventFilter(this);
    // Reported as searching although nothing runs yet, so listeners need not tell waiting from
    // working.
    m_answer = GameFolderAnswer{true, std::nullopt, {}, false};
    emit Found(m_answer);
}

bool CGameFolder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Paint) {
        // One paint is enough; later ones would only queue more timers.
        StopWatchingTheFrame();
        // After this paint, so the frame is on screen first.
        QTimer::singleShot(0, this, &CGameFolder::StartWaiting);
    }
    // The paint must still reach the window, so the event is never consumed.
    return false;
}

void CGameFolder::StopWatchingTheFrame() {
    if (m_window != nullptr) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
    }
}

// Called by the timer and by both waits. Whichever comes first starts the search and Start clears
// m_waiting, so the others do nothing.
void CGameFolder::StartWaiting() {
    if (m_waiting) {
        // A copy, because Start resets m_waiting before it is done with `env`; a reference into it
        // would dangle.
        const gamefolder::FolderEnvironment env = *m_waiting;
        Start(env);
    }
}

void CGameFolder::Start(const gamefolder::FolderEnvironment& env) {
    if (m_shared) {
        m_shared->cancel = true; // its answer would be dropped anyway
    }
    m_waiting.reset();
    StopWatchingTheFrame();
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    m_answer = GameFolderAnswer{true, std::nullopt, {}, false};
    // The worker's function captures `env` and `shared` by value and never `this`, so it does not
    // depend on this object's members.
    m_work->RunThenCallback(
        [env, shared](const CBackgroundWork::TellProgress& tell) {
            // Below the window's thread: the window stays responsive meanwhile.
            gamefolder::LowerThisThreadsPriority();
            gamefolder::LookupOptions options;
            options.cancel = &shared->cancel;
            options.onFirst = [shared, &tell](const gamefolder::GameInstallation& first) {
                {
                    const std::lock_guard<std::mutex> hold(shared->lock);
                    shared->first = first.civFolder;
                }
                // Told after the lock is released, since the Progress handler takes the same lock.
                tell();
            };
            return gamefolder::FindGameInstallations(env, options);
        },
        [this](gamefolder::LookupAnswer found) {
            // Marks the search as over before the answer is filled in, which makes the handler
            // ignore late progress.
            m_shared.reset();
            m_answer.searching = false;
            m_answer.installations = std::move(found.installations);
            m_answer.cutShort = found.cutShort;
            // An empty path means the search ended without a hit; nullopt, set by Start, means not
            // known yet.
            m_answer.civFolder = m_answer.installations.empty()
                                     ? std::filesystem::path()
                                     : m_answer.installations.front().civFolder;
            emit Found(m_answer);
        });
    emit Found(m_answer);
}

void CGameFolder::WaitBrieflyForTheAnswer() {
    // Without this, a search still held back for the first paint would not be running, and the
    // wait would be for nothing.
    StartWaiting();
    // The time may run out first, so m_answer can still say searching afterwards.
    m_work->WaitFor(kSaveWaitMs);
}

void CGameFolder::WaitForTheAnswer() {
    if (!m_answer.searching) {
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    StartWaiting();
    m_work->WaitFor(ULONG_MAX);
    QGuiApplication::restoreOverrideCursor();
}

// The first two failures leave the earlier choice untouched. From then on the folder applies to
// this session, whatever the outcome says about storing it.
CGameFolder::Choice CGameFolder::Choose(const QString& folder) {
    Choice choice{ChoiceOutcome::Remembered, {}, !qEnvironmentVariableIsEmpty("TARNVALE_DIR")};
    if (LostBytes(folder)) {
        choice.outcome = ChoiceOutcome::NotText;
        return choice;
    }
    const auto game = gamefolder::GameFolderFromChoice(ToFsPath(folder));
    if (!game) {
        choice.outcome = ChoiceOutcome::Missing;
        return choice;
    }
    // What GameFolderFromChoice returned is kept, which need not be the folder passed in.
    m_chosen = FromFsPath(*game);
    if (!SettingsHaveAHome()) {
        choice.outcome = ChoiceOutcome::NotRemembered;
        return choice;
    }
    const auto settings = OpenUserSettings();
    if (!settings) {
        choice.outcome = ChoiceOutcome::NotStored;
        choice.settingsFile = SettingsFilePath();
        return choice;
    }
    settings->setValue(QString::fromLatin1(kGameFolderKey), m_chosen);
    settings->sync();
    // setValue reports no write errors; the status tells of them only once sync has tried to write
    // the file.
    if (settings->status() != QSettings::NoError) {
        choice.outcome = ChoiceOutcome::NotStored;
        choice.settingsFile = settings->fileName();
    }
    return choice;
}

} // namespace civ
