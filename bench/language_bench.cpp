// Switching the language of a shown window: the translations swapped, every
// view told (QEvent::LanguageChange) and the window painted again, captions
// and all; English and German in turn, as the Language menu does it.

#include "ui/language.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void SwitchAndRepaint(benchmark::State& state) {
    civ::CTarnvaleCivilizationEditorDlg w;
    w.show();
    QCoreApplication::processEvents();
    bool german = false;
    for (auto _ : state) {
        german = !german;
        civ::CLanguage::Apply(german ? QStringLiteral("de") : QStringLiteral("en"));
        // The change is posted to the windows: delivered, then painted.
        QCoreApplication::processEvents();
        w.repaint();
    }
    civ::CLanguage::Apply(QStringLiteral("en"));
}
BENCHMARK(SwitchAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
