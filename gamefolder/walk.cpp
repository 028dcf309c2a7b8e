/*
 * Holds the state one lookup shares between its threads: the budget, the listings and files
 * already met, and a pool of read buffers. Code on a thread finds the walk through a thread-local
 * pointer that WalkScope sets and restores, so a worker needs its own scope. Counters are atomic
 * and the tables lock themselves, while open folder descriptors belong to one thread and need no
 * lock. Once a limit is hit, a sticky flag makes every later check fail.
 */
#include "gamefolder/walk.h"

#include "gamefolder/parallel.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace civ::gamefolder {

namespace {

thread_local Walk* t_walk = nullptr;

#ifndef _WIN32
// O_DIRECTORY makes opening anything but a folder fail, and O_CLOEXEC keeps the descriptors out of
// programs this process starts.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC;

// A few are enough: the walk goes down a prefix's folders depth first.
class OpenFolders {
public:
    ~OpenFolders() { CloseAll(); }

    // For "/a/b/c" it looks for a kept "/a/b" and opens "c" relative to it. Paths directly below
    // the root, with a trailing slash or without any slash are opened whole. Parents are compared
    // as text, so another spelling of the same folder merely misses the shortcut.
    int Open(const std::string& path) const {
        const std::size_t cut = path.find_last_of('/');
        if (cut != std::string::npos && cut > 0 && cut + 1 < path.size()) {
            const std::string_view parent(path.data(), cut);
            const char* name = path.c_str() + cut + 1;
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) {
                for (const Slot& slot : m_slots) {
                    if (slot.fd >= 0 && slot.path == parent) {
                        return ::openat(slot.fd, name, kFolderFlags);
                    }
                }
            }
        }
        return ::open(path.c_str(), kFolderFlags);
    }

    // Takes ownership of fd. The slots form a ring: the ninth folder kept closes the first.
    void Keep(const std::string& path, int fd) {
        Slot& slot = m_slots[m_next];
        m_next = (m_next + 1) % m_slots.size();
        if (slot.fd >= 0) {
            ::close(slot.fd);
        }
        // Emptied before the path is copied, since the copy can throw; the slot then holds no
        // closed descriptor that a later Open would use.
        slot.fd = -1;
        try {
            slot.path = path;
            slot.fd = fd;
        } catch (...) {
            ::close(fd);
        }
    }

    void CloseAll() {
        for (Slot& slot : m_slots) {
            if (slot.fd >= 0) {
                ::close(slot.fd);
                slot.fd = -1;
            }
        }
    }

private:
    struct Slot {
        std::string path;
        int fd = -1;
    };
    std::array<Slot, 8> m_slots;
    std::size_t m_next = 0;
};

thread_local OpenFolders t_openFolders;
#endif

} // namespace

// Mapped rather than taken from the heap: a worker's heap arena keeps what
// it was given for as long as the process runs.
ReadBuffer::ReadBuffer(std::size_t size) : m_size(size) {
#ifdef _WIN32
    m_data = new char[size];
#else
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure with MAP_FAILED, not null; throwing bad_alloc matches what new does in
    // the other branch.
    if (data == MAP_FAILED) {
        throw std::bad_alloc();
    }
    m_data = static_cast<char*>(data);
#endif
}

ReadBuffer::~ReadBuffer() {
#ifdef _WIN32
    delete[] m_data;
#else
    ::munmap(m_data, m_size);
#endif
}

// The time budget starts running here, on a clock that changes to the system time don't move.
Walk::Walk(const LookupLimits& limits, const std::atomic<bool>* cancel)
    : m_limits(limits), m_cancel(cancel),
      m_deadline(std::chrono::steady_clock::now() + limits.time) {}

// Relaxed loads suffice because the flag only says stop and publishes no other data. The folder
// limit is not tested here; TakeFolder sets the flag for it.
bool Walk::Over() {
    if (m_over.load(std::memory_order_relaxed)) {
        return true;
    }
    if ((m_cancel != nullptr && m_cancel->load(std::memory_order_relaxed)) ||
        m_bytes.load(std::memory_order_relaxed) > m_limits.bytes ||
        std::chrono::steady_clock::now() >= m_deadline) {
        m_over = true;
    }
    return m_over.load(std::memory_order_relaxed);
}

