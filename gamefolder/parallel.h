#pragma once

// The lookup's workers: the prefixes' registry files are the bulk of its
// reading, so they are read on as many threads as the process may run on
// at once (its affinity, not the machine's processors), never more than
// there is work, each below the priority of the thread that asked, so the
// window's own thread comes first. Each worker carries the lookup's walk.

#include "gamefolder/walk.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace civ::gamefolder {

// The processors this process may run on.
unsigned UsableProcessors();

// Lowers the calling thread's priority a little below the others'.
void LowerThisThreadsPriority();

// Gives the memory freed by the workers back to the system: each thread's
// heap arena keeps what it was given otherwise. The lookup calls it once its
// answer is in.
void ReturnFreedMemory();

// Runs work(0) ... work(count - 1) on a few threads. `work` must not throw.
template <typename Work> void ForEachInParallel(std::size_t count, const Work& work) {
    std::atomic<std::size_t> next{0};
    Walk* walk = CurrentWalk();
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const std::size_t wanted = std::min<std::size_t>(count, UsableProcessors());
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_HAS_GTHREADS)
    // A MinGW tool chain with the win32 thread model has no std::thread.
    (void)wanted;
    (void)walk;
    run();
#else
    std::vector<std::thread> threads;
    try {
        for (std::size_t t = 1; t < wanted; ++t) {
            threads.emplace_back([&] {
                LowerThisThreadsPriority();
                const WalkScope scope(walk);
                run();
            });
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
