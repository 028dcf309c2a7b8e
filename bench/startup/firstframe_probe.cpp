// Loaded into a program under test with LD_PRELOAD: reports the moment the
// program's first window has been painted and flushed, then ends the
// program, so its peak memory is that of a start and nothing more.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any widget's: a window covered by an opaque child gets no paint of
        // its own.
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_seen = true;
            // Queued: it runs once the whole window is painted and flushed.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-frame %lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                // For a look at where the memory goes: the mappings at the
                // first frame.
                if (const char* to = std::getenv("CIV_PROBE_SMAPS")) {
                    std::FILE* in = std::fopen("/proc/self/smaps", "r");
                    std::FILE* out = std::fopen(to, "w");
                    char buffer[4096];
                    for (std::size_t n;
                         in && out && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
                        std::fwrite(buffer, 1, n, out);
                    }
                    if (in)
                        std::fclose(in);
                    if (out)
                        std::fclose(out);
                }
                // A warm-up start lives on a moment, so that what a start
                // leaves for the next (the kept captions) is there.
                if (const char* linger = std::getenv("CIV_PROBE_LINGER_MS")) {
                    QTimer::singleShot(std::atoi(linger), [] { std::_Exit(0); });
                    return;
                }
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void InstallProbe() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("application %lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    QCoreApplication::instance()->installEventFilter(
        new FirstFrameProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
