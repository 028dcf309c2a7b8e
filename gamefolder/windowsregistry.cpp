#include "gamefolder/windowsregistry.h"

#ifdef _WIN32
#include <string>
#include <windows.h>
#endif

namespace civ::gamefolder {

#ifdef _WIN32

namespace {

class Key {
public:
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() {
        if (m_key != nullptr) {
            RegCloseKey(m_key);
        }
    }
    HKEY* out() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

// The game's setup is a 32-bit program, so on a 64-bit system its key is in
// the registry's 32-bit view. The value is read as UTF-16, so a folder whose
// name the ANSI code page cannot hold comes through whole.
std::optional<std::filesystem::path> ReadRegistryInstallFolder() {
    Key key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Quorvel\\Setup\\TARNVALE", 0,
                      KEY_QUERY_VALUE | KEY_WOW64_32KEY, key.out()) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Measure, then read; the value may grow in between, so measure again
    // while it does. No MAX_PATH limit: longer folders are real.
    DWORD size = 0;
    LSTATUS status =
        RegGetValueW(key.get(), nullptr, L"Directory", RRF_RT_REG_SZ, nullptr, nullptr, &size);
    std::wstring value;
    for (int attempt = 0; attempt < 4 && (status == ERROR_SUCCESS || status == ERROR_MORE_DATA);
         ++attempt) {
        value.assign(size / sizeof(wchar_t) + 1, L'\0');
        size = DWORD(value.size() * sizeof(wchar_t));
        status = RegGetValueW(key.get(), nullptr, L"Directory", RRF_RT_REG_SZ, nullptr,
                              value.data(), &size);
        if (status == ERROR_SUCCESS) {
            value.resize(size / sizeof(wchar_t));
            while (!value.empty() && value.back() == L'\0') {
                value.pop_back();
            }
            if (value.empty()) {
                return std::nullopt;
            }
            return std::filesystem::path(value);
        }
    }
    return std::nullopt;
}

#else

std::optional<std::filesystem::path> ReadRegistryInstallFolder() {
    return std::nullopt;
}

#endif

} // namespace civ::gamefolder
