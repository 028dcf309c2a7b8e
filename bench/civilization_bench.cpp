/*
 * Times two paths of the civilization model: buying the first bonus of every non-empty category
 * and returning them all, and asking an unchanged object for one category's view.
 */
#include "catalog/civilization.h"

#include <benchmark/benchmark.h>

namespace {

// A full civilization bought and given back: the work behind a busy session.
void BM_BuyAndGiveBack(benchmark::State& state) {
    // One object serves all iterations, so each one empties the chosen rows before the next
    // starts.
    civ::CCivilization civ;
    for (auto _ : state) {
        civ.FillBonusTable();
        for (std::string_view category : civ::kCategoryLabels) {
            const auto view = civ.CategoryView(category);
            if (!view.empty()) {
                civ.Add(category, view.front().name);
            }
        }
        while (!civ.ChosenRows().empty()) {
            civ.Remove(1);
        }
        benchmark::DoNotOptimize(civ.Points());
    }
}
BENCHMARK(BM_BuyAndGiveBack);

void BM_CategoryView(benchmark::State& state) {
    const civ::CCivilization civ;
    for (auto _ : state) {
        benchmark::DoNotOptimize(civ.CategoryView("- Tanks -"));
    }
}
BENCHMARK(BM_CategoryView);

} // namespace
