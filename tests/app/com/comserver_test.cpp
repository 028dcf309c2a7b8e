// The real program as a COM local server, with this process as its client:
// what a user start writes, what COM starts for a client, how the client's
// object holds the copy through every close, and --unregister. They need
// the real registry (under Wine, the run's own prefix) and a window system
// (under Wine without a display, the null driver; see scripts/test-windows.sh).

#include "app/automation/com/automationclass.h"
#include "app/automation/com/comregistry.h"
#include "comtest.h"
#include "testenv.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <objbase.h>
#include <optional>

namespace civ::test {
namespace {

constexpr int kLongWaitMs = 60000;
const wchar_t kTitle[] = L"Tarnvale Civilization Editor";

std::wstring EditorPath() {
    return QDir::toNativeSeparators(QStringLiteral(CIV_EDITOR_EXE)).toStdWString();
}

struct EditorWindow {
    HWND window;
    DWORD process;
};

// The top-level windows of running editors, hidden ones too.
std::vector<EditorWindow> EditorWindows() {
    std::vector<EditorWindow> found;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t title[64] = {};
            GetWindowTextW(window, title, 64);
            if (std::wstring_view(title) == kTitle) {
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                reinterpret_cast<std::vector<EditorWindow>*>(found)->push_back({window, process});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The window of `process`, once it is there.
std::optional<HWND> WindowOf(DWORD process) {
    std::optional<HWND> window;
    const auto shown = [&] {
        for (const EditorWindow& w : EditorWindows()) {
            if (w.process == process && IsWindowVisible(w.window)) {
                window = w.window;
            }
        }
        return window.has_value();
    };
    return QTest::qWaitFor(shown, kLongWaitMs) ? window : std::nullopt;
}

// A running editor that this test did not start itself (COM did).
class Served {
public:
    explicit Served(DWORD id)
        : m_id(id),
          m_process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)) {}
    ~Served() {
        if (m_process != nullptr) {
            CloseHandle(m_process);
        }
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;

    DWORD Id() const { return m_id; }
    bool Running() const {
        return m_process != nullptr && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
    }
    // The exit code once it has ended; nothing while it runs on.
    std::optional<DWORD> Ended() const {
        DWORD code = STILL_ACTIVE;
        if (m_process == nullptr ||
            !QTest::qWaitFor([&] { return WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; },
                             kLongWaitMs) ||
            !GetExitCodeProcess(m_process, &code)) {
            return std::nullopt;
        }
        return code;
    }

private:
    DWORD m_id;
    HANDLE m_process;
};

void PressEnter(HWND window) {
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageW(window, WM_KEYUP, VK_RETURN, 0xC01C0001);
}

bool HiddenSoon(HWND window) {
    return QTest::qWaitFor([window] { return !IsWindowVisible(window); }, kLongWaitMs);
}

// A client's object: made by COM, and the copy that serves it.
struct ClientObject {
    IDispatch* object = nullptr;
    HRESULT created = E_FAIL;
    std::unique_ptr<Served> copy;

    // Whether the copy still answers its object.
    bool Answers() const {
        UINT infos = 1;
        return object != nullptr && object->GetTypeInfoCount(&infos) == S_OK && infos == 0;
    }
    void Release() {
        if (object != nullptr) {
            object->Release();
            object = nullptr;
        }
    }
    ~ClientObject() { Release(); }
};

// CoCreateInstance through the ProgID, as a client does, and the copy whose
// window appeared for it (none beyond `known`).
std::unique_ptr<ClientObject> Create(const std::vector<DWORD>& known = {}) {
    auto client = std::make_unique<ClientObject>();
    CLSID clsid{};
    if (CLSIDFromProgID(L"" CIV_AUTOMATION_PROGID, &clsid) != S_OK) {
        ADD_FAILURE() << "CLSIDFromProgID";
        return client;
    }
    client->created = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                       reinterpret_cast<void**>(&client->object));
    for (const EditorWindow& w : EditorWindows()) {
        if (std::find(known.begin(), known.end(), w.process) == known.end()) {
            client->copy = std::make_unique<Served>(w.process);
        }
    }
    return client;
}

class ComServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(UnregisterAutomationClass(m_userClasses.Key(), ClassesRoot()), QStringList());
        ASSERT_TRUE(EditorWindows().empty()) << "an editor is running already";
    }
    void TearDown() override {
        // A copy a failed test left holding would run on, hidden, for ever.
        if (!QTest::qWaitFor([] { return EditorWindows().empty(); }, kLongWaitMs)) {
            for (const EditorWindow& w : EditorWindows()) {
                ADD_FAILURE() << "an editor was left running";
                if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, w.process)) {
                    TerminateProcess(process, 1);
                    CloseHandle(process);
                }
            }
        }
        EXPECT_EQ(UnregisterAutomationClass(m_userClasses.Key(), ClassesRoot()), QStringList());
    }

    // The entries for the build's editor, in both places, as a user start
    // writes them.
    void Register(const std::wstring& executable = EditorPath()) {
        ASSERT_EQ(RegisterAutomationClass(m_userClasses.Key(), ClassesRoot(), executable),
                  QStringList());
    }

    // The editor as a user or COM starts it.
    std::unique_ptr<QProcess> Start(const QStringList& arguments) {
        auto editor = std::make_unique<QProcess>();
        editor->start(QString::fromStdWString(EditorPath()), arguments);
        EXPECT_TRUE(editor->waitForStarted(kLongWaitMs));
        return editor;
    }

    CUserClassesKey m_userClasses;
    // Under Wine the editors started from here, by the tests or through COM,
    // take this environment: they need the window system's own platform, not
    // the tests' offscreen one, and the run's Wine prefix, not the variable
    // that names the tests' fake one (a prefix of its own for the child).
    ScopedEnv m_platform{"QT_QPA_PLATFORM", "windows"};
    ScopedEnv m_prefix{"WINEPREFIX", QByteArray()};
};

