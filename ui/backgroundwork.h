#pragma once

// The one way the window runs work off its thread: RunThenCallback hands
// the work to a thread of its own and its result to a callback on this
// object's thread, in the spirit of a run-then-callback task (plain QThread:
// the Windows build's Qt has no QtConcurrent). The work touches no widget
// and no QObject; it may tell of progress, which arrives here as Progress().
// A newer work replaces an older one, whose callback then never runs.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QThread;

namespace civ {

class CBackgroundWork : public QObject {
    Q_OBJECT
public:
    // Called on the work's thread: queues Progress() to this object's thread
    // (dropped once the object or its work is gone).
    using TellProgress = std::function<void()>;

    explicit CBackgroundWork(QObject* parent = nullptr);
    // Waits for a work still running a moment at most (kClosingWaitMs): one
    // stuck in the system is left to end with the process.
    ~CBackgroundWork() override;

    static constexpr unsigned long kClosingWaitMs = 100;

    // `task(tell)` on a thread of its own, then `callback(result)` here.
    template <typename Task, typename Callback> void RunThenCallback(Task task, Callback callback) {
        using Result = std::invoke_result_t<Task&, const TellProgress&>;
        auto result = std::make_shared<std::optional<Result>>();
        Start(
            [task = std::move(task), result](const TellProgress& tell) mutable {
                result->emplace(task(tell));
            },
            [result, callback = std::move(callback)]() mutable { callback(std::move(**result)); });
    }

    bool Running() const { return m_thread != nullptr; }
    // Waits for the work up to `ms` and, if it ended, runs its callback now;
    // whether no work is left running.
    bool WaitFor(unsigned long ms);
    // Forgets the work: its callback never runs; the thread ends on its own.
    void Drop();

signals:
    void Progress();

private:
    struct Link;
    void Start(std::function<void(const TellProgress&)> work, std::function<void()> callback);
    void Deliver();

    QThread* m_thread = nullptr;
    std::shared_ptr<Link> m_link; // the running work's
    std::function<void()> m_callback;
};

} // namespace civ
