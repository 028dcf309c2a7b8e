/*
 * Runs the search for game installations on a worker thread and keeps the answer for the window's
 * thread. Start gives each search a fresh Shared record; the thread's finished signal, or a caller
 * that waits, leads to TakeAnswer, which joins the thread before moving the result into the
 * members. A search can also be parked in m_waiting until a window paints. Choose only records a
 * folder, so a new search must follow before the answer reflects it.
 */
#include "ui/gamefolder.h"

#include "civfile/utf8path.h"
#include "civio/pathtext.h"
#include "gamefolder/layout.h"
#include "gamefolder/parallel.h"
#include "ui/settings.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace civ {

namespace {

constexpr auto kGameFolderKey = "gameFolder";

// How long Save and Open wait for a search before they go on without it,
// and closing for a search called off.
constexpr unsigned long kMomentMs = 300;
constexpr unsigned long kClosingMs = 100;

QString StoredGameFolder() {
    const auto settings = OpenUserSettings();
    return settings ? settings->value(QString::fromLatin1(kGameFolderKey)).toString() : QString();
}

} // namespace

CGameFolder::CGameFolder(QObject* parent) : QObject(parent) {}

CGameFolder::~CGameFolder() {
    if (m_shared) {
        // The flag goes up before the lock is taken, so the worker can begin to stop at once.
        // Clearing owner under the lock means onFirst has either finished posting to this object
        // or finds null.
        m_shared->cancel = true;
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        m_shared->owner = nullptr;
    }
    if (m_thread && !m_thread->wait(kClosingMs)) {
        // Stuck in the system (a folder on a hung network share): left to
        // end with the process. It owns what it touches.
        (void)m_thread.release();
    }
}

gamefolder::FolderEnvironment CGameFolder::Environment() const {
    gamefolder::FolderEnvironment env = gamefolder::ProcessEnvironment();
    // This run's choice wins over the stored one, so a folder that could not be saved still
    // counts.
    const QString chosen = m_chosen.isEmpty() ? StoredGameFolder() : m_chosen;
    env.chosenFolder = civfile::PathToUtf8(ToFsPath(chosen));
    return env;
}

void CGameFolder::Search() {
    // Started before the signal, so listeners already find Searching() true.
    Start(Environment());
    emit Changed();
}

void CGameFolder::SearchAfterFirstFrame(QWidget* window) {
    if (m_shared) {
        m_shared->cancel = true; // its answer would be dropped anyway
    }
    Join();
    m_waiting = Environment();
    m_window = window;
    window->installEventFilter(this);
    emit Changed();
}

bool CGameFolder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
        // After this paint, so the frame is on screen first.
        QTimer::singleShot(0, this, &CGameFolder::StartWaiting);
    }
    return false;
}

// Does nothing when a wait has started the parked search before the timer fires.
void CGameFolder::StartWaiting() {
    if (m_waiting) {
        // A copy, because Start takes a reference and resets m_waiting before its worker lambda
        // copies env.
        const gamefolder::FolderEnvironment env = *m_waiting;
        Start(env);
    }
}

void CGameFolder::Join() {
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
}

void CGameFolder::Start(const gamefolder::FolderEnvironment& env) {
    if (m_shared) {
        m_shared->cancel = true; // its answer would be dropped anyway
    }
    // Blocks until the old worker ends. The old record's lock must not be held here, since the
    // worker may need it in onFirst to finish.
    Join();
    m_waiting.reset();
    if (m_window != nullptr) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
    }
    auto shared = std::make_shared<Shared>();
    shared->owner = this;
    m_shared = shared;
    m_firstCivFolder.clear();
    // Callbacks carry their search's number: one posted by search 1 and delivered after search 2
    // started compares 1 with 2 and does nothing.
    const quint64 generation = ++m_generation;
    // The lambda holds env and shared by value, so a worker that outlives this object still has
    // valid data.
    m_thread.reset(QThread::create([env, shared, generation] {
        // Below the window's thread: the window stays responsive meanwhile.
        gamefolder::LowerThisThreadsPriority();
        gamefolder::LookupOptions options;
        options.cancel = &shared->cancel;
        options.onFirst = [shared, generation](const gamefolder::GameInstallation& first) {
            const std::lock_guard<std::mutex> hold(shared->lock);
            shared->first = first;
            // Queued into the owner's thread, and dropped there with the
            // owner or for a newer search.
            if (CGameFolder* owner = shared->owner) {
                QMetaObject::invokeMethod(
                    owner,
                    [owner, generation] {
                        if (generation == owner->m_generation) {
                            emit owner->Changed();
                        }
                    },
                    Qt::QueuedConnection);
            }
        };
        shared->answer = gamefolder::FindGameInstallations(env, options);
    }));
    // Queued into this object's thread; a dropped search's signal arrives
    // after a newer one started and is ignored.
    connect(m_thread.get(), &QThread::finished, this, [this, generation] {
        // m_thread is null here when a wait has already joined this same search while its signal
        // was still queued.
        if (generation == m_generation && m_thread) {
            TakeAnswer();
        }
    });
    m_thread->start();
}

void CGameFolder::TakeAnswer() {
    if (!Searching()) {
        return; // already taken by a wait
    }
    StartWaiting();
    Join();
    // Read without the lock: the worker has been joined, so it can no longer write the record.
    m_installations = m_shared ? std::move(m_shared->answer.installations)
                               : std::vector<gamefolder::GameInstallation>();
    m_cutShort = m_shared && m_shared->answer.cutShort;
    m_shared.reset();
    m_civFolderPath =
        m_installations.empty() ? std::filesystem::path() : m_installations.front().civFolder;
    m_civFolder = FromFsPath(m_civFolderPath);
    emit Changed();
}

bool CGameFolder::WaitAMoment() {
    if (!Searching()) {
        return true;
    }
    StartWaiting();
    // On a timeout the search goes on, and its finished signal brings the answer later.
    if (m_thread && !m_thread->wait(kMomentMs)) {
        return false;
    }
    TakeAnswer();
    return true;
}

const std::filesystem::path* CGameFolder::KnownCivFolderPath() {
    if (!Searching()) {
        return &m_civFolderPath;
    }
    if (m_shared) {
        const std::lock_guard<std::mutex> hold(m_shared->lock);
        if (m_shared->first) {
            // Copied into a member so the returned pointer stays good after the lock is released;
            // the next Start clears it.
            m_firstCivFolder = m_shared->first->civFolder;
            return &m_firstCivFolder;
        }
    }
    return nullptr;
}

void CGameFolder::Wait() {
    if (!Searching()) {
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TakeAnswer();
    QGuiApplication::restoreOverrideCursor();
}

const std::vector<gamefolder::GameInstallation>& CGameFolder::Installations() {
    Wait();
    return m_installations;
}

const QString& CGameFolder::CivFolder() {
    Wait();
    return m_civFolder;
}

const std::filesystem::path& CGameFolder::CivFolderPath() {
    Wait();
    return m_civFolderPath;
}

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
    // Set before the settings are tried, so the next search uses the folder even if storing it
    // fails below.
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
    // setValue may leave the change in memory; sync writes it out, so status() can report a failed
    // write.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        choice.outcome = ChoiceOutcome::NotStored;
        choice.settingsFile = settings->fileName();
    }
    return choice;
}

} // namespace civ
