#pragma once

// The game folder as the window knows it: the lookup off the window's thread
// (a Proton prefix's registry file runs to megabytes and a player may have
// dozens, so the window shows before the answer is in), the player's choice
// (kept in the settings, or for this run only where there is no home to keep
// them in), and what was found, told to the views as Found(answer).

#include "gamefolder/lookup.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace civ {

class CBackgroundWork;

// What the lookup has said so far.
struct GameFolderAnswer {
    bool searching = false; // the whole answer is not in yet
    // The civilizations folder in use as soon as it is certain: once the
    // answer is in (empty when the game was not found: files go to the
    // current directory), or while the search goes on once the steps before
    // the one that found it are done.
    std::optional<std::filesystem::path> civFolder;
    // The answer, once in; the first installation is the one in use.
    std::vector<gamefolder::GameInstallation> installations;
    bool cutShort = false; // the search was cut short by its budget
};

class CGameFolder : public QObject {
    Q_OBJECT
public:
    explicit CGameFolder(QObject* parent = nullptr);
    ~CGameFolder() override;

    // Looks for the game again, with the player's choice, at once. A search
    // still running is called off and its answer dropped, so only the newest
    // one ever answers.
    void Search();
    // The same once `window` has painted its first frame: reading megabytes
    // while the window builds its first frame slows the frame even from
    // another thread (the two share the process's memory map).
    void SearchAfterFirstFrame(QWidget* window);

    const GameFolderAnswer& Answer() const { return m_answer; }

    // Save, Open and the menus wait this long at most for the whole answer
    // (starting a search that waits for the frame), then go on with what
    // Answer() says.
    static constexpr unsigned long kSaveWaitMs = 300;
    void WaitBrieflyForTheAnswer();
    // Waits for the whole answer, with a busy cursor: where a command of the
    // player's needs it (another folder chosen takes effect at once).
    void WaitForTheAnswer();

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
    // A search started, its folder in use became certain, or it answered.
    void Found(const GameFolderAnswer& answer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    gamefolder::FolderEnvironment Environment() const;
    void Start(const gamefolder::FolderEnvironment& env);
    void StartWaiting();
    void StopWatchingTheFrame();

    // What the search's thread shares with this one.
    struct Shared;

    CBackgroundWork* m_work;
    std::shared_ptr<Shared> m_shared;                       // the running search's
    std::optional<gamefolder::FolderEnvironment> m_waiting; // for the first frame
    QWidget* m_window = nullptr;
    GameFolderAnswer m_answer;
    QString m_chosen; // this run's choice, also where it cannot be stored
};

} // namespace civ
