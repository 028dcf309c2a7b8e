/*
 * Checks which typed names may become a civilization's name and file name. The check takes UTF-8
 * text and gives either the name in Windows-1252 bytes with no message, or a problem with a
 * message and no bytes, so a caller cannot store a refused name by accident. One table holds
 * accepted names close to the forbidden ones, the next holds a problem for each refused name, and
 * the last test pins the wording.
 */
#include "civfile/civname.h"

#include <gtest/gtest.h>

namespace civ::civfile {
namespace {

TEST(CivName, AcceptsNamesWindowsCanHoldAndGivesTheirFileBytes) {
    // The device names are refused only as the whole part before the first dot: CONSOLE, COM10 and
    // a.CON merely contain one, and LPT lacks its digit. Three dots pass as well, since only one
    // or two dots have a meaning as a path.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"Rome", "Rome"},
        {"Rome.civ", "Rome.civ"}, // saved as Rome.civ.civ
        {"   ", "   "},           // blanks only are a name
        {"Caf\xC3\xA9", "Caf\xE9"},
        {"\xE2\x82\xAC"
         "uro",
         "\x80uro"},
        {"Rome.", "Rome."}, // the suffix follows, so no trailing dot or blank
        {"Rome ", "Rome "},
        {"...", "..."},
        {"CONSOLE", "CONSOLE"},
        {"Con-Rome", "Con-Rome"},
        {"a.CON", "a.CON"},
        {"COM10", "COM10"},
        {"LPT", "LPT"},
        {"NULL", "NULL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const NameCheck check = CheckNameForSaving(c.typed);
        EXPECT_EQ(check.problem, NameProblem::None) << check.message;
        EXPECT_EQ(check.cp1252, c.stored);
        EXPECT_TRUE(check.message.empty());
    }
}

TEST(CivName, RefusesNamesThatWouldChangeWhatThePathDoes) {
    // The typed text is a std::string because one name holds a zero byte, at which a plain
    // character pointer would end. Device names match in either case, with an extension or with
    // blanks before the dot, so "AUX .x" counts as AUX. Text that is not valid UTF-8 is reported
    // like a character outside the code page.
    const struct {
        std::string typed;
        NameProblem problem;
    } cases[] = {
        {"", NameProblem::Empty},
        {"a/b", NameProblem::Separator},
        {"..\\up", NameProblem::Separator},
        {"/", NameProblem::Separator},
        {"a:b", NameProblem::ForbiddenCharacter},
        {"C*", NameProblem::ForbiddenCharacter},
        {"Why?", NameProblem::ForbiddenCharacter},
        {"\"Rome\"", NameProblem::ForbiddenCharacter},
        {"<Rome>", NameProblem::ForbiddenCharacter},
        {"a|b", NameProblem::ForbiddenCharacter},
        {"tab\there", NameProblem::ControlCharacter},
        {std::string("nul\0byte", 8), NameProblem::ControlCharacter},
        {"del\x7F", NameProblem::ControlCharacter},
        {"c1\xC2\x81", NameProblem::ControlCharacter},
        {".", NameProblem::DotName},
        {"..", NameProblem::DotName},
        {"CON", NameProblem::ReservedDeviceName},
        {"con", NameProblem::ReservedDeviceName},
        {"Con.txt", NameProblem::ReservedDeviceName},
        {"NUL.tar.gz", NameProblem::ReservedDeviceName},
        {"PRN ", NameProblem::ReservedDeviceName},
        {"AUX .x", NameProblem::ReservedDeviceName},
        {"COM1", NameProblem::ReservedDeviceName},
        {"com9", NameProblem::ReservedDeviceName},
        {"COM0", NameProblem::ReservedDeviceName},
        {"LPT5.civ", NameProblem::ReservedDeviceName},
        {"COM\xC2\xB9", NameProblem::ReservedDeviceName}, // superscript one
        {"lpt\xC2\xB3", NameProblem::ReservedDeviceName},
        {"CONIN$", NameProblem::ReservedDeviceName},
        {"\xD0\x96uk", NameProblem::NotInCodePage},
        {"Smile \xF0\x9F\x98\x80", NameProblem::NotInCodePage},
        {"bad \xE9", NameProblem::NotInCodePage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const NameCheck check = CheckNameForSaving(c.typed);
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_TRUE(check.cp1252.empty());
        EXPECT_FALSE(check.message.empty());
    }
}

TEST(CivName, MessagesSayWhatIsWrong) {
    EXPECT_EQ(CheckNameForSaving("").message, "You must enter a Civilization name!");
    EXPECT_EQ(CheckNameForSaving("a/b").message,
              "A Civilization name cannot contain the character \"/\".");
    // The message quotes the whole two-byte character, not its first byte; the device message
    // below quotes the full name as typed, extension included.
    EXPECT_EQ(CheckNameForSaving("\xD0\x96uk").message,
              "The character \"\xD0\x96\" cannot be stored in a Civilization file. Please choose "
              "a name without it.");
    EXPECT_EQ(CheckNameForSaving("Con.txt").message,
              "\"Con.txt\" cannot be used as a Civilization name: Windows reserves it for a "
              "device.");
}

} // namespace
} // namespace civ::civfile
