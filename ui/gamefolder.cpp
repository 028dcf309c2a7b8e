#include "ui/gamefolder.h"

#include "civfile/utf8path.h"
#include "civio/pathtext.h"
#include "gamefolder/layout.h"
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

QString StoredGameFolder() {
    const auto settings = OpenUserSettings();
    return settings ? settings->value(QString::fromLatin1(kGameFolderKey)).toString() : QString();
}

} // namespace

CGameFolder::CGameFolder(QObject* parent) : QObject(parent) {}

CGameFolder::~CGameFolder() {
    Join();
}

gamefolder::FolderEnvironment CGameFolder::Environment() const {
    gamefolder::FolderEnvironment env = gamefolder::ProcessEnvironment();
    const QString chosen = m_chosen.isEmpty() ? StoredGameFolder() : m_chosen;
    env.chosenFolder = civfile::PathToUtf8(ToFsPath(chosen));
    return env;
}

void CGameFolder::Search() {
    Start(Environment());
    emit Changed();
}

void CGameFolder::SearchAfterFirstFrame(QWidget* window) {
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

void CGameFolder::StartWaiting() {
    if (m_waiting) {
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
    Join();
    m_waiting.reset();
    if (m_window != nullptr) {
        m_window->removeEventFilter(this);
        m_window = nullptr;
    }
    // The worker writes only this answer, which nothing reads before the
    // thread has finished.
    auto answer = std::make_shared<std::vector<gamefolder::GameInstallation>>();
    m_answer = answer;
    m_thread.reset(
        QThread::create([env, answer] { *answer = gamefolder::FindGameInstallations(env); }));
    const quint64 generation = ++m_generation;
    // Queued into this object's thread; a dropped search's signal arrives
    // after a newer one started and is ignored.
    connect(m_thread.get(), &QThread::finished, this, [this, generation] {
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
    m_installations = m_answer ? std::move(*m_answer) : std::vector<gamefolder::GameInstallation>();
    m_answer.reset();
    m_civFolderPath =
        m_installations.empty() ? std::filesystem::path() : m_installations.front().civFolder;
    m_civFolder = FromFsPath(m_civFolderPath);
    emit Changed();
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
    if (settings->status() != QSettings::NoError) {
        choice.outcome = ChoiceOutcome::NotStored;
        choice.settingsFile = settings->fileName();
    }
    return choice;
}

} // namespace civ