LookupCounts Walk::Counts() const {
    return {m_folders.load(), m_files.load(), m_bytes.load()};
}

bool Walk::TakeFolder() {
    if (Over()) {
        return false;
    }
    // fetch_add returns the count before the addition: with a limit of 3, callers seeing 0, 1 and
    // 2 pass, and the one seeing 3 takes its count back, so Counts reports only granted folders.
    if (m_folders.fetch_add(1) >= m_limits.folders) {
        --m_folders;
        m_over = true;
        return false;
    }
    return true;
}

void Walk::CountFile() {
    ++m_files;
}

// Only adds; going over the limit is noticed at the next call of Over.
void Walk::CountBytes(std::size_t bytes) {
    m_bytes += bytes;
}

std::shared_ptr<const Listing> Walk::KnownListing(const std::string& identity) {
    return m_listings.Find(identity);
}

std::shared_ptr<const Listing> Walk::KnownListingAt(const std::string& path) {
    return m_listingsAt.Find(path);
}

// The first listing stored under a key stays, so when two workers list the same folder at once the
// later result is dropped.
void Walk::KeepListing(const std::string& identity, const std::string& path,
                       std::shared_ptr<const Listing> listing) {
    m_listings.Insert(identity, listing);
    m_listingsAt.Insert(path, std::move(listing));
}

// The test and the insertion happen under one lock, so of several threads asking together just one
// gets true.
bool Walk::FirstRead(const std::string& identity) {
    return m_filesRead.Insert(identity, true);
}

std::unique_ptr<ReadBuffer> Walk::TakeBuffer() {
    {
        // The lock covers only the pool; a new 1 MiB buffer is allocated after it is released.
        const std::lock_guard<std::mutex> hold(m_lock);
        if (!m_buffers.empty()) {
            std::unique_ptr<ReadBuffer> buffer = std::move(m_buffers.back());
            m_buffers.pop_back();
            return buffer;
        }
    }
    return std::make_unique<ReadBuffer>(std::size_t(1) << 20);
}

void Walk::GiveBack(std::unique_ptr<ReadBuffer> buffer) {
    const std::lock_guard<std::mutex> hold(m_lock);
    m_buffers.push_back(std::move(buffer));
}

unsigned UsableProcessors() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
        return unsigned(CPU_COUNT(&set));
    }
#endif
    // Also reached when the affinity call fails. hardware_concurrency may answer 0 for unknown,
    // hence the floor of 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // Linux keeps a nice value per thread.
    const auto self = id_t(::syscall(SYS_gettid));
    // -1 is a valid nice value as well as getpriority's error result, so only errno tells them
    // apart, and it must be cleared first.
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, self);
    if (errno == 0) {
        ::setpriority(PRIO_PROCESS, self, std::min(nice + 1, 19));
    }
#elif defined(_WIN32)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

Walk* CurrentWalk() {
    return t_walk;
}

WalkScope::WalkScope(Walk* walk) : m_previous(t_walk) {
    t_walk = walk;
}

WalkScope::~WalkScope() {
#ifndef _WIN32
    // This also closes folders kept under an enclosing scope on the same thread; they are simply
    // opened by full path again.
    t_openFolders.CloseAll();
#endif
    t_walk = m_previous;
}

#ifndef _WIN32
int OpenFolder(const std::string& path) {
    return t_walk != nullptr ? t_openFolders.Open(path) : ::open(path.c_str(), kFolderFlags);
}

// Without a walk no scope would end and close the descriptor, so it is closed at once.
void KeepFolderOpen(const std::string& path, int fd) {
    if (t_walk != nullptr) {
        t_openFolders.Keep(path, fd);
    } else {
        ::close(fd);
    }
}
#endif

} // namespace civ::gamefolder
