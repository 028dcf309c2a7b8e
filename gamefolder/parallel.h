#pragma once

// The lookup's workers: the prefixes' registry files are the bulk of its
// reading, so they are read on a few threads.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace civ::gamefolder {

inline constexpr unsigned kMaxThreads = 8;

// Runs work(0) ... work(count - 1) on a few threads. `work` must not throw.
template <typename Work> void ForEachInParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const std::size_t wanted = std::min<std::size_t>(
        count, std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_HAS_GTHREADS)
    // A MinGW tool chain with the win32 thread model has no std::thread.
    (void)wanted;
    run();
#else
    std::vector<std::thread> threads;
    try {
        for (std::size_t t = 1; t < wanted; ++t) {
            threads.emplace_back(run);
        }
    } catch (...) {
        // Fewer threads: the calling one does the rest.
    }
    run();
    for (std::thread& thread : threads) {
        thread.join();
    }
#endif
}

} // namespace civ::gamefolder
