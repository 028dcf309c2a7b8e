/*
 * Builds the registry entries that lead COM to this program, and writes, compares or removes them.
 * The functions that take keys work below whichever Classes keys they are given; the overloads
 * without keys open the real ones and hand them over through OnTheRealKeys. Registering writes the
 * per-user key first and only then looks through the classes root, because what shows there
 * decides whether a second write is needed. Failures are gathered as text and returned, so one bad
 * key does not stop the others.
 */
#include "app/automation/com/comregistry.h"

#include "app/automation/com/automationclass.h"

#include <functional>
#include <memory>

namespace civ {

namespace {

const std::wstring kClsidKey = std::wstring(L"CLSID\\") + kAutomationClsidText;

// HKEY is itself a pointer, so the alias below strips it to suit unique_ptr, which then closes the
// key on every way out of its scope.
struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using OwnedKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// Takes the status as an argument because registry functions return their error code;
// qt_error_string without one would read the thread's last error instead. The strings go in with
// one arg call, so a percent sign in a key is not taken for a placeholder.
QString Failure(const char* operation, const ClassesKey& classes, const std::wstring& key,
                LSTATUS status) {
    return QStringLiteral("%1 %2\\%3: %4")
        .arg(QLatin1String(operation), classes.name, QString::fromStdWString(key),
             qt_error_string(int(status)));
}

} // namespace

// The parent keys need no entries of their own: RegCreateKeyExW makes missing ones on the way
// down.
std::vector<ClassEntry> AutomationClassEntries(const std::wstring& executable) {
    return {
        {std::wstring(kAutomationProgId) + L"\\CLSID", kAutomationClsidText},
        {kClsidKey + L"\\ProgID", kAutomationProgId},
        {kClsidKey + L"\\InprocHandler32", L"ole32.dll"},
        // Quoted, for a path with blanks; COM adds " -Embedding" when it
        // starts the server.
        {kClsidKey + L"\\LocalServer32", L'"' + executable + L'"'},
    };
}

std::vector<std::wstring> AutomationClassKeys() {
    return {kAutomationProgId, kClsidKey};
}

QStringList WriteClassEntries(const ClassesKey& classes, const std::vector<ClassEntry>& entries) {
    QStringList failures;
    for (const ClassEntry& entry : entries) {
        HKEY opened = nullptr;
        LSTATUS status = RegCreateKeyExW(classes.key, entry.key.c_str(), 0, nullptr, 0,
                                         KEY_SET_VALUE, nullptr, &opened, nullptr);
        if (status != ERROR_SUCCESS) {
            failures << Failure("cannot create", classes, entry.key, status);
            continue;
        }
        const OwnedKey key(opened);
        // The size of a REG_SZ value is in bytes and counts the closing null: "ole32.dll" has 9
        // characters, so (9 + 1) * 2 = 20.
        const auto bytes = DWORD((entry.value.size() + 1) * sizeof(wchar_t));
        status = RegSetValueExW(key.get(), nullptr, 0, REG_SZ,
                                reinterpret_cast<const BYTE*>(entry.value.c_str()), bytes);
        if (status != ERROR_SUCCESS) {
            failures << Failure("cannot write", classes, entry.key, status);
        }
    }
    return failures;
}

bool HasClassEntries(HKEY classes, const std::vector<ClassEntry>& entries) {
    for (const ClassEntry& entry : entries) {
        // One more character than the value: a longer one does not fit, and
        // reads as different.
        std::wstring read(entry.value.size() + 2, L'\0');
        auto bytes = DWORD(read.size() * sizeof(wchar_t));
        // A missing key or a value that is no string fails here and counts as different, just as
        // one too long for the buffer does.
        if (RegGetValueW(classes, entry.key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, read.data(),
                         &bytes) != ERROR_SUCCESS) {
            return false;
        }
        // The call has set `bytes` to the size read, null included: for "ole32.dll" 20 bytes give
        // 10 characters, and dropping the null leaves the 9 to compare.
        read.resize(bytes / sizeof(wchar_t));
        if (!read.empty() && read.back() == L'\0') {
            read.pop_back();
        }
        if (read != entry.value) {
            return false;
        }
    }
    return true;
}

QStringList RemoveClassKeys(const ClassesKey& classes) {
    QStringList failures;
    for (const std::wstring& key : AutomationClassKeys()) {
        // The whole tree has to go, since the class id's key has subkeys and a plain RegDeleteKeyW
        // refuses such a key.
        const LSTATUS status = RegDeleteTreeW(classes.key, key.c_str());
        if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
            failures << Failure("cannot remove", classes, key, status);
        }
    }
    return failures;
}

