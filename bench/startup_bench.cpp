// Start-up to the window's first frame with a home full of Proton prefixes
// (civ_make_fake_home), side by side with an empty home in one run, so
// the ratio holds whatever the machine. The lookup must never delay the
// frame; its own time to the answer is shown beside it.
//
// Usage: civ_fakehome_startup_bench FAKE_HOME [ROUNDS]
// Under xvfb-run for a real X display, or with QT_QPA_PLATFORM=offscreen.

#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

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

struct Start {
    double frameMs = 0;  // construction to the first frame
    double answerMs = 0; // construction to the lookup's whole answer
    bool found = false;
};

Start OneStart(const QByteArray& home, const QByteArray& winePrefix) {
    qputenv("HOME", home);
    if (winePrefix.isEmpty()) {
        qunsetenv("WINEPREFIX");
    } else {
        qputenv("WINEPREFIX", winePrefix);
    }
    Start start;
    QElapsedTimer timer;
    timer.start();
    civ::CTarnvaleCivilizationEditorDlg window;
    FirstPaint watch;
    // The picture covers the whole window: its first paint is the frame's.
    window.findChild<QWidget*>(QStringLiteral("m_staticBackground"))->installEventFilter(&watch);
    window.show();
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    start.frameMs = double(timer.nsecsElapsed()) / 1e6;
    start.found = !window.CivFolder().isEmpty();
    start.answerMs = double(timer.nsecsElapsed()) / 1e6;
    return start;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FAKE_HOME [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QByteArray fakeHome = QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toLocal8Bit();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
    QTemporaryDir emptyHome;
    QTemporaryDir config;
    if (!emptyHome.isValid() || !config.isValid()) {
        return 1;
    }
    // Nothing but the home decides: no chosen folder, no TARNVALE_DIR.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qunsetenv("TARNVALE_DIR");
    qunsetenv("STEAM_DIR");
    QApplication app(argc, argv);

    // The prefix with the key, for a lookup that reads only $WINEPREFIX.
    const QByteArray lastPrefix = [&] {
        QDir compat(QString::fromLocal8Bit(fakeHome) + "/.steam/steam/steamapps/compatdata");
        const QStringList ids = compat.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        return ids.isEmpty() ? QByteArray() : compat.filePath(ids.last() + "/pfx").toLocal8Bit();
    }();
    struct Setup {
        const char* name;
        QByteArray home, winePrefix;
        std::vector<Start> starts;
    };
    std::vector<Setup> setups = {
        {"empty home", emptyHome.path().toLocal8Bit(), {}, {}},
        {"fake home", fakeHome, {}, {}},
        {"fake home, WINEPREFIX = its last prefix", fakeHome, lastPrefix, {}},
    };
    // One start each first, not counted: fonts, plugins, the page cache.
    for (Setup& s : setups) {
        OneStart(s.home, s.winePrefix);
    }
    for (int round = 0; round < rounds; ++round) {
        // Interleaved, each round in another order, so drift hits all alike.
        for (std::size_t i = 0; i < setups.size(); ++i) {
            Setup& s = setups[(i + std::size_t(round)) % setups.size()];
            s.starts.push_back(OneStart(s.home, s.winePrefix));
        }
    }
    std::printf("%d rounds, medians\n", rounds);
    std::vector<double> frames;
    for (const Setup& s : setups) {
        std::vector<double> frame;
        std::vector<double> answer;
        int found = 0;
        for (const Start& start : s.starts) {
            frame.push_back(start.frameMs);
            answer.push_back(start.answerMs);
            found += start.found ? 1 : 0;
        }
        frames.push_back(Median(frame));
        std::printf("%-42s first frame %8.2f ms   lookup answered %8.2f ms   game found %d/%zu\n",
                    s.name, Median(frame), Median(answer), found, s.starts.size());
    }
    for (std::size_t i = 1; i < setups.size(); ++i) {
        std::printf("first frame, %s / empty home: %.3f (goal <= 1.05)\n", setups[i].name,
                    frames[i] / frames[0]);
    }
    return 0;
}
