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
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QThread;
class QWidget;

namespace civ {

class CGameFolder : public QObject {
    Q_OBJECT
public:
    explicit CGameFolder(QObject* parent = nullptr);
    ~CGameFolder() override; // waits for a search still running

    // Looks for the game again, with the player's choice, at once. A search
    // still running is waited for and its answer dropped, so only the newest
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

    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<std::vector<gamefolder::GameInstallation>> m_answer; // the worker's
    quint64 m_generation = 0;
    std::optional<gamefolder::FolderEnvironment> m_waiting; // for the first frame
    QWidget* m_window = nullptr;

    std::vector<gamefolder::GameInstallation> m_installations;
    std::filesystem::path m_civFolderPath;
    QString m_civFolder;
    QString m_chosen; // this run's choice, also where it cannot be stored
};

} // namespace civ
