/*
 * Gives a test a registry it can fill with Set, empty with Clear and pass to the lookup through
 * Get. One of two classes of the same name and interface is compiled, so the tests need no
 * platform checks of their own. Both ignore the view for the current user's hive. Clear removes
 * the keys but keeps the Registry object, so a pointer taken from Get stays valid as long as the
 * fixture lives.
 */
#pragma once

// Registry keys for the lookup's tests and benchmarks. On Windows they are
// written as any program writes them, below
// HKCU\Software\tarnvale-tests\<random>, and read back through the lookup's
// own registry calls (removed afterwards); elsewhere they are kept in
// memory. A key that cannot be written throws.

#include "gamefolder/registry.h"

#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#endif

namespace civ::test {

using gamefolder::Registry;
using gamefolder::RegistryHive;
using gamefolder::RegistryView;

#ifdef _WIN32

class RegistryFixture {
public:
    RegistryFixture() {
        std::random_device seed;
        // The random name keeps tests that run at the same time out of each other's keys.
        m_sandbox = L"Software\\tarnvale-tests\\" + std::to_wstring(std::mt19937_64(seed())());
        m_registry = gamefolder::SandboxRegistry(m_sandbox);
    }
    ~RegistryFixture() {
        Clear();
        // Fails, as it should, while another test's sandbox is there.
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\tarnvale-tests");
    }
    // The destructor deletes the sandbox, so a copy would remove the keys the other object still
    // uses.
    RegistryFixture(const RegistryFixture&) = delete;
    RegistryFixture& operator=(const RegistryFixture&) = delete;

    void Set(RegistryHive hive, RegistryView view, const std::wstring& key,
             const std::wstring& name, const std::wstring& value) {
        // The three branch names must be the ones SandboxRegistry reads below, or the lookup would
        // not see the values. The hive is tested first, so the view counts only for the local
        // machine.
        const std::wstring path = m_sandbox +
                                  (hive == RegistryHive::CurrentUser ? L"\\HKCU\\"
                                   : view == RegistryView::Bits32    ? L"\\HKLM32\\"
                                                                     : L"\\HKLM64\\") +
                                  key;
        HKEY opened = nullptr;
        // Even machine keys go below HKEY_CURRENT_USER, so no administrator rights are needed.
        // Missing keys along the path are created too.
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                            &opened, nullptr) != ERROR_SUCCESS) {
            throw std::runtime_error("cannot create a registry key");
        }
        const LSTATUS status = RegSetValueExW(opened, name.c_str(), 0, REG_SZ,
                                              reinterpret_cast<const BYTE*>(value.c_str()),
                                              DWORD((value.size() + 1) * sizeof(wchar_t)));
        // Closed before the status is checked, so the handle is not lost when the throw follows.
        RegCloseKey(opened);
        if (status != ERROR_SUCCESS) {
            throw std::runtime_error("cannot write a registry value");
        }
    }
    // Deletes the sandbox key with everything below it. The next Set creates the path again, and a
    // sandbox that does not exist yet is no error here.
    void Clear() { RegDeleteTreeW(HKEY_CURRENT_USER, m_sandbox.c_str()); }
    const Registry& Get() const { return *m_registry; }

private:
    std::wstring m_sandbox;
    std::unique_ptr<Registry> m_registry;
};

#else

// The registry in memory: keys by hive, view and path.
class MemoryRegistry : public Registry {
public:
    std::optional<std::wstring> String(RegistryHive hive, RegistryView view, std::wstring_view key,
                                       std::wstring_view name) const override {
        // Keys and names are compared exactly, letter case included, so a test must spell them as
        // the lookup does.
        const auto found = m_keys.find(Path(hive, view, key));
        if (found == m_keys.end() || !found->second.contains(std::wstring(name))) {
            return std::nullopt;
        }
        return found->second.at(std::wstring(name));
    }
    std::vector<std::wstring> Subkeys(RegistryHive hive, RegistryView view,
                                      std::wstring_view key) const override {
        // The separator at the end keeps a key such as Games2 from counting as a child of Games.
        const std::wstring below = Path(hive, view, key) + L"\\";
        std::vector<std::wstring> names;
        for (const auto& [path, values] : m_keys) {
            if (path.starts_with(below)) {
                // Cuts the path after the first level: for Games, a stored Games\1\x yields "1". A
                // subkey therefore counts even if only a deeper key was set.
                const std::size_t end = path.find(L'\\', below.size());
                const std::wstring name =
                    path.substr(below.size(), end == std::wstring::npos ? end : end - below.size());
                if (names.empty() || names.back() != name) {
                    names.push_back(name);
                }
            }
        }
        return names;
    }
    static std::wstring Path(RegistryHive hive, RegistryView view, std::wstring_view key) {
        // HKCU\Software has one view.
        if (hive == RegistryHive::CurrentUser) {
            view = RegistryView::Bits64;
        }
        // The number in front keeps equal key paths apart by hive and view, provided the view's
        // values are 0 and 1.
        return std::to_wstring(int(hive) * 2 + int(view)) + L"\\" + std::wstring(key);
    }
    // Public, because RegistryFixture writes into the map directly. The outer key comes from Path,
    // the inner one is the value's name.
    std::map<std::wstring, std::map<std::wstring, std::wstring>> m_keys;
};

class RegistryFixture {
public:
    void Set(RegistryHive hive, RegistryView view, const std::wstring& key,
             const std::wstring& name, const std::wstring& value) {
        // Creates the key if it is new and overwrites a value of the same name.
        m_registry.m_keys[MemoryRegistry::Path(hive, view, key)][name] = value;
    }
    void Clear() { m_registry.m_keys.clear(); }
    const Registry& Get() const { return m_registry; }

private:
    MemoryRegistry m_registry;
};

#endif

} // namespace civ::test
