/*
 * Answers two questions about the Windows registry, a string value and a key's subkey names, and
 * on other systems answers both with nothing. Each query opens its key, reads it and closes it
 * before returning, so no handle outlives a call. Both go through one opener, which turns hive and
 * view into either a real root with an access flag or a path below a sandbox key. Failures are not
 * told apart: a missing key and a refused one give the same empty answer.
 */
#include "gamefolder/registry.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

namespace civ::gamefolder {

namespace {

#ifdef _WIN32

// Owns one open handle, so each early return closes it. Copying is deleted because two owners
// would close the same handle twice.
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

// Keys as the system (or a test's sandbox) holds them: a root, a path
// before the key's own, and the view.
class WindowsRegistry : public Registry {
public:
    WindowsRegistry() = default;
    explicit WindowsRegistry(std::wstring sandbox) : m_sandbox(std::move(sandbox)) {}

    std::optional<std::wstring> String(RegistryHive hive, RegistryView view, std::wstring_view key,
                                       std::wstring_view name) const override {
        Key opened;
        if (!Open(hive, view, key, KEY_QUERY_VALUE, opened)) {
            return std::nullopt;
        }
        // The Windows call needs a terminated string, which a string_view does not promise.
        const std::wstring valueName(name);
        // REG_SZ, and REG_EXPAND_SZ expanded (the function's default).
        const DWORD types = RRF_RT_REG_SZ;
        // Measure, then read; the value may grow in between, so measure again
        // while it does. No MAX_PATH limit: longer folders are real.
        DWORD size = 0;
        LSTATUS status =
            RegGetValueW(opened.get(), nullptr, valueName.c_str(), types, nullptr, nullptr, &size);
        std::wstring value;
        // A value that grew since it was measured gives ERROR_MORE_DATA and a new size, which the
        // next pass allocates. Four passes bound the loop against a value that keeps changing.
        for (int attempt = 0; attempt < 4 && (status == ERROR_SUCCESS || status == ERROR_MORE_DATA);
             ++attempt) {
            // Sizes are in bytes, the string in characters: a measured 16 bytes give 8 + 1 = 9
            // characters, offered to the call as 18 bytes.
            value.assign(size / sizeof(wchar_t) + 1, L'\0');
            size = DWORD(value.size() * sizeof(wchar_t));
            status = RegGetValueW(opened.get(), nullptr, valueName.c_str(), types, nullptr,
                                  value.data(), &size);
            if (status == ERROR_SUCCESS) {
                value.resize(size / sizeof(wchar_t));
                // The returned size counts the terminator, so it is trimmed here. A value that is
                // present but empty comes back as an empty string, not as nullopt.
                while (!value.empty() && value.back() == L'\0') {
                    value.pop_back();
                }
                return value;
            }
        }
        return std::nullopt;
    }

    std::vector<std::wstring> Subkeys(RegistryHive hive, RegistryView view,
                                      std::wstring_view key) const override {
        std::vector<std::wstring> names;
        Key opened;
        if (!Open(hive, view, key, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE, opened)) {
            return names;
        }
        DWORD longest = 0;
        if (RegQueryInfoKeyW(opened.get(), nullptr, nullptr, nullptr, nullptr, &longest, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            longest = 255;
        }
        // A key name is at most 255 characters; the buffer grows if one is not.
        std::wstring name(std::max<DWORD>(longest, 255) + 1, L'\0');
        for (DWORD index = 0;;) {
            // Reset on each pass: the call replaces the capacity with the length of the name it
            // read.
            DWORD length = DWORD(name.size());
            const LSTATUS status = RegEnumKeyExW(opened.get(), index, name.data(), &length, nullptr,
                                                 nullptr, nullptr, nullptr);
            if (status == ERROR_MORE_DATA && name.size() < 32768) {
                name.resize(name.size() * 2);
                continue; // the same index again
            }
            // Running out of subkeys ends the loop here, and so does a real error; the names read
            // so far are kept.
            if (status != ERROR_SUCCESS) {
                break;
            }
            names.emplace_back(name.data(), length);
            ++index;
        }
        return names;
    }

private:
    bool Open(RegistryHive hive, RegistryView view, std::wstring_view key, REGSAM access,
              Key& opened) const {
        // With sandbox "T", LocalMachine in the 32-bit view and key "Software\X" open
        // HKEY_CURRENT_USER\T\HKLM32\Software\X.
        if (!m_sandbox.empty()) {
            std::wstring path = m_sandbox;
            path += hive == RegistryHive::CurrentUser ? L"\\HKCU\\"
                    : view == RegistryView::Bits32    ? L"\\HKLM32\\"
                                                      : L"\\HKLM64\\";
            path += key;
            return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, opened.out()) ==
                   ERROR_SUCCESS;
        }
        const HKEY root =
            hive == RegistryHive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        // Naming the view makes the answer independent of whether this program is itself 32-bit or
        // 64-bit.
        access |= view == RegistryView::Bits32 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
        return RegOpenKeyExW(root, std::wstring(key).c_str(), 0, access, opened.out()) ==
               ERROR_SUCCESS;
    }

    std::wstring m_sandbox;
};

#else

class NoRegistry : public Registry {
public:
    std::optional<std::wstring> String(RegistryHive, RegistryView, std::wstring_view,
                                       std::wstring_view) const override {
        return std::nullopt;
    }
    std::vector<std::wstring> Subkeys(RegistryHive, RegistryView,
                                      std::wstring_view) const override {
        return {};
    }
};

#endif

} // namespace

const Registry& SystemRegistry() {
#ifdef _WIN32
    static const WindowsRegistry registry;
#else
    static const NoRegistry registry;
#endif
    return registry;
}

#ifdef _WIN32
// The name must not be empty: Open tells a sandbox from the machine's own keys by that alone.
std::unique_ptr<Registry> SandboxRegistry(std::wstring sandbox) {
    return std::make_unique<WindowsRegistry>(std::move(sandbox));
}
#endif

} // namespace civ::gamefolder
