/*
 * Checks the reader that takes one string value out of the text of a Wine registry file. Registry
 * puts a valid header before a case's keys, Directory asks for the value "Directory" of the setup
 * key, and a table pairs each text with the expected answer. The tests hand the text over as
 * strings, so no file or Wine installation is needed. A last test passes several keys at once and
 * checks which of them wins.
 */
#include "gamefolder/winereg.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace civ::gamefolder {
namespace {

// At run time this holds single backslashes, while the section names in the file text have them
// doubled. The reader must undo that before it compares.
constexpr const char* kKey = "Software\\Quorvel\\Setup\\TARNVALE";

// The header matters: the case "not a registry file" leaves it out and gets nullopt although its
// key and value are there. The blank line at the end makes the body start on a line of its own.
std::string Registry(const std::string& body) {
    return "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n" + body;
}

std::optional<std::string> Directory(const std::string& text) {
    return ReadWineRegistryString(text, kKey, "Directory");
}

TEST(WineRegistry, ReadsTheStringValueOfTheKey) {
    // Four backslashes in these literals are two in the file and one in the value. In the escapes
    // case, \xe9 and \x00e9 both become é, octal 101 is 65 and so "A", and the pair \xd83d\xde00
    // joins into U+1F600, four bytes in UTF-8.
    const struct {
        const char* what;
        // A line ending in a backslash continues a hex value on the next line. A bracketed name
        // there is data and opens no section, which is why the case with the key's name on such a
        // line finds nothing.
        std::string text;
        // In UTF-8, whatever escape the file used. nullopt stands for a missing key or value, a
        // value of another type, an unterminated string and a damaged section alike.
        std::optional<std::string> value;
    } cases[] = {
        {"escaped backslashes",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1700000000\n#time=1d9\n"
                  "\"Directory\"=\"C:\\\\Games\\\\Tarnvale\"\n"),
         "C:\\Games\\Tarnvale"},
        {"key and value names in another case",
         Registry("[software\\\\quorvel\\\\setup\\\\tarnvale] 1\n\"DIRECTORY\"=\"C:\\\\T\"\n"),
         "C:\\T"},
        {"among other keys and values, binary data over several lines",
         Registry("[Software\\\\Other] 1\n\"Directory\"=\"C:\\\\Wrong\"\n\n"
                  "[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n@=\"default\"\n"
                  "\"Blob\"=hex:01,02,03,\\\n  04,05,\\\n  06\n\"Count\"=dword:00000001\n"
                  "\"Directory\"=\"C:\\\\Games\"\n"),
         "C:\\Games"},
        {"CRLF line ends",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\r\n"
                  "\"Directory\"=\"C:\\\\Games\"\r\n"),
         "C:\\Games"},
        {"quote, hex, octal and letter escapes",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n"
                  "\"Directory\"=\"C:\\\\Caf\\xe9 \\x00e9\\101\\t\\\"q\\\"\\xd83d\\xde00\"\n"),
         "C:\\Caf\xC3\xA9 \xC3\xA9"
         "A\t\"q\"\xF0\x9F\x98\x80"},
        {"an escaped bracket in a key name",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE\\]x] 1\n\"Directory\"=\"C:\\\\X\"\n"
                  "[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=\"C:\\\\Y\"\n"),
         "C:\\Y"},
        {"only in a subkey",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE\\\\Sub] 1\n"
                  "\"Directory\"=\"C:\\\\Games\"\n"),
         std::nullopt},
        {"key absent", Registry("[Software\\\\Other] 1\n\"Directory\"=\"C:\\\\Games\"\n"),
         std::nullopt},
        {"value absent",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Dir\"=\"C:\\\\Games\"\n"),
         std::nullopt},
        {"value not a string",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=dword:00000001\n"),
         std::nullopt},
        {"expandable string",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n"
                  "\"Directory\"=str(2):\"%ProgramFiles%\"\n"),
         std::nullopt},
        {"unterminated string",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=\"C:\\\\Ga\n"),
         std::nullopt},
        // Only the key's own section is parsed, so damage elsewhere does not hide it.
        {"a stray line before the key",
         Registry("garbage\n[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n"
                  "\"Directory\"=\"C:\\\\Games\"\n"),
         "C:\\Games"},
        {"a stray line in the key's section",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\ngarbage\n"
                  "\"Directory\"=\"C:\\\\Games\"\n"),
         std::nullopt},
        {"a longer key with the same ending",
         Registry("[Software\\\\XQuorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=\"C:\\\\X\"\n"),
         std::nullopt},
        {"the key's name inside a value, and on a line that goes on a long value",
         Registry("[Software\\\\Other] 1\n"
                  "\"A\"=\"[Software\\\\Quorvel\\\\Setup\\\\TARNVALE]\"\n\"B\"=hex:01,\\\n"
                  "[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=\"C:\\\\X\"\n"),
         std::nullopt},
        {"a second section of the key that has the value",
         Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Other\"=\"1\"\n"
                  "[Software\\\\Other] 1\n\"Directory\"=\"C:\\\\Wrong\"\n"
                  "[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=\"C:\\\\Y\"\n"),
         "C:\\Y"},
        {"not a registry file",
         "[Software\\\\Quorvel\\\\Setup\\\\TARNVALE]\n\"Directory\"=\"C:\"\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An EXPECT, so one failing case does not hide the others; the trace names the case.
        EXPECT_EQ(Directory(c.text), c.value);
    }
}

// The order of the list decides, not the order in the file.
TEST(WineRegistry, OfSeveralKeysTheFirstThatHasTheValueWins) {
    constexpr std::string_view kKeys[] = {"Software\\Wow6432Node\\Quorvel\\Setup\\TARNVALE", kKey};
    // The plain key stands first in the file, but the Wow6432Node key is first in kKeys, so the
    // answer is its C:\B.
    const std::string both =
        Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=\"C:\\\\A\"\n"
                 "[Software\\\\Wow6432Node\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n"
                 "\"Directory\"=\"C:\\\\B\"\n");
    EXPECT_EQ(ReadWineRegistryString(both, kKeys, "Directory"), "C:\\B");
    // With the first key missing, the search falls through to the second one and gives C:\A.
    const std::string plainOnly =
        Registry("[Software\\\\Quorvel\\\\Setup\\\\TARNVALE] 1\n\"Directory\"=\"C:\\\\A\"\n");
    EXPECT_EQ(ReadWineRegistryString(plainOnly, kKeys, "Directory"), "C:\\A");
}

} // namespace
} // namespace civ::gamefolder
