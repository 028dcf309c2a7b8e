#pragma once

// What the COM backend's tests share: registry keys of their own, read back
// whole.

#include "app/automation/com/comregistry.h"

#include <QString>
#include <QStringList>
#include <windows.h>

namespace civ::test {

// A key of its own below HKEY_CURRENT_USER\Software\TarnvaleCivEditorTests,
// removed with all it holds when the object goes: stands in for a Classes key.
class TempKey {
public:
    TempKey();
    ~TempKey();
    TempKey(const TempKey&) = delete;
    TempKey& operator=(const TempKey&) = delete;

    HKEY Key() const { return m_key; }
    // Takes the key out of the registry, leaving the handle open: nothing can
    // be written through it any more.
    void Delete();
    ClassesKey Classes(const QString& name) const { return {m_key, name}; }

private:
    std::wstring m_path;
    HKEY m_key = nullptr;
};

// Every key below `key` and its default value, one "path" or "path=value" a
// line, sorted; empty when `key` cannot be read.
QStringList DumpKey(HKEY key);

// The same for `subkey` below `root`, after a line "." for the key itself;
// empty when it is not there.
QStringList DumpKey(HKEY root, const std::wstring& subkey);

// Writes the default value of `subkey` below `root`.
void WriteDefault(HKEY root, const std::wstring& subkey, const std::wstring& value);

} // namespace civ::test
