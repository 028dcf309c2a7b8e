// Windows only: the setup key is written into the registry (Wine's, in CI)
// with the registry API, then looked up.
#include "civfile/utf8path.h"
#include "gamefolder/lookup.h"
#include "gamefolder/windowsregistry.h"
#include "portable.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace civ::gamefolder {
namespace {

namespace fs = std::filesystem;

const wchar_t* const kSetupKey = L"Software\\Quorvel\\Setup\\TARNVALE";

// The view is one of the KEY_WOW64 flags. Joined to the access rights, it selects the 32-bit or
// the 64-bit side of the registry for the same key path.
bool KeyExists(REGSAM view) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kSetupKey, 0, KEY_READ | view, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// The result is ignored, so the tests may call this whether or not the key exists.
void DeleteKey(REGSAM view) {
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, kSetupKey, view, 0);
}

// Creates the key or opens the existing one, then sets one value; size counts bytes. A failing
// ASSERT leaves only this helper, not the test that called it.
void WriteValue(REGSAM view, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kSetupKey, 0, nullptr, 0, KEY_WRITE | view,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // An EXPECT rather than an ASSERT, so the key is closed even when the write fails.
    EXPECT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void WriteString(REGSAM view, const wchar_t* name, const std::wstring& text) {
    // A REG_SZ value is stored with its terminator and measured in bytes: "1.0" takes (3 + 1) * 2
    // = 8.
    WriteValue(view, name, REG_SZ, text.c_str(), DWORD((text.size() + 1) * sizeof(wchar_t)));
}

// The key is the game's own: on a machine where the game is installed the
// tests would change it, so they step aside.
class WindowsRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        // Either view is enough to step aside. The skip returns from SetUp at once, so the test
        // body does not run and m_owned stays false.
        if (KeyExists(KEY_WOW64_32KEY) || KeyExists(KEY_WOW64_64KEY)) {
            GTEST_SKIP() << "the game's setup key exists on this machine";
        }
        m_owned = true;
    }
    void TearDown() override {
        // TearDown runs after a skip too. Without this check it would delete the key of an
        // installed game.
        if (m_owned) {
            DeleteKey(KEY_WOW64_32KEY);
            DeleteKey(KEY_WOW64_64KEY);
        }
    }

private:
    bool m_owned = false;
};

// Starts with 8 characters and adds 16 per round until it passes 300: 19 rounds give 8 + 304 =
// 312.
const std::wstring kLong = [] {
    std::wstring path = L"C:\\Games";
    while (path.size() <= 300) {
        path += L"\\Tarnvale folder";
    }
    return path;
}();

// None of these folders is created, so the value is returned as written and not checked against
// the disk. Each round overwrites the same value, so no key is deleted in between.
TEST_F(WindowsRegistry, ReadsTheDirectoryAsUtf16) {
    struct Case {
        const char* what;
        std::wstring value;
    };
    const std::vector<Case> cases = {
        {"plain", L"C:\\Games\\Tarnvale"},
        // Cyrillic, Greek and a CJK ideograph: no ANSI code page holds them all.
        {"outside the code page", L"C:\\Spiele\\\u0422\u0430\u0440\u043d \u03a9 \u6e38\u620f"},
        {"longer than MAX_PATH", kLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteString(KEY_WOW64_32KEY, L"Directory", c.value);
        const std::optional<fs::path> found = ReadRegistryInstallFolder();
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->wstring(), c.value);
    }
    // Guards the test data: if kLong were shortened, the last case would no longer go beyond
    // MAX_PATH.
    EXPECT_GT(kLong.size(), std::size_t(MAX_PATH));
}

