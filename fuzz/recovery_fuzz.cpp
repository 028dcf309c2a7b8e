// The recovery file's reader on any bytes: it answers a civilization or
// nothing, and what it answers holds to the rules of the budget.

#include "civio/recovery.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto recovered =
        civ::DecodeRecovery(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (recovered) {
        int spent = 0;
        for (const civ::ChosenRow& row : recovered->civ.ChosenRows()) {
            spent += row.IsHeader() ? 0 : std::stoi(row.costText);
        }
        if (spent != civ::kBudget - recovered->civ.Points()) {
            std::abort();
        }
    }
    return 0;
}
