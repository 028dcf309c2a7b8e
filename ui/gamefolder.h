#pragma once

// The game folder as the window knows it: the lookup on a worker thread (a
// Proton prefix's registry file runs to megabytes and a player may have
// dozens, so the window shows before the answer is in), the player's choice
// (kept in the settings, or for this run only where there is no home to keep
// them in), the installations found and the civilizations folder in use.
// Plain QThread, not QtConcurrent, which the Windows build lacks.

#include "gamefolder/lookup.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QThread;
class QWidget;

namespace civ {

class CGameFolder : public QObject {
    Q_OBJECT
public:
    explicit CGameFolder(QObject* parent = nullptr);
    // Calls off a search still running and waits for it a moment at most:
    // one stuck in the system is left to end with the process.
    ~CGameFolder() override;

    // Looks for the game again, with the player's choice, at once. A search
    // still running is called off and its answer dropped, so only the newest
    // one ever answers.
    void Search();
    // The same once `window` has painted its first frame: reading megabytes
    // while the window builds its first frame slows the frame even from
    // another thread (the two share the process's memory map).
    void SearchAfterFirstFrame(QWidget* window);

    // Whether a search was asked for whose answer has not been taken.
    bool Searching() const { return m_thread != nullptr || m_waiting.has_value(); }
    // Takes the newest search's answer, waiting for it where it runs (and
    // starting it where it still waits for the frame), with a busy cursor:
    // never a half answer.
    void Wait();
    // The same for a moment at most (starting a search that waits for the
    // frame); whether the answer is in.
    bool WaitAMoment();

    // The civilizations folder in use as soon as it is certain: once the
    // answer is in, or while the search goes on once the steps before the
    // one that found it are done. Null while it is not known yet.
    const std::filesystem::path* KnownCivFolderPath();
    // Whether the answer came from a search cut short by its budget.
    bool CutShort() const { return m_cutShort; }

    // The answer; each waits first. The first installation is the one in use.
    const std::vector<gamefolder::GameInstallation>& Installations();
    // Its civilizations folder, ending with a separator; empty when the game
    // was not found (files go to the current directory).
    const QString& CivFolder();
    const std::filesystem::path& CivFolderPath(); // as the system names it

    enum class ChoiceOutcome {
        Remembered,
        NotText,       // Qt lost bytes of the name: it names nothing
        Missing,       // the folder does not exist
        NotRemembered, // used for this run only: no home to keep settings in
        NotStored,     // used, but the settings file could not be written
    };
    struct Choice {
        ChoiceOutcome outcome;
        QString settingsFile;         // for NotStored
        bool tarnvaleDirWins = false; // TARNVALE_DIR names a folder, which stays in use
    };
    // Takes the folder the player picked (the game folder or its
    // civilizations folder) for the next search and remembers it.
    Choice Choose(const QString& folder);

signals:
    // A search started or answered: what Searching() and the answer say.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    gamefolder::FolderEnvironment Environment() const;
    void Start(const gamefolder::FolderEnvironment& env);
    void StartWaiting();
    void Join();
    void TakeAnswer();

    // What the worker hands over: the first installation as soon as it is
    // certain, and the answer, which nothing reads before the thread ends.
    struct Shared {
        std::atomic<bool> cancel{false};
        std::mutex lock;
        std::optional<gamefolder::GameInstallation> first; // under the lock
        CGameFolder* owner = nullptr;                      // under the lock; null once gone
        gamefolder::LookupAnswer answer;
    };

    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<Shared> m_shared; // the newest search's
    quint64 m_generation = 0;
    std::optional<gamefolder::FolderEnvironment> m_waiting; // for the first frame
    QWidget* m_window = nullptr;

    std::vector<gamefolder::GameInstallation> m_installations;
    std::filesystem::path m_civFolderPath;
    QString m_civFolder;
    bool m_cutShort = false;
    std::filesystem::path m_firstCivFolder; // while searching, once certain
    QString m_chosen;                       // this run's choice, also where it cannot be stored
};

} // namespace civ