// A missing key, a missing value, a value of another type and an empty string all give nullopt.
TEST_F(WindowsRegistry, FindsNothingWithoutAUsableValue) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*write)();
    };
    const std::vector<Case> cases = {
        {"no key",
         [] {
         }},
        {"no value",
         [] {
             WriteString(KEY_WOW64_32KEY, L"Version", L"1.0");
         }},
        {"a number",
         [] {
             const DWORD number = 42;
             WriteValue(KEY_WOW64_32KEY, L"Directory", REG_DWORD, &number, sizeof number);
         }},
        {"empty",
         [] {
             WriteString(KEY_WOW64_32KEY, L"Directory", L"");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both views are cleared each round, or a value left by the case before could answer for
        // this one.
        DeleteKey(KEY_WOW64_32KEY);
        DeleteKey(KEY_WOW64_64KEY);
        c.write();
        EXPECT_EQ(ReadRegistryInstallFolder(), std::nullopt);
    }
}

// The 64-bit view first, unless its folder is gone and the 32-bit one's is
// not; either alone is taken.
TEST_F(WindowsRegistry, ReadsBothViewsThe64BitOneFirst) {
    const fs::path tmp = test::MakeTempFolder("civ-registry-views");
    const fs::path here = tmp / "here";
    const fs::path there = tmp / "there";
    fs::create_directories(here);
    fs::create_directories(there);
    const fs::path gone = tmp / "gone";
    struct Case {
        const char* what;
        // An empty optional for a view means that its key is not written at all.
        std::optional<fs::path> view64, view32, expected;
    };
    // When both folders are gone the 64-bit value is still returned, so a result does not prove
    // that the folder exists.
    const std::vector<Case> cases = {
        {"only the 64-bit view", here, std::nullopt, here},
        {"only the 32-bit view", std::nullopt, here, here},
        {"both", here, there, here},
        {"the 64-bit folder gone", gone, there, there},
        {"both gone", gone, tmp / "also gone", gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases differ in which views have a key, so what the last one wrote must go first.
        DeleteKey(KEY_WOW64_32KEY);
        DeleteKey(KEY_WOW64_64KEY);
        if (c.view64) {
            WriteString(KEY_WOW64_64KEY, L"Directory", c.view64->wstring());
        }
        if (c.view32) {
            WriteString(KEY_WOW64_32KEY, L"Directory", c.view32->wstring());
        }
        EXPECT_EQ(ReadRegistryInstallFolder(), c.expected);
    }
    fs::remove_all(tmp);
}

TEST_F(WindowsRegistry, TheFolderLookupUsesTheRegisteredFolder) {
    const fs::path tmp = test::MakeTempFolder("civ-registry");
    const fs::path game = tmp / L"game \u00e9\u6e38";
    fs::create_directories(game / "Users" / "default" / "Civilizations");
    WriteString(KEY_WOW64_32KEY, L"Directory", game.wstring());

    // The environment holds only defaults, so the folder can come only from the key written above
    // in the system's registry.
    const FolderEnvironment env; // no TARNVALE_DIR
    // Appending "" gives the expected path a separator at its end, which the lookup's answer has
    // as well; path comparison tells the two forms apart.
    EXPECT_EQ(FindCivFolder(env), game / "Users" / "default" / "Civilizations" / "");
    const std::vector<GameInstallation> found = FindGameInstallations(env);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].gameFolder, game);

    // The player's own choice of folder comes before the registry's.
    FolderEnvironment chosen;
    // This folder is not created, yet the answer is built from it with the fixed layout below it.
    // The registered folder that does exist is not used.
    chosen.tarnvaleDir = "C:\\Elsewhere";
    EXPECT_EQ(FindCivFolder(chosen), fs::path("C:\\Elsewhere\\Users\\default\\Civilizations\\"));
    fs::remove_all(tmp);
}

// A folder named outside the ANSI code page reaches the lookup whole.
TEST(WindowsEnvironment, IsReadWideAndHandedOnAsUtf8) {
    // Only named, never made: the folder need not exist.
    const fs::path game = fs::temp_directory_path() / L"civ env \u00e9\u6e38";
    ASSERT_EQ(_wputenv_s(L"TARNVALE_DIR", game.c_str()), 0);
    const FolderEnvironment env = ProcessEnvironment();
    // An empty value removes the variable, so tests that follow in this process do not see it. The
    // lookup below works from env, which took its text before this line.
    _wputenv_s(L"TARNVALE_DIR", L"");
    EXPECT_EQ(env.tarnvaleDir, civfile::PathToUtf8(game));
    EXPECT_EQ(FindCivFolder(env), game / "Users" / "default" / "Civilizations" / "");
}

} // namespace
} // namespace civ::gamefolder
