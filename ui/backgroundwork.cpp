#include "ui/backgroundwork.h"

#include <QThread>
#include <mutex>

namespace civ {

// What the work's thread may reach of its owner: nothing once it is gone.
struct CBackgroundWork::Link {
    std::mutex lock;
    CBackgroundWork* owner = nullptr; // under the lock
};

CBackgroundWork::CBackgroundWork(QObject* parent) : QObject(parent) {}

CBackgroundWork::~CBackgroundWork() {
    QThread* thread = m_thread;
    m_thread = nullptr;
    Drop();
    if (thread == nullptr) {
        return;
    }
    disconnect(thread, nullptr, this, nullptr);
    if (thread->wait(kClosingWaitMs)) {
        delete thread;
    } else {
        // Stuck in the system (a folder on a hung network share): left to
        // end with the process. It owns what it touches.
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
}

void CBackgroundWork::Start(std::function<void(const TellProgress&)> work,
                            std::function<void()> callback) {
    Drop();
    auto link = std::make_shared<Link>();
    link->owner = this;
    m_link = link;
    m_callback = std::move(callback);
    const TellProgress tell = [link] {
        const std::lock_guard<std::mutex> hold(link->lock);
        if (CBackgroundWork* owner = link->owner) {
            // Queued; dropped with the owner, or for a newer work.
            QMetaObject::invokeMethod(
                owner,
                [owner, link] {
                    if (owner->m_link == link) {
                        emit owner->Progress();
                    }
                },
                Qt::QueuedConnection);
        }
    };
    m_thread = QThread::create([work = std::move(work), tell] { work(tell); });
    // Queued into this object's thread; an older work's end is ignored.
    connect(m_thread, &QThread::finished, this, [this, link] {
        if (link == m_link) {
            Deliver();
        }
    });
    m_thread->start();
}

void CBackgroundWork::Deliver() {
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_link.reset();
    const std::function<void()> callback = std::move(m_callback);
    m_callback = nullptr;
    callback();
}

bool CBackgroundWork::WaitFor(unsigned long ms) {
    if (m_thread == nullptr) {
        return true;
    }
    if (!m_thread->wait(ms)) {
        return false;
    }
    Deliver();
    return true;
}

void CBackgroundWork::Drop() {
    if (m_link) {
        const std::lock_guard<std::mutex> hold(m_link->lock);
        m_link->owner = nullptr;
    }
    m_link.reset();
    m_callback = nullptr;
    if (m_thread != nullptr) {
        disconnect(m_thread, nullptr, this, nullptr);
        // Deleted once it has ended, on this thread.
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
        if (m_thread->isFinished()) {
            m_thread->deleteLater();
        }
        m_thread = nullptr;
    }
}

} // namespace civ
