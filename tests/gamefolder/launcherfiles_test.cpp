// The readers of the launchers' files: what they take, and what they refuse.

#include "gamefolder/jsonscan.h"
#include "gamefolder/keyvalues.h"
#include "gamefolder/yamlscan.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace civ::gamefolder {
namespace {

using Strings = std::vector<std::string>;

// The length is given because the bytes begin with a zero: built from the bare literal, the string
// would end there, and the "binary" rows would only repeat the "empty" ones.
const std::string kBinary("\x00\xff\x7f{\"\x01}\n\x00[", 11);

// A file is taken whole or not at all: the truncated and unbalanced rows both hold a complete pair
// for /mnt/a, yet nothing comes back. The root name and the path key match regardless of letter
// case, and in the older form TimeNextStatsReport and ContentStatsID must not be taken for
// libraries.
TEST(SteamLibraryList, ReadsBothFormsAndRefusesWhatIsNotOne) {
    const struct {
        const char* what;
        std::string text;
        // In file order. An empty list stands both for a refused file and for one with another
        // root, so a caller can't tell the two apart.
        Strings paths;
    } cases[] = {
        {"the current form",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
         "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
         "\t\"1\"\n\t{\n\t\t\"PATH\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n",
         {"/home/p/.local/share/Steam", "/mnt/games/SteamLibrary"}},
        {"the older form, with other keys beside",
         "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
         "\t\"ContentStatsID\"\t\t\"-1\"\n\t\"1\"\t\t\"/mnt/a\"\n\t\"2\"\t\t\"/mnt/b\"\n}\n",
         {"/mnt/a", "/mnt/b"}},
        {"comments, bare words, escapes and conditions",
         "// written by hand\nlibraryfolders { 1 \"D:\\\\Steam \\\"Lib\\\"\" [$WIN32] 2 /x }",
         {"D:\\Steam \"Lib\"", "/x"}},
        {"another root", "\"config\" { \"1\" \"/mnt/a\" }", {}},
        {"truncated", "\"libraryfolders\"\n{\n\t\"1\"\t\t\"/mnt/a\"\n", {}},
        {"unbalanced braces", "\"libraryfolders\" { \"1\" \"/mnt/a\" } }", {}},
        {"an unterminated string", "\"libraryfolders\" { \"1\" \"/mnt/a }", {}},
        {"a key without a value", "\"libraryfolders\" { \"1\" }", {}},
        {"binary", kBinary, {}},
        {"nesting deeper than any real file",
         "\"libraryfolders\" " + std::string(100000, '{') + std::string(100000, '}'),
         {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SteamLibraryPaths(c.text), c.paths);
    }
}

TEST(YamlScalar, ReadsNestedScalarsAndRefusesTheRest) {
    // The keys to follow from the top level down, so a prefix at the root, or below system or
    // wine, is not the value asked for.
    constexpr std::array<std::string_view, 2> kGamePrefix = {"game", "prefix"};
    const struct {
        const char* what;
        std::string text;
        // Quoted scalars are compared decoded, so a doubled single quote comes back as one. No
        // value covers a path that isn't there as well as forms the reader refuses, such as lists,
        // flow mappings, block scalars and tab indentation.
        std::optional<std::string> value;
    } cases[] = {
        {"a plain value", "game:\n  exe: /g/t.exe\n  prefix: /home/p/Games/t\nsystem:\n  env: {}\n",
         "/home/p/Games/t"},
        {"quoted values, comments, a document start",
         "---\n# made by hand\ngame:\n  prefix: 'it''s here'  # the prefix\n", "it's here"},
        {"double quotes with escapes", "game:\n    prefix: \"C:\\\\a \\\"b\\\"\"\n", "C:\\a \"b\""},
        {"the same key at another level", "prefix: /wrong\nsystem:\n  prefix: /wrong\n",
         std::nullopt},
        {"a sibling mapping ends the first", "game:\n  exe: x\nwine:\n  prefix: /wrong\n",
         std::nullopt},
        {"inside a list", "game:\n  - prefix: /wrong\n", std::nullopt},
        {"a mapping, not a value", "game:\n  prefix:\n    inner: 1\n", std::nullopt},
        {"a flow mapping", "game: {prefix: /p}\n", std::nullopt},
        {"a block scalar", "game:\n  prefix: |\n    /p\n", std::nullopt},
        {"an unterminated quote", "game:\n  prefix: \"/p\n", std::nullopt},
        {"tabs for indentation", "game:\n\tprefix: /p\n", std::nullopt},
        {"truncated", "game:\n  pre", std::nullopt},
        {"binary", kBinary, std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadYamlScalar(c.text, kGamePrefix), c.value);
    }
}

TEST(JsonStrings, FindsEveryMemberOfTheNameAndRefusesWhatIsNotJson) {
    const struct {
        const char* what;
        std::string text;
        // An empty list means well-formed JSON with no string under the name, as when the member
        // is the number 3. No value means the text was refused, and then a path read before the
        // fault is dropped too, as in the truncated row.
        std::optional<Strings> values;
    } cases[] = {
        {"at any depth, in order",
         "\xEF\xBB\xBF{\"a\": {\"install_path\": \"/g/one\", \"n\": -1.5e3},"
         " \"list\": [true, null, {\"install_path\": \"/g/two\"}]}",
         Strings{"/g/one", "/g/two"}},
        {"escapes", "{\"install_path\": \"C:\\\\G\\u00e9\\ud83d\\ude00\\/x\"}",
         Strings{"C:\\G\xC3\xA9\xF0\x9F\x98\x80/x"}},
        {"a member of another type is left out", "{\"install_path\": 3, \"k\": []}", Strings{}},
        {"truncated", "{\"install_path\": \"/g/one\"", std::nullopt},
        {"unbalanced braces", "{\"install_path\": \"/g\"}}", std::nullopt},
        {"half a surrogate pair", "{\"install_path\": \"\\ud83d\"}", std::nullopt},
        {"a raw line break in a string", "{\"install_path\": \"/g\n\"}", std::nullopt},
        {"binary", kBinary, std::nullopt},
        {"nesting deeper than any real file", std::string(100000, '['), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindJsonStrings(c.text, "install_path"), c.values);
    }
}

} // namespace
} // namespace civ::gamefolder
