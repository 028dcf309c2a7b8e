/*
 * Looks up the install folder in the Windows registry, asking first for the value's size and then
 * for its text; on other platforms it answers nothing.
 */
#include "civfile/windowsregistry.h"

#ifdef _WIN32
#include <cwchar>
#include <windows.h>
#endif

namespace civ::civfile {

#ifdef _WIN32
// The game is a 32-bit program, so its key is in the registry's 32-bit view.
std::optional<std::filesystem::path> ReadRegistryInstallFolder() {
    const wchar_t* key = L"Software\\Quorvel\\Setup\\TARNVALE";
    const DWORD flags = RRF_RT_REG_SZ | RRF_SUBKEY_WOW6432KEY;
    DWORD size = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, L"Directory", flags, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The size is in bytes: 24 of them make 12 wide characters, plus one spare.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    size = DWORD(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, L"Directory", flags, nullptr, value.data(), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Cuts at the first zero, since the terminator would otherwise remain part of the path.
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value.empty() ? std::nullopt : std::optional<std::filesystem::path>(value);
}
#else
std::optional<std::filesystem::path> ReadRegistryInstallFolder() {
    return std::nullopt;
}
#endif

} // namespace civ::civfile
