// The COM objects and the service in this process: what a client's object
// answers, how it holds the window, and how the service starts and ends.

#include "app/application.h"
#include "app/automation/autoproxy.h"
#include "app/automation/com/automationclass.h"
#include "app/automation/com/comobject.h"
#include "app/automation/com/comservice.h"
#include "ui/testwindow.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <thread>

namespace civ::test {
namespace {

// A reference a test holds, let go at the end of its scope.
template <typename T> struct Held {
    T* p = nullptr;
    ~Held() {
        if (p != nullptr) {
            p->Release();
        }
    }
    void** Out() { return reinterpret_cast<void**>(&p); }
};

TEST(ComObject, AnswersItsInterfacesAsOneObjectWithNothingToCall) {
    CAutomationHost host(true);
    TestWindow w;
    host.SetMainWindow(&w);
    Held<CAutomationClassFactory> factory{new CAutomationClassFactory(host)};
    Held<IDispatch> object;
    ASSERT_EQ(factory.p->CreateInstance(nullptr, IID_IDispatch, object.Out()), S_OK);

    for (const IID& iid : {IID_IUnknown, IID_IDispatch, kAutomationDispatchIid}) {
        Held<IUnknown> same;
        EXPECT_EQ(object.p->QueryInterface(iid, same.Out()), S_OK);
        EXPECT_EQ(same.p, static_cast<IUnknown*>(object.p));
    }
    for (const IID& iid : {IID_IClassFactory, IID_IPersist, IID_IMarshal, IID_ITypeInfo}) {
        void* other = &other;
        EXPECT_EQ(object.p->QueryInterface(iid, &other), E_NOINTERFACE);
        EXPECT_EQ(other, nullptr);
    }

    UINT infos = 1;
    EXPECT_EQ(object.p->GetTypeInfoCount(&infos), S_OK);
    EXPECT_EQ(infos, 0u);
    ITypeInfo* info = nullptr;
    EXPECT_TRUE(FAILED(object.p->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)));
    EXPECT_EQ(info, nullptr);
    wchar_t quit[] = L"Quit", visible[] = L"Visible";
    LPOLESTR names[] = {quit, visible};
    DISPID ids[] = {1, 2};
    EXPECT_EQ(object.p->GetIDsOfNames(IID_NULL, names, 2, LOCALE_USER_DEFAULT, ids),
              DISP_E_UNKNOWNNAME);
    EXPECT_EQ(ids[0], DISPID_UNKNOWN);
    EXPECT_EQ(ids[1], DISPID_UNKNOWN);
    DISPPARAMS none{};
    for (const DISPID member : {DISPID(DISPID_VALUE), DISPID(1), DISPID(DISPID_UNKNOWN)}) {
        EXPECT_EQ(object.p->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none,
                                   nullptr, nullptr, nullptr),
                  DISP_E_MEMBERNOTFOUND);
    }
}

TEST(ComObject, ARefusedRequestMakesNoObject) {
    CAutomationHost host(true);
    TestWindow w;
    host.SetMainWindow(&w);
    QSignalSpy finished(&w, &QDialog::finished);
    Held<CAutomationClassFactory> factory{new CAutomationClassFactory(host)};
    Held<IUnknown> outer{new CAutomationClassFactory(host)}; // any object stands for one
    void* object = &object;
    EXPECT_EQ(factory.p->CreateInstance(outer.p, IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(factory.p->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // A proxy made and dropped would have been a last release.
    EXPECT_EQ(host.LiveObjects(), 0u);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(host.UserControl());
}

TEST(ComObject, TheLastReleaseLetsTheWindowGo) {
    CAutomationHost host(true);
    TestWindow w;
    host.SetMainWindow(&w);
    QSignalSpy finished(&w, &QDialog::finished);
    w.show();
    Held<CAutomationClassFactory> factory{new CAutomationClassFactory(host)};
    IDispatch* object = nullptr;
    ASSERT_EQ(factory.p->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(host.LiveObjects(), 1u);
    EXPECT_EQ(factory.p->LiveObjects(), 1u);
    ASSERT_NE(w.AutoProxy().data(), nullptr);

    EXPECT_EQ(object->AddRef(), 2u);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(object->Release(), 1u);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_NE(w.AutoProxy().data(), nullptr);

    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(w.AutoProxy().data(), nullptr);
    EXPECT_EQ(host.LiveObjects(), 0u);
    EXPECT_EQ(factory.p->LiveObjects(), 0u);
    EXPECT_EQ(finished.count(), 1);
}

// The service of a copy started for a client, with this process as the
// client: the registered factory serves it, and the service's end lets go
// of the object still held.
TEST(ComService, AnAutomationStartServesTheClassUntilTheServiceEnds) {
    CAutomationHost host(true);
    TestWindow w;
    host.SetMainWindow(&w);
    auto service = std::make_unique<CComAutomationService>(host);
    ASSERT_TRUE(service->Initialize());
    ASSERT_TRUE(service->RegisterAll());
    Held<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(kAutomationClsid, CLSCTX_LOCAL_SERVER, nullptr, IID_IClassFactory,
                               factory.Out()),
              S_OK);
    Held<IDispatch> object;
    ASSERT_EQ(factory.p->CreateInstance(nullptr, IID_IDispatch, object.Out()), S_OK);
    EXPECT_NE(w.AutoProxy().data(), nullptr);

    service.reset();
    EXPECT_EQ(w.AutoProxy().data(), nullptr);
    EXPECT_EQ(host.LiveObjects(), 0u);
    // The client's last Release, later, touches neither window nor host.
}

int& NoArguments() {
    static int argc = 0;
    return argc;
}

class RecordingApp : public CTarnvaleCivilizationEditorApp {
public:
    RecordingApp() : CTarnvaleCivilizationEditorApp(NoArguments(), nullptr) {}
    QStringList messages;
    int windowRuns = 0;

protected:
    void ShowMessage(const QString& text, QMessageBox::Icon) override { messages << text; }
    void RunModal(CTarnvaleCivilizationEditorDlg&) override { ++windowRuns; }
};

// COM already initialised for many threads cannot be initialised for one:
// on a thread of its own, so the tests' own thread keeps its apartment.
TEST(ComService, WhereComCannotBeInitialisedEveryStartFailsWithNoWindow) {
    for (const bool automation : {true, false}) {
        SCOPED_TRACE(automation ? "automation start" : "user start");
        int exitCode = -1;
        RecordingApp app;
        std::thread([&] {
            const HRESULT other = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            StartupOptions options;
            options.startedByAutomation = automation;
            exitCode = app.RunInstance(options);
            if (SUCCEEDED(other)) {
                CoUninitialize();
            }
        }).join();
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(app.messages, QStringList{AutomationFailedText()});
        EXPECT_EQ(app.windowRuns, 0);
    }
}

} // namespace
} // namespace civ::test
