// The window's history: an undo or redo with 35 bonuses chosen, model and
// widgets refreshed, beside the reference of a change made through the
// window's own path (a civilization of 35 bonuses opened); and the memory of
// a long history.

#include "catalog/bonuscatalog.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>

namespace {

// A message box would wait for a click that never comes.
class CTarnvaleCivilizationEditorDlg : public civ::CTarnvaleCivilizationEditorDlg {
protected:
    void ShowMessage(const QString& text, QMessageBox::Icon) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
};

std::vector<std::int32_t> Ids(std::size_t count) {
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; ids.size() < count; i += 4) {
        ids.push_back(civ::kCatalog[i % civ::kBonusCount].id);
    }
    return ids;
}

QListWidget* List(CTarnvaleCivilizationEditorDlg& w, const char* name) {
    return w.findChild<QListWidget*>(QString::fromLatin1(name));
}

// A window with `count` bonuses chosen, spread over the categories, with the
// Tanks shown.
std::unique_ptr<CTarnvaleCivilizationEditorDlg> WindowWithChosen(std::size_t count) {
    auto w = std::make_unique<CTarnvaleCivilizationEditorDlg>();
    w->ApplyOpenedCivilization(QStringLiteral("Open Bench.civ"), QStringLiteral("Bench"),
                               Ids(count));
    auto* combo = w->findChild<QComboBox*>(QStringLiteral("m_comboCategory"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("- Tanks -")));
    return w;
}

// One purchase and its give-back, as the user makes them.
void BuyAndGiveBack(CTarnvaleCivilizationEditorDlg& w) {
    List(w, "m_listAvail")->setCurrentRow(0);
    w.OnAdd();
    List(w, "m_listChosen")->setCurrentRow(int(w.Civilization().ChosenRows().size()) - 1);
    w.OnRemove();
}

void BM_ReferenceOpen35(benchmark::State& state) {
    auto w = WindowWithChosen(35);
    w->History().clear();         // a limit takes only on an empty history
    w->History().setUndoLimit(4); // the steps would pile up otherwise
    const std::vector<std::int32_t> ids = Ids(35);
    for (auto _ : state) {
        w->ApplyOpenedCivilization(QStringLiteral("Open Bench.civ"), QStringLiteral("Bench"), ids);
    }
    state.counters["chosen"] = double(w->Civilization().IdsToSave().size());
}
BENCHMARK(BM_ReferenceOpen35)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedo(benchmark::State& state) {
    auto w = WindowWithChosen(36);
    List(*w, "m_listChosen")->setCurrentRow(1);
    w->OnRemove(); // the step undone and redone: 36 and 35 chosen
    QUndoStack& history = w->History();
    for (auto _ : state) {
        history.undo();
        history.redo();
    }
    state.counters["chosen"] = double(w->Civilization().IdsToSave().size());
    state.counters["per_step"] = benchmark::Counter(
        double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoAndRedo)->Unit(benchmark::kMicrosecond);

// Heap in use after 10,000 steps (purchases and give-backs with 5 bonuses
// chosen), less what the window used before them.
void BM_MemoryOf10000Steps(benchmark::State& state) {
    for (auto _ : state) {
        auto w = WindowWithChosen(5);
        const auto before = mallinfo2().uordblks;
        for (int i = 0; i < 5000; ++i) {
            BuyAndGiveBack(*w);
        }
        const auto after = mallinfo2().uordblks;
        state.counters["steps"] = double(w->History().count() - 1);
        state.counters["history_MiB"] = double(after - before) / (1024.0 * 1024.0);
        state.counters["bytes_per_step"] = double(after - before) / 10000.0;
    }
}
BENCHMARK(BM_MemoryOf10000Steps)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
