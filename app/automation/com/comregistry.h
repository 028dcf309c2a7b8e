#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>
#include <windows.h>

namespace civ {

// The registry entries by which COM finds the automation class, below a
// Classes key (HKEY_CURRENT_USER\Software\Classes, or HKEY_CLASSES_ROOT): the
// ProgID's CLSID, and under CLSID\{...} the ProgID, the in-process handler
// and the local server. Each is the default value of its key.
struct ClassEntry {
    std::wstring key;
    std::wstring value;
};

// The entries for the server at `executable`, a full path.
std::vector<ClassEntry> AutomationClassEntries(const std::wstring& executable);

// The two keys that hold every entry, the ProgID's and the class id's, as
// unregistering removes them (with what they hold).
std::vector<std::wstring> AutomationClassKeys();

// An open Classes key and its name in messages.
struct ClassesKey {
    HKEY key;
    QString name;
};

// Writes the entries below `classes`. The failures, described; none when all
// were written.
QStringList WriteClassEntries(const ClassesKey& classes, const std::vector<ClassEntry>& entries);

// True when every entry reads back below `classes` as it would be written.
bool HasClassEntries(HKEY classes, const std::vector<ClassEntry>& entries);

// Removes the class's keys below `classes`; a key that is not there is no
// failure. The failures, described.
QStringList RemoveClassKeys(const ClassesKey& classes);

// A user start's registration: the per-user entries, then the same through
// the classes root where that does not show them (Wine does not merge the
// per-user classes into it). The failures, described.
QStringList RegisterAutomationClass(const ClassesKey& userClasses, const ClassesKey& classesRoot,
                                    const std::wstring& executable);

// Removes the entries from both places. The failures, described.
QStringList UnregisterAutomationClass(const ClassesKey& userClasses, const ClassesKey& classesRoot);

// The same two on the real keys, the current user's classes and the classes
// root, for the running program.
QStringList RegisterAutomationClass();
QStringList UnregisterAutomationClass();

// HKEY_CURRENT_USER\Software\Classes, opened (made if need be) for reading,
// writing and removing, and closed when it goes.
class CUserClassesKey {
public:
    CUserClassesKey();
    ~CUserClassesKey();
    CUserClassesKey(const CUserClassesKey&) = delete;
    CUserClassesKey& operator=(const CUserClassesKey&) = delete;

    // Null when it could not be opened, and then `Error` says why.
    ClassesKey Key() const {
        return {m_key, QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes")};
    }
    const QString& Error() const { return m_error; }

private:
    HKEY m_key = nullptr;
    QString m_error;
};

// HKEY_CLASSES_ROOT, where COM looks.
ClassesKey ClassesRoot();

// The running program's full path, as COM is to start it; empty when it
// cannot be had.
std::wstring ExecutablePath();

} // namespace civ
