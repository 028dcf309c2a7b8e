// Opening the window's context menu and its "Open Civilization" submenu with
// 200 civilizations in the game's folder, beside the same with an empty one
// (offscreen, no display needed).

#include "ui/mainwindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Times the opening of the window's context menu, and of a submenu in it, against a temporary game
// folder with 0 or 200 generated files. Each benchmark creates the folder, points TARNVALE_DIR at
// it, builds the window and waits for its folder lookup before the timed loop starts. Each
// iteration then sends a context-menu event and does its work from a timer callback while the menu
// is open. An unexpected message aborts the run, since nobody is there to dismiss a box.
class Window : public civ::CTarnvaleCivilizationEditorDlg {
protected:
    void ShowMessage(const QString& text, QMessageBox::Icon) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
};

// A game folder with `count` small civilizations.
std::unique_ptr<QTemporaryDir> GameWith(int count) {
    auto game = std::make_unique<QTemporaryDir>();
    const QString folder = game->path() + QStringLiteral("/Users/default/Civilizations");
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "Civ" + QByteArray::number(i);
        QByteArray bytes;
        // One length byte and three zeros make a little-endian 32-bit length: "Civ199" gives 6, 0,
        // 0, 0. This holds only while names stay short enough for one byte.
        bytes.append(char(name.size())).append(3, '\0').append(name);
        bytes.append(char(1)).append(3, '\0').append(char(16)).append(3, '\0');
        QFile file(folder + QStringLiteral("/Civ%1.civ").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::abort();
        }
    }
    // The folder is deleted with the returned object, so callers must keep it alive as long as the
    // window uses it.
    return game;
}

// Times, with the menu open, `work` on it; then closes it.
template <typename Work> double WithMenuOpen(Window& w, Work work) {
    double seconds = 0;
    // Queued before the event is sent, because sendEvent is expected to block in the menu's own
    // event loop until the menu closes. The callback captures locals by reference, so it must run
    // before this function returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            std::abort();
        }
        const auto start = std::chrono::steady_clock::now();
        work(*menu);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), w.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&w, &event);
    return seconds;
}

// From the request to the menu painted on screen.
void BM_ShowMenu(benchmark::State& state) {
    const auto game = GameWith(int(state.range(0)));
    qputenv("TARNVALE_DIR", game->path().toLocal8Bit());
    Window w;
    w.show();
    w.WaitForCivFolder(); // the lookup is not what is measured
    for (auto _ : state) {
        // Started before the event is sent, so creating the menu counts here; the seconds
        // WithMenuOpen returns begin only once it is open.
        const auto start = std::chrono::steady_clock::now();
        WithMenuOpen(w, [](QMenu& menu) { menu.repaint(); });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_ShowMenu)->Arg(0)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The submenu filled (the folder read) and painted.
void BM_ShowOpenCivilization(benchmark::State& state) {
    const auto game = GameWith(int(state.range(0)));
    qputenv("TARNVALE_DIR", game->path().toLocal8Bit());
    Window w;
    w.show();
    w.WaitForCivFolder();
    for (auto _ : state) {
        state.SetIterationTime(WithMenuOpen(w, [](QMenu& menu) {
            auto* sub = menu.findChild<QMenu*>(QStringLiteral("openCivilizationMenu"));
            // Emitted by hand, as the submenu is not popped up here; its contents must be in place
            // before adjustSize measures them.
            emit sub->aboutToShow();
            sub->ensurePolished();
            sub->adjustSize();
            sub->repaint();
        }));
    }
}
BENCHMARK(BM_ShowOpenCivilization)
    ->Arg(0)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Declared before the application so that it outlives it; the variables are set first so that
    // start-up already sees the temporary home, not the user's settings.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_STATE_HOME", (home.path() + "/state").toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