QStringList RegisterAutomationClass(const ClassesKey& userClasses, const ClassesKey& classesRoot,
                                    const std::wstring& executable) {
    const std::vector<ClassEntry> entries = AutomationClassEntries(executable);
    QStringList failures;
    // Without a per-user key the classes root is still checked, and written if need be.
    if (userClasses.key != nullptr) {
        failures << WriteClassEntries(userClasses, entries);
    }
    // Windows shows the per-user entries through the classes root; where it
    // does not, COM would not find them, so they go there as well (which on
    // Windows needs rights a normal user lacks).
    if (!HasClassEntries(classesRoot.key, entries)) {
        failures << WriteClassEntries(classesRoot, entries);
    }
    return failures;
}

QStringList UnregisterAutomationClass(const ClassesKey& userClasses,
                                      const ClassesKey& classesRoot) {
    QStringList failures;
    if (userClasses.key != nullptr) {
        failures << RemoveClassKeys(userClasses);
    }
    // Registering may have written here too. Where the root merely shows the per-user keys, they
    // are gone by now, which RemoveClassKeys accepts.
    failures << RemoveClassKeys(classesRoot);
    return failures;
}

namespace {

// `change` on the real keys, after the failure to open the per-user one.
QStringList
OnTheRealKeys(const std::function<QStringList(const ClassesKey&, const ClassesKey&)>& change) {
    // Must outlive the call to `change`: the ClassesKey it hands out only borrows the handle.
    const CUserClassesKey userClasses;
    QStringList failures;
    if (userClasses.Key().key == nullptr) {
        failures << userClasses.Error();
    }
    return failures + change(userClasses.Key(), ClassesRoot());
}

} // namespace

QStringList RegisterAutomationClass() {
    const std::wstring executable = ExecutablePath();
    if (executable.empty()) {
        // The reason comes from the thread's last error, so no other system call may come between
        // ExecutablePath and this.
        return {QStringLiteral("the program's own path is not known: ") + qt_error_string()};
    }
    return OnTheRealKeys([&](const ClassesKey& userClasses, const ClassesKey& classesRoot) {
        return RegisterAutomationClass(userClasses, classesRoot, executable);
    });
}

QStringList UnregisterAutomationClass() {
    return OnTheRealKeys([](const ClassesKey& userClasses, const ClassesKey& classesRoot) {
        return UnregisterAutomationClass(userClasses, classesRoot);
    });
}

CUserClassesKey::CUserClassesKey() {
    const LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Classes", 0, nullptr, 0,
                                           KEY_READ | KEY_WRITE | DELETE, nullptr, &m_key, nullptr);
    if (status != ERROR_SUCCESS) {
        // Null keeps the destructor from closing anything and makes the callers pass over the
        // per-user key.
        m_key = nullptr;
        m_error = QStringLiteral("cannot open HKEY_CURRENT_USER\\Software\\Classes: ") +
                  qt_error_string(int(status));
    }
}

CUserClassesKey::~CUserClassesKey() {
    if (m_key != nullptr) {
        RegCloseKey(m_key);
    }
}

// A predefined key, so nobody has to open or close it.
ClassesKey ClassesRoot() {
    return {HKEY_CLASSES_ROOT, QStringLiteral("HKEY_CLASSES_ROOT")};
}

std::wstring ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A path that does not fit returns the buffer's size, not the length needed. With 260
        // characters of room, 259 is a whole path, while 260 means cut short and a retry with 520.
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2); // cut short: a long path
    }
}

} // namespace civ