TEST_F(ComServer, AUserStartWritesTheEntriesAndClosesAsUsual) {
    const std::unique_ptr<QProcess> editor = Start({});
    const std::optional<HWND> window = WindowOf(DWORD(editor->processId()));
    ASSERT_TRUE(window);
    const std::vector<ClassEntry> entries = AutomationClassEntries(EditorPath());
    EXPECT_TRUE(HasClassEntries(m_userClasses.Key().key, entries));
    // Where COM looks: under Wine, only because they were written there too.
    EXPECT_TRUE(HasClassEntries(HKEY_CLASSES_ROOT, entries));
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(L"" CIV_AUTOMATION_PROGID, &clsid), S_OK);
    EXPECT_TRUE(IsEqualCLSID(clsid, kAutomationClsid));

    PostMessageW(*window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(editor->waitForFinished(kLongWaitMs));
    EXPECT_EQ(editor->exitCode(), 0);
}

TEST_F(ComServer, AClientHoldsItsCopyThroughEveryCloseAndItsReleaseEndsIt) {
    Register();
    const std::unique_ptr<ClientObject> first = Create();
    ASSERT_EQ(first->created, S_OK);
    ASSERT_TRUE(first->copy) << "no window appeared for the client";
    wchar_t name[] = L"Visible";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    EXPECT_EQ(first->object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id),
              DISP_E_UNKNOWNNAME);
    DISPPARAMS none{};
    EXPECT_EQ(first->object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                    &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);

    // Exit (Enter means OK) hides the window.
    const std::optional<HWND> firstWindow = WindowOf(first->copy->Id());
    ASSERT_TRUE(firstWindow);
    PressEnter(*firstWindow);
    EXPECT_TRUE(HiddenSoon(*firstWindow));

    // Single use: the next client gets a copy of its own, whose close
    // request only hides it.
    const std::unique_ptr<ClientObject> second = Create({first->copy->Id()});
    ASSERT_EQ(second->created, S_OK);
    ASSERT_TRUE(second->copy) << "the second object came from the first copy";
    const std::optional<HWND> secondWindow = WindowOf(second->copy->Id());
    ASSERT_TRUE(secondWindow);
    PostMessageW(*secondWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(HiddenSoon(*secondWindow));
    PostMessageW(*firstWindow, WM_CLOSE, 0, 0);

    // Both copies lived on through it all.
    EXPECT_TRUE(second->Answers());
    EXPECT_TRUE(first->Answers());
    second->Release();
    EXPECT_EQ(second->copy->Ended(), DWORD(0));
    EXPECT_TRUE(first->copy->Running());
    EXPECT_TRUE(first->Answers());
    first->Release();
    EXPECT_EQ(first->copy->Ended(), DWORD(0));
}

// The path as COM would start it, but not as a user start would write it.
std::wstring AnotherFormOfTheEditorsPath() {
    std::wstring path = EditorPath();
    return path.insert(path.rfind(L'\\'), L"\\.");
}

TEST_F(ComServer, ACopyStartedForAutomationServesTheNextClientAndLeavesTheEntries) {
    const std::wstring registered = AnotherFormOfTheEditorsPath();
    Register(registered);
    const std::unique_ptr<QProcess> editor = Start({"/Automation"});
    const auto copy = DWORD(editor->processId());
    ASSERT_TRUE(WindowOf(copy));

    const std::unique_ptr<ClientObject> client = Create({copy});
    ASSERT_EQ(client->created, S_OK);
    EXPECT_FALSE(client->copy) << "COM started another copy";
    EXPECT_TRUE(HasClassEntries(m_userClasses.Key().key, AutomationClassEntries(registered)));
    EXPECT_TRUE(HasClassEntries(HKEY_CLASSES_ROOT, AutomationClassEntries(registered)));

    client->Release();
    ASSERT_TRUE(editor->waitForFinished(kLongWaitMs));
    EXPECT_EQ(editor->exitCode(), 0);
}

TEST_F(ComServer, UnregisterRemovesTheEntriesAndNothingElse) {
    Register();
    // A neighbour whose name begins like the class's.
    const std::wstring neighbour = L"" CIV_AUTOMATION_PROGID L".1\\CLSID";
    WriteDefault(m_userClasses.Key().key, neighbour, kAutomationClsidText);
    const QStringList before = DumpKey(m_userClasses.Key().key, L"CLSID");

    for (int run = 0; run < 2; ++run) { // the second finds nothing to remove
        const std::unique_ptr<QProcess> editor = Start({"--unregister"});
        ASSERT_TRUE(editor->waitForFinished(kLongWaitMs));
        EXPECT_EQ(editor->exitCode(), 0);
        EXPECT_EQ(editor->readAllStandardError(), QByteArray());
        for (const HKEY classes : {m_userClasses.Key().key, HKEY_CLASSES_ROOT}) {
            for (const std::wstring& key : AutomationClassKeys()) {
                EXPECT_EQ(DumpKey(classes, key), QStringList()) << key.size();
            }
        }
    }
    EXPECT_EQ(DumpKey(m_userClasses.Key().key, neighbour), QStringList{"."});
    QStringList withoutTheClass = before;
    withoutTheClass.removeIf(
        [](const QString& line) { return line.startsWith(QStringLiteral(CIV_AUTOMATION_CLSID)); });
    EXPECT_EQ(DumpKey(m_userClasses.Key().key, L"CLSID"), withoutTheClass);
    RegDeleteTreeW(m_userClasses.Key().key, L"" CIV_AUTOMATION_PROGID L".1");
}

} // namespace
} // namespace civ::test
