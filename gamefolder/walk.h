#pragma once

// One lookup's bounds and memory of what it has read. Limits on each
// listing multiply where links loop, so the lookup as a whole has a budget
// of time, folders listed and bytes read, after which every further read
// answers nothing and the lookup answers with what it has. Each folder is
// listed and each file read once, by identity (device and inode), however
// many paths lead to it. Reached through the thread that runs the lookup
// (and its workers), so the readers keep their plain signatures; with no
// walk in place they read without bounds or memory, as a single call should.

#include "gamefolder/winereg.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace civ::gamefolder {

struct LookupLimits {
    std::chrono::milliseconds time{1500};
    std::size_t folders = 50000;                  // folders listed
    std::uint64_t bytes = std::uint64_t(8) << 30; // bytes read from files
};

struct LookupCounts {
    std::size_t foldersListed = 0;
    std::size_t filesRead = 0;
    std::uint64_t bytesRead = 0;
};

// What a folder holds, read once per lookup.
struct FolderEntry {
    std::string name;      // UTF-8
    bool isFolder = false; // links followed
    std::string identity;  // of the folder it is, when isFolder; may be empty
};
using Listing = std::vector<FolderEntry>;

// A buffer for reading files through, one per worker, reused file after
// file; given back to the system when the lookup ends.
class ReadBuffer {
public:
    explicit ReadBuffer(std::size_t size);
    ReadBuffer(const ReadBuffer&) = delete;
    ReadBuffer& operator=(const ReadBuffer&) = delete;
    ~ReadBuffer();
    char* data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
};

// A table the workers share, split into shards with a lock each: every
// folder listed asks it a few times, and one lock for all made the workers
// queue behind each other.
template <typename Value> class SharedTable {
public:
    // The value kept for `key`, or Value() when there is none.
    Value Find(const std::string& key) const {
        Shard& shard = ShardOf(key);
        const std::lock_guard<std::mutex> hold(shard.lock);
        const auto at = shard.map.find(key);
        return at == shard.map.end() ? Value() : at->second;
    }
    // False, and nothing changed, when `key` has a value already.
    bool Insert(const std::string& key, Value value) {
        Shard& shard = ShardOf(key);
        const std::lock_guard<std::mutex> hold(shard.lock);
        return shard.map.try_emplace(key, std::move(value)).second;
    }

private:
    struct Shard {
        std::mutex lock;
        std::unordered_map<std::string, Value> map;
    };
    Shard& ShardOf(const std::string& key) const {
        return m_shards[std::hash<std::string>{}(key) % m_shards.size()];
    }
    mutable std::array<Shard, 32> m_shards;
};

class Walk {
public:
    Walk(const LookupLimits& limits, const std::atomic<bool>* cancel);
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // Whether the budget is spent or the lookup was called off; once true it
    // stays true.
    bool Over();
    bool CutShort() const { return m_over.load(); }
    LookupCounts Counts() const;

    // Counts a folder about to be listed, or a file's bytes; false once the
    // budget is spent.
    bool TakeFolder();
    void CountFile();
    void CountBytes(std::size_t bytes);

    // The listing of the folder of `identity`, or reached by `path`, when
    // it was read before: a path met again is not even opened.
    std::shared_ptr<const Listing> KnownListing(const std::string& identity);
    std::shared_ptr<const Listing> KnownListingAt(const std::string& path);
    void KeepListing(const std::string& identity, const std::string& path,
                     std::shared_ptr<const Listing> listing);

    // True the first time a file of `identity` is read in this lookup.
    bool FirstRead(const std::string& identity);

    // A registry file's answer for `key` (the file and the query), worked out once: the first
    // caller runs `scan`, any other waits for its answer.
    template <typename Scan>
    std::optional<RegistryValues> RegistryOnce(const std::string& key, const Scan& scan);

    // A reading buffer for this worker, to give back after the file.
    std::unique_ptr<ReadBuffer> TakeBuffer();
    void GiveBack(std::unique_ptr<ReadBuffer> buffer);

private:
    struct Pending {
        bool done = false;
        std::optional<RegistryValues> values;
    };

    const LookupLimits m_limits;
    const std::atomic<bool>* m_cancel;
    const std::chrono::steady_clock::time_point m_deadline;
    std::atomic<bool> m_over{false};
    std::atomic<std::size_t> m_folders{0};
    std::atomic<std::size_t> m_files{0};
    std::atomic<std::uint64_t> m_bytes{0};

    SharedTable<std::shared_ptr<const Listing>> m_listings;   // by identity
    SharedTable<std::shared_ptr<const Listing>> m_listingsAt; // by path
    SharedTable<bool> m_filesRead;

    // Registry files and buffers: a few per prefix, so one lock does.
    std::mutex m_lock;
    std::condition_variable m_answered;
    std::map<std::string, std::shared_ptr<Pending>> m_registry;
    std::vector<std::unique_ptr<ReadBuffer>> m_buffers;
};

// The walk of the lookup running on this thread, or null.
Walk* CurrentWalk();

#ifndef _WIN32
// The folders this thread listed last in its walk stay open while the walk
// is in place, so that a subfolder is opened relative to its folder: the
// system then resolves one name instead of the whole path again, for each
// of the many small folders of a prefix. OpenFolder answers a descriptor
// the caller owns (-1 on failure); KeepFolderOpen takes it back.
int OpenFolder(const std::string& path);
void KeepFolderOpen(const std::string& path, int fd);
#endif

// Puts `walk` in place for this thread while it lives; the folders it kept
// open are closed when it ends.
class WalkScope {
public:
    explicit WalkScope(Walk* walk);
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    ~WalkScope();

private:
    Walk* m_previous;
};

template <typename Scan>
std::optional<RegistryValues> Walk::RegistryOnce(const std::string& key, const Scan& scan) {
    std::shared_ptr<Pending> pending;
    bool mine = false;
    {
        std::unique_lock<std::mutex> hold(m_lock);
        auto [at, inserted] = m_registry.try_emplace(key);
        if (inserted) {
            at->second = std::make_shared<Pending>();
            mine = true;
        }
        pending = at->second;
        if (!mine) {
            m_answered.wait(hold, [&] { return pending->done; });
            return pending->values;
        }
    }
    std::optional<RegistryValues> values;
    try {
        values = scan();
    } catch (...) {
        values.reset(); // only allocation can fail
    }
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        try {
            pending->values = values;
        } catch (...) {
            pending->values.reset(); // the waiters read nothing rather than wait for ever
        }
        pending->done = true;
    }
    m_answered.notify_all();
    return values;
}

} // namespace civ::gamefolder
