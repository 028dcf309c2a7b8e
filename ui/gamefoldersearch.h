#pragma once

// The game folder lookup off the window's thread: a Proton prefix's registry
// file runs to megabytes and a player may have dozens, so the window shows
// before the answer is in. Plain QThread (not QtConcurrent, which the Windows
// build lacks); the answer reaches the window as a queued signal.

#include "civfile/civfolder.h"

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

class QThread;
class QWidget;

namespace civ {

class CGameFolderSearch : public QObject {
    Q_OBJECT
public:
    explicit CGameFolderSearch(QObject* parent = nullptr);
    ~CGameFolderSearch() override; // waits for a search still running

    // Starts a search of `env`. One still running is waited for first and its
    // answer dropped, so only the newest search ever answers.
    void Start(const civfile::FolderEnvironment& env);

    // Starts it once `window` has painted its first frame: reading megabytes
    // while the window builds its first frame slows the frame even from
    // another thread (the two share the process's memory map).
    void StartAfterFirstFrame(QWidget* window, const civfile::FolderEnvironment& env);

    // Whether a search was asked for whose answer has not been taken.
    bool Pending() const { return m_thread != nullptr || m_waiting.has_value(); }

    // The newest search's whole answer, waiting for it where it runs (and
    // starting it where it still waits for the frame); empty when nothing is
    // pending.
    std::vector<civfile::GameInstallation> Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The newest search has answered; Take() now returns at once.
    void Answered();

private:
    void Join();
    void StartWaiting();

    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<std::vector<civfile::GameInstallation>> m_answer;
    quint64 m_generation = 0;
    std::optional<civfile::FolderEnvironment> m_waiting; // for the first frame
    QWidget* m_window = nullptr;
};

} // namespace civ
