// Start-up to the window's first frame with a home full of Proton prefixes
// (civ_make_fake_home) against an empty home: each start a fresh process,
// run in alternating pairs, so the ratio holds whatever the machine. The
// lookup must never delay the frame; its time to the answer is shown
// beside it, and the resident memory 5 s after start against the empty
// home's.
//
// Usage: civ_fakehome_startup_bench FAKE_HOME [PAIRS] [OTHER_BENCH]
// (OTHER_BENCH: this program built from another version, run the same way
// in the same pairs). Under xvfb-run for a real X display, or with
// QT_QPA_PLATFORM=offscreen. `--one HOME HOLD_MS` is one start, for the
// pairs.

#include "freshprocess.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using civ::bench::Median;
using civ::bench::MonotonicMs;
using civ::bench::RunFresh;

class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return 0;
}

// One start: the clock at the first frame and at the lookup's answer, and
// the resident memory `holdMs` after start.
int OneStart(int argc, char** argv, int holdMs) {
    QApplication app(argc, argv);
    civ::CTarnvaleCivilizationEditorDlg window;
    FirstPaint watch;
    // The picture covers the whole window: its first paint is the frame's.
    window.findChild<QWidget*>(QStringLiteral("m_staticBackground"))->installEventFilter(&watch);
    window.show();
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double frame = MonotonicMs();
    const bool found = !window.WaitForCivFolder().isEmpty();
    const double answer = MonotonicMs();
    long resident = 0;
    if (holdMs > 0) {
        QElapsedTimer held;
        held.start();
        while (held.elapsed() < holdMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        resident = ResidentKb();
    }
    std::printf("%.3f %.3f %ld %d\n", frame, answer, resident, found ? 1 : 0);
    return 0;
}

struct Starts {
    std::vector<double> frame, answer, resident;
    int found = 0;
};

void Add(Starts& to, const civ::bench::ProcessRun& run) {
    double frame = 0, answer = 0;
    long resident = 0;
    int found = 0;
    if (run.status == 0 && std::sscanf(run.output.c_str(), "%lf %lf %ld %d", &frame, &answer,
                                       &resident, &found) == 4) {
        to.frame.push_back(frame - run.startMs);
        to.answer.push_back(answer - run.startMs);
        if (resident > 0) {
            to.resident.push_back(double(resident) / 1024.0);
        }
        to.found += found;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--one") {
        qputenv("HOME", argv[2]);
        return OneStart(1, argv, std::atoi(argv[3]));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FAKE_HOME [PAIRS] [OTHER_BENCH]\n", argv[0]);
        return 2;
    }
    const std::string fakeHome = std::filesystem::absolute(argv[1]).string();
    const int pairs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    QTemporaryDir emptyHome;
    QTemporaryDir config;
    QTemporaryDir runtime; // made private to its owner, as Qt asks
    if (!emptyHome.isValid() || !config.isValid() || !runtime.isValid()) {
        return 1;
    }
    // Nothing but the home decides: no chosen folder, no TARNVALE_DIR.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qunsetenv("TARNVALE_DIR");
    qunsetenv("STEAM_DIR");
    qunsetenv("WINEPREFIX");
    const std::string empty = emptyHome.path().toStdString();
    std::vector<std::string> builds = {std::filesystem::canonical("/proc/self/exe").string()};
    if (argc > 3) {
        builds.push_back(std::filesystem::absolute(argv[3]).string());
    }
    std::printf("%d alternating pairs of fresh processes; medians (ms from the spawn, MB)\n",
                pairs);
    for (const std::string& build : builds) {
        // One each first, not counted: fonts, plugins, the page cache.
        RunFresh({build, "--one", empty, "0"});
        RunFresh({build, "--one", fakeHome, "0"});
    }
    std::vector<Starts> emptyStarts(builds.size()), fakeStarts(builds.size());
    std::vector<std::vector<double>> ratios(builds.size());
    for (int pair = 0; pair < pairs; ++pair) {
        for (std::size_t b = 0; b < builds.size(); ++b) {
            const std::size_t before = fakeStarts[b].frame.size();
            const std::size_t emptyBefore = emptyStarts[b].frame.size();
            // Each pair in the other order from the last.
            for (int i = 0; i < 2; ++i) {
                if ((i + pair) % 2 == 0) {
                    Add(emptyStarts[b], RunFresh({builds[b], "--one", empty, "0"}));
                } else {
                    Add(fakeStarts[b], RunFresh({builds[b], "--one", fakeHome, "0"}));
                }
            }
            if (fakeStarts[b].frame.size() > before && emptyStarts[b].frame.size() > emptyBefore) {
                ratios[b].push_back(fakeStarts[b].frame.back() / emptyStarts[b].frame.back());
            }
        }
    }
    // Memory 5 s after start, a few pairs.
    for (int pair = 0; pair < 3; ++pair) {
        for (std::size_t b = 0; b < builds.size(); ++b) {
            Add(emptyStarts[b], RunFresh({builds[b], "--one", empty, "5000"}));
            Add(fakeStarts[b], RunFresh({builds[b], "--one", fakeHome, "5000"}));
        }
    }
    for (std::size_t b = 0; b < builds.size(); ++b) {
        std::printf("%s\n", b == 0 ? "this build" : builds[b].c_str());
        for (const auto* s : {&emptyStarts[b], &fakeStarts[b]}) {
            std::printf("  %-10s first frame %7.1f   answer %7.1f   resident after 5 s %6.1f MB   "
                        "found %d\n",
                        s == &emptyStarts[b] ? "empty home" : "fake home", Median(s->frame),
                        Median(s->answer), Median(s->resident), s->found);
        }
        std::printf("  first frame, fake / empty home, median of pairs: %.3f (goal <= 1.02)\n",
                    Median(ratios[b]));
        std::printf("  resident after 5 s, fake / empty home: %.3f (goal <= 1.10)\n",
                    Median(fakeStarts[b].resident) / Median(emptyStarts[b].resident));
    }
    return 0;
}
