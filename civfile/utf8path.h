#pragma once

// Paths as UTF-8 text and back: civfile/ and the game folder lookup keep
// paths they read from files and the environment as UTF-8.

#include <filesystem>
#include <string>
#include <string_view>

namespace civ::civfile {

// A path as the system's own path type: bytes as they are on POSIX, UTF-8
// elsewhere; and back.
inline std::filesystem::path PathFromUtf8(std::string_view text) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
    return std::filesystem::path(std::string(text));
#endif
}

inline std::string PathToUtf8(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string u8 = path.u8string();
    return std::string(u8.begin(), u8.end());
#else
    return path.native();
#endif
}

} // namespace civ::civfile
