#pragma once

// What the core's tests need from the system, on POSIX and on Windows alike.

#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <random>
#include <string>

namespace civ::test {

// A new, empty folder under the system's temporary folder.
inline std::filesystem::path MakeTempFolder(const std::string& stem) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (;;) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(random()));
        // create_directory answers false for a folder that already exists.
        if (std::filesystem::create_directory(folder)) {
            return folder;
        }
    }
}

// A path as the file system compares it: Windows ignores letter case, so
// there a folder found in its typed spelling is the same folder.
inline std::wstring PathKey(const std::filesystem::path& path) {
    std::wstring key = path.generic_wstring();
#ifdef _WIN32
    for (wchar_t& c : key) {
        c = std::towlower(c);
    }
#endif
    return key;
}

inline void SetEnv(const char* name, const char* value) {
#ifdef _WIN32
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

inline void UnsetEnv(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    unsetenv(name);
#endif
}

} // namespace civ::test
