#pragma once

// The Windows registry as the lookup reads it: string values and the names
// of subkeys, in a hive and a view. Behind this interface so the lookup's
// tests can hand it fixtures; on other systems the registry holds nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace civ::gamefolder {

enum class RegistryHive { LocalMachine, CurrentUser };

// A 32-bit program's keys below HKLM\Software live in the 32-bit view on a
// 64-bit system. HKCU\Software has one view.
enum class RegistryView { Bits64, Bits32 };

class Registry {
public:
    virtual ~Registry() = default;
    // A string value (REG_SZ, or REG_EXPAND_SZ expanded), whole however long;
    // nothing when the key or the value is missing or of another type.
    virtual std::optional<std::wstring> String(RegistryHive hive, RegistryView view,
                                               std::wstring_view key,
                                               std::wstring_view name) const = 0;
    // The names of the key's subkeys, in the registry's order; empty when the
    // key is missing.
    virtual std::vector<std::wstring> Subkeys(RegistryHive hive, RegistryView view,
                                              std::wstring_view key) const = 0;
};

// This machine's registry on Windows; elsewhere one without keys.
const Registry& SystemRegistry();

#ifdef _WIN32
// The same calls below HKEY_CURRENT_USER\<sandbox>, each hive and view a key
// of its own there ("HKLM64", "HKLM32", "HKCU"): for tests, which must not
// touch the machine's own keys.
std::unique_ptr<Registry> SandboxRegistry(std::wstring sandbox);
#endif

} // namespace civ::gamefolder
