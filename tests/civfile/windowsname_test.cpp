#include "civfile/windowsname.h"

#include <gtest/gtest.h>
#include <string>

namespace civ::civfile {
namespace {

TEST(WindowsName, ComparesNamesAsWindowsDoes) {
    const struct {
        std::string a, b;
        bool same;
    } cases[] = {
        {"Rome.civ", "ROME.civ", true},
        {"rome.CIV", "Rome.civ", true},
        {"Caf\xC3\xA9.civ", "CAF\xC3\x89.civ", true},                   // é, É
        {"\xC5\xA1\xC5\x93\xC3\xBF", "\xC5\xA0\xC5\x92\xC5\xB8", true}, // šœÿ, ŠŒŸ
        {"\xC3\xB7", "\xC3\x97", false},                                // ÷ is no letter of ×
        {"Rome.civ", "Rom.civ", false},
        {"Rome.civ", "Rome.civ ", false},
        {"Rome", "Romé", false},
        // Bytes that are no UTF-8 compare exactly, and never as a letter.
        {"R\xE9.civ", "R\xE9.civ", true},
        {"R\xE9.civ", "R\xC9.civ", false},
        {"R\xC3", "r\xC3", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameNameIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

} // namespace
} // namespace civ::civfile
