#include "gamefolder/walk.h"

#include "gamefolder/parallel.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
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

} // namespace

// Mapped rather than taken from the heap: a worker's heap arena keeps what
// it was given for as long as the process runs.
ReadBuffer::ReadBuffer(std::size_t size) : m_size(size) {
#ifdef _WIN32
    m_data = new char[size];
#else
    void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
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

Walk::Walk(const LookupLimits& limits, const std::atomic<bool>* cancel)
    : m_limits(limits), m_cancel(cancel),
      m_deadline(std::chrono::steady_clock::now() + limits.time) {}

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

void Walk::CountBytes(std::size_t bytes) {
    m_bytes += bytes;
}

std::shared_ptr<const Listing> Walk::KnownListing(const std::string& identity) {
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto at = m_listings.find(identity);
    return at == m_listings.end() ? nullptr : at->second;
}

std::shared_ptr<const Listing> Walk::KnownListingAt(const std::string& path) {
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto at = m_listingsAt.find(path);
    return at == m_listingsAt.end() ? nullptr : at->second;
}

void Walk::KeepListing(const std::string& identity, const std::string& path,
                       std::shared_ptr<const Listing> listing) {
    const std::lock_guard<std::mutex> hold(m_lock);
    m_listings.emplace(identity, listing);
    m_listingsAt.emplace(path, std::move(listing));
}

bool Walk::FirstRead(const std::string& identity) {
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_filesRead.insert(identity).second;
}

std::unique_ptr<ReadBuffer> Walk::TakeBuffer() {
    {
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
    return std::max(1u, std::thread::hardware_concurrency());
}

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // Linux keeps a nice value per thread.
    const auto self = id_t(::syscall(SYS_gettid));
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
    t_walk = m_previous;
}

} // namespace civ::gamefolder
