// Starts the floor (a bare dialog with the editor's widgets) and the editor
// alternately, each with the first-frame probe preloaded, and reports the
// time from exec to the first shown frame and the peak memory of each, side
// by side, as medians and as the median of each round's ratio.
//
// Usage: civ_startup_bench FLOOR EDITOR PROBE [RUNS]
// Run it through bench/startup.sh, which builds everything and provides a
// display.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double ms = 0;
    double appMs = 0;
    double peakMiB = 0;
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool RunOnce(const char* program, const std::string& preload, Sample& out) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) {
            env.emplace_back(*e);
        }
    }
    env.push_back("LD_PRELOAD=" + preload);
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const long long start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
        return false;
    }
    std::string output;
    char buffer[256];
    for (;;) {
        // A program that shows nothing within 20 s has failed the run.
        pollfd wait{pipeFds[0], POLLIN, 0};
        if (poll(&wait, 1, 20000) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        output.append(buffer, std::size_t(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    const auto at = output.find("first-frame ");
    if (at == std::string::npos) {
        std::fprintf(stderr, "%s showed no frame (status %d)\n", program, status);
        return false;
    }
    const long long frame = std::atoll(output.c_str() + at + 12);
    out.ms = double(frame - start) / 1e6;
    // When the application object was made: what comes before is loading
    // and linking, what comes after the program's own start.
    if (const auto app = output.find("application "); app != std::string::npos) {
        out.appMs = double(std::atoll(output.c_str() + app + 12) - start) / 1e6;
    }
    out.peakMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: civ_startup_bench FLOOR EDITOR PROBE [RUNS]\n");
        return 2;
    }
    const char* programs[2] = {argv[1], argv[2]};
    const std::string probe = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 20;

    // One start of each first, so neither pays for a cold file cache.
    Sample warm;
    setenv("CIV_PROBE_LINGER_MS", "500", 1);
    if (!RunOnce(programs[0], probe, warm) || !RunOnce(programs[1], probe, warm)) {
        return 1;
    }
    unsetenv("CIV_PROBE_LINGER_MS");
    std::vector<double> ms[2], appMs[2], mem[2];
    // A folder to empty before each start, so that each is a first one.
    const char* clear = std::getenv("CIV_BENCH_CLEAR");
    for (int i = 0; i < runs; ++i) {
        // Alternating, and the order flips each round, so drift hits both.
        for (int k = 0; k < 2; ++k) {
            const int which = (i % 2 == 0) ? k : 1 - k;
            if (clear != nullptr && *clear != '\0') {
                std::error_code ignored;
                std::filesystem::remove_all(clear, ignored);
            }
            Sample s;
            if (!RunOnce(programs[which], probe, s)) {
                return 1;
            }
            ms[which].push_back(s.ms);
            appMs[which].push_back(s.appMs);
            mem[which].push_back(s.peakMiB);
        }
    }
    // Each round's two starts ran back to back, so their ratio cancels the
    // machine's load of the moment; the median of the rounds' ratios is
    // the figure.
    std::vector<double> timeRatios, memRatios;
    for (int i = 0; i < runs; ++i) {
        timeRatios.push_back(ms[1][std::size_t(i)] / ms[0][std::size_t(i)]);
        memRatios.push_back(mem[1][std::size_t(i)] / mem[0][std::size_t(i)]);
    }
    std::printf("%d alternating runs each, medians\n", runs);
    std::printf("%-8s %14s %12s %14s\n", "", "first frame", "peak memory", "(application)");
    for (int k = 0; k < 2; ++k) {
        std::printf("%-8s %11.1f ms %8.1f MiB %11.1f ms\n", k == 0 ? "floor" : "editor",
                    Median(ms[k]), Median(mem[k]), Median(appMs[k]));
    }
    const double timeRatio = Median(timeRatios), memRatio = Median(memRatios);
    const bool timeOk = timeRatio <= 1.05, memOk = memRatio <= 1.10;
    std::printf("time   ratio %.3f x (goal <= 1.05 x) %s\n", timeRatio, timeOk ? "met" : "MISSED");
    std::printf("memory ratio %.3f x (goal <= 1.10 x) %s\n", memRatio, memOk ? "met" : "MISSED");
    return timeOk && memOk ? 0 : 1;
}
