// The automation class's ids and registry entries, written into keys of the
// test's own.

#include "app/application.h"
#include "app/automation/com/automationclass.h"
#include "app/automation/com/comregistry.h"
#include "comtest.h"

#include <gtest/gtest.h>
#include <objbase.h>

namespace civ::test {
namespace {

const QString kClsid = QStringLiteral(CIV_AUTOMATION_CLSID);

TEST(ComClass, TheIdsAreTheGuidsTheirTextsName) {
    CLSID clsid{};
    ASSERT_EQ(CLSIDFromString(L"" CIV_AUTOMATION_CLSID, &clsid), NOERROR);
    EXPECT_TRUE(IsEqualCLSID(clsid, kAutomationClsid));
    IID iid{};
    ASSERT_EQ(IIDFromString(L"" CIV_AUTOMATION_DISPATCH_IID, &iid), S_OK);
    EXPECT_TRUE(IsEqualIID(iid, kAutomationDispatchIid));
    EXPECT_FALSE(IsEqualIID(kAutomationClsid, kAutomationDispatchIid));
}

QStringList ExpectedEntries(const QString& localServer) {
    return {
        "CLSID",
        "CLSID\\" + kClsid,
        "CLSID\\" + kClsid + "\\InprocHandler32=ole32.dll",
        "CLSID\\" + kClsid + "\\LocalServer32=" + localServer,
        "CLSID\\" + kClsid + "\\ProgID=TarnvaleCivilizationEditor.Application",
        "TarnvaleCivilizationEditor.Application",
        "TarnvaleCivilizationEditor.Application\\CLSID=" + kClsid,
    };
}

// Keys of the test's own stand in for the per-user classes and for a classes
// root that does not show them (as under Wine).
TEST(ComClass, AUserStartWritesTheEntriesInBothPlacesAndRewritesThem) {
    TempKey user, root;
    EXPECT_EQ(RegisterAutomationClass(user.Classes("user"), root.Classes("root"),
                                      L"C:\\Program Files\\Civ Editor\\editor.exe"),
              QStringList());
    const QStringList expected = ExpectedEntries("\"C:\\Program Files\\Civ Editor\\editor.exe\"");
    EXPECT_EQ(DumpKey(user.Key()), expected);
    EXPECT_EQ(DumpKey(root.Key()), expected);

    // The program moved: the next start's entries replace them.
    EXPECT_EQ(RegisterAutomationClass(user.Classes("user"), root.Classes("root"), L"D:\\e.exe"),
              QStringList());
    EXPECT_EQ(DumpKey(user.Key()), ExpectedEntries("\"D:\\e.exe\""));
    EXPECT_EQ(DumpKey(root.Key()), ExpectedEntries("\"D:\\e.exe\""));
}

// A classes root that shows the entries (as Windows shows the per-user ones)
// needs nothing; one that does not gets them, and where it cannot, that is
// described.
TEST(ComClass, TheClassesRootIsWrittenOnlyWhereItDoesNotShowTheEntries) {
    TempKey user, showing;
    const std::wstring exe = L"C:\\Civ\\editor.exe";
    ASSERT_EQ(WriteClassEntries(showing.Classes("root"), AutomationClassEntries(exe)),
              QStringList());
    EXPECT_EQ(RegisterAutomationClass(user.Classes("user"), showing.Classes("root"), exe),
              QStringList());
    EXPECT_EQ(DumpKey(user.Key()), ExpectedEntries("\"C:\\Civ\\editor.exe\""));

    // One that cannot be written: the per-user entries are written all the
    // same.
    TempKey gone;
    gone.Delete();
    const QStringList failures = RegisterAutomationClass(
        user.Classes("user"), gone.Classes("HKEY_CLASSES_ROOT"), L"C:\\Moved\\editor.exe");
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_TRUE(failures.constFirst().startsWith(
        "cannot create HKEY_CLASSES_ROOT\\TarnvaleCivilizationEditor.Application\\CLSID: "))
        << failures.constFirst().toStdString();
    EXPECT_EQ(DumpKey(user.Key()), ExpectedEntries("\"C:\\Moved\\editor.exe\""));
}

TEST(ComClass, UnregisteringRemovesTheClassFromBothPlacesAndNothingElse) {
    TempKey user, root;
    const std::vector<std::pair<std::wstring, std::wstring>> neighbours = {
        {L"TarnvaleCivilizationEditor.Other\\CLSID", L"{00000000-0000-0000-0000-000000000001}"},
        {L"CLSID\\{00000000-0000-0000-0000-000000000001}\\ProgID",
         L"TarnvaleCivilizationEditor.Other"},
        {L".civ", L"TarnvaleCivilizationEditor.File"},
    };
    for (const TempKey* key : {&user, &root}) {
        for (const auto& [subkey, value] : neighbours) {
            WriteDefault(key->Key(), subkey, value);
        }
    }
    const QStringList before = DumpKey(user.Key());
    ASSERT_EQ(RegisterAutomationClass(user.Classes("user"), root.Classes("root"), L"C:\\e.exe"),
              QStringList());

    EXPECT_EQ(UnregisterAutomationClass(user.Classes("user"), root.Classes("root")), QStringList());
    EXPECT_EQ(DumpKey(user.Key()), before);
    EXPECT_EQ(DumpKey(root.Key()), before);
    // Nothing to remove is no failure.
    EXPECT_EQ(UnregisterAutomationClass(user.Classes("user"), root.Classes("root")), QStringList());
}

TEST(ComClass, UnregisterIsACommandOfItsOwn) {
    const struct {
        QStringList arguments;
        std::optional<int> exitCode;
        bool unregister;
    } cases[] = {
        {{"editor", "--unregister"}, std::nullopt, true},
        {{"editor", "--unregister", "Rome.civ"}, 2, false},
        {{"editor", "--print", "Rome.civ", "--unregister"}, 2, false},
        {{"editor", "Rome.civ"}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        StartupOptions options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ParseCommandLine(c.arguments, options), c.exitCode);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(options.unregister, c.unregister);
    }
}

} // namespace
} // namespace civ::test
