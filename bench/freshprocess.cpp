/*
 * Spawns a program, collects its standard output through a pipe and then reaps it with wait4,
 * which yields the exit status and resource usage of that one child together. Start times come
 * from the same steady clock that MonotonicMs reads, so the two can be subtracted. A pipe or spawn
 * failure returns the default result, with status -1.
 */
#include "freshprocess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace civ::bench {

ProcessRun RunFresh(const std::vector<std::string>& argv, int timeoutMs, bool discardOutput) {
    ProcessRun run;
    int out[2];
    // Close-on-exec keeps both pipe ends out of the new program; the copy made as descriptor 1
    // does not inherit the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (discardOutput) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    // The parent's write end is closed next, or the read loop would never see the end of the
    // output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return run;
    }
    // Its output to its end (its exit closes the pipe), then its exit.
    int status = 0;
    rusage usage{};
    bool killed = false;
    for (;;) {
        // Recomputed each turn, so steady output cannot extend the limit: 59000 ms into 60000,
        // poll waits at most 1000. Zero or less is caught first, as a negative timeout would make
        // poll wait indefinitely.
        const auto left = std::chrono::milliseconds(timeoutMs) -
                          std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start);
        pollfd wait{out[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&wait, 1, int(left.count())) == 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        char buffer[4096];
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got > 0) {
            run.output.append(buffer, std::size_t(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    ::close(out[0]);
    run.startMs = std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
    run.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    run.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    run.peakKb = usage.ru_maxrss;
    run.status = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double MonotonicMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    // An even count gives the upper middle value: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

} // namespace civ::bench
