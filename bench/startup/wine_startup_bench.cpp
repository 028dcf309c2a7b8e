// Starts Windows programs under Wine on an X display, in alternating rounds,
// and reports for each the time from `wine PROGRAM` to its window being
// mapped and the process's peak memory by then, as medians and as each
// program's median ratio to the first (the floor) over the rounds.
//
// Usage: civ_wine_startup_bench RUNS FLOOR.exe PROGRAM.exe [PROGRAM.exe...]
// Run it through bench/startup-windows.sh, which builds everything and
// provides the display, the prefix and its wineserver.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

struct Sample {
    double ms = 0;
    double peakMiB = 0;
};

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The process's peak resident size so far, from the kernel.
double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0; // kB
        }
    }
    return 0;
}

class Display {
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(m_connection) != 0) {
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool Ok() const { return m_ok; }

    // Waits for a top-level window at least `minSide` pixels each way to be
    // mapped; false after `timeoutMs`.
    bool WaitForMappedWindow(int minSide, int timeoutMs) {
        const long long end = NowNs() + timeoutMs * 1000000LL;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped =
                    (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                    Large(reinterpret_cast<xcb_map_notify_event_t*>(event)->window, minSide);
                std::free(event);
                if (mapped) {
                    return true;
                }
            }
            const long long left = end - NowNs();
            if (left <= 0 || xcb_connection_has_error(m_connection) != 0) {
                return false;
            }
            pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&wait, 1, int(std::min(left / 1000000LL + 1, 100LL)));
        }
    }

    // Forgets what came before, such as the last window's unmapping.
    void Drain() {
        // A round trip: every event sent before it has arrived after it.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            std::free(event);
        }
    }

private:
    bool Large(xcb_window_t window, int minSide) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const bool large =
            geometry != nullptr && geometry->width >= minSide && geometry->height >= minSide;
        std::free(geometry);
        return large;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    bool m_ok = false;
};

bool RunOnce(Display& display, const char* program, Sample& out, int lingerMs = 0) {
    display.Drain();
    char wine[] = "wine";
    char* argv[] = {wine, const_cast<char*>(program), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const long long start = NowNs();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "wine", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start wine: %s\n", std::strerror(spawned));
        return false;
    }
    // Every window the programs show first is larger than this; Wine's own
    // helper windows are not mapped.
    const bool mapped = display.WaitForMappedWindow(200, 60000);
    const long long at = NowNs();
    // /usr/bin/wine execs the loader, which runs the program in this process.
    out.peakMiB = PeakMiB(pid);
    if (lingerMs > 0) {
        usleep(useconds_t(lingerMs) * 1000);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!mapped) {
        std::fprintf(stderr, "%s showed no window\n", program);
        return false;
    }
    out.ms = double(at - start) / 1e6;
    return true;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 != 0 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const char* Base(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: civ_wine_startup_bench RUNS FLOOR.exe PROGRAM.exe...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<const char*> programs(argv + 2, argv + argc);
    const std::size_t n = programs.size();
    Display display;
    if (!display.Ok()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // One start of each first, so none pays for a cold file cache; it lives
    // on a moment, so that what a start leaves for the next (the kept
    // captions) is there.
    for (const char* program : programs) {
        Sample warm;
        if (!RunOnce(display, program, warm, 2000)) {
            return 1;
        }
    }
    std::vector<std::vector<Sample>> samples(n);
    for (int i = 0; i < runs; ++i) {
        // The order turns round each round, so drift hits all alike.
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t which = (i % 2 == 0) ? k : n - 1 - k;
            Sample s;
            if (!RunOnce(display, programs[which], s)) {
                return 1;
            }
            samples[which].push_back(s);
        }
    }
    std::printf("%d alternating rounds under Wine, medians\n", runs);
    std::printf("%-34s %12s %12s %10s %10s\n", "", "to mapped", "peak memory", "time ÷",
                "memory ÷");
    bool met = true;
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<double> ms, mem, timeRatios, memRatios;
        for (int i = 0; i < runs; ++i) {
            const Sample& s = samples[k][std::size_t(i)];
            const Sample& floor = samples[0][std::size_t(i)];
            ms.push_back(s.ms);
            mem.push_back(s.peakMiB);
            timeRatios.push_back(s.ms / floor.ms);
            memRatios.push_back(s.peakMiB / floor.peakMiB);
        }
        const double timeRatio = Median(timeRatios), memRatio = Median(memRatios);
        std::printf("%-34s %9.1f ms %8.1f MiB %9.3f x %9.3f x\n", Base(programs[k]), Median(ms),
                    Median(mem), timeRatio, memRatio);
        // The goals hold for the last program, the build under test.
        if (k == n - 1 && k > 0) {
            met = timeRatio <= 1.10 && memRatio <= 1.15;
            std::printf("goals for %s: time <= 1.10 x, memory <= 1.15 x: %s\n", Base(programs[k]),
                        met ? "met" : "MISSED");
        }
    }
    return met ? 0 : 1;
}
