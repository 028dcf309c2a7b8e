#pragma once

#include <memory>
#include <oaidl.h>
#include <vector>
#include <windows.h>

namespace civ {

class CAutomationHost;
class CAutomationClassFactory;
class CTarnvaleCivilizationEditorDlgAutoProxy;

// The object a COM client holds: IUnknown and IDispatch (also under the
// class's own dispatch interface id), with nothing to dispatch and no type
// information. It owns a proxy made on the host, so while it lives closing
// the window only hides it; its last Release deletes it, and with it the
// proxy. Clients reach it on the user-interface thread (an apartment-threaded
// server), but its count is kept with the interlocked functions all the same.
class CAutomationDispatch final : public IDispatch {
public:
    CAutomationDispatch(CAutomationClassFactory& factory, CAutomationHost& host);
    CAutomationDispatch(const CAutomationDispatch&) = delete;
    CAutomationDispatch& operator=(const CAutomationDispatch&) = delete;

    // Whether it answers `riid`.
    static bool Answers(REFIID riid);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID riid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    // The proxy, or null once dropped.
    CTarnvaleCivilizationEditorDlgAutoProxy* Proxy() const { return m_pProxy.get(); }

private:
    friend class CAutomationClassFactory;
    ~CAutomationDispatch();

    // Lets the proxy go before the client does: the service is ending.
    void DropProxy();

    LONG m_cRef = 1;
    CAutomationClassFactory& m_factory;
    std::unique_ptr<CTarnvaleCivilizationEditorDlgAutoProxy> m_pProxy;
};

// The class factory that RegisterAll hands COM: each CreateInstance makes one
// CAutomationDispatch. It knows the objects still alive, so that the service
// can let them go when it ends.
class CAutomationClassFactory final : public IClassFactory {
public:
    explicit CAutomationClassFactory(CAutomationHost& host);
    CAutomationClassFactory(const CAutomationClassFactory&) = delete;
    CAutomationClassFactory& operator=(const CAutomationClassFactory&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

    // Cuts the objects off from their clients and drops the proxies of any
    // still alive after that. For the service's end.
    void DropAll();

    std::size_t LiveObjects() const { return m_objects.size(); }

private:
    friend class CAutomationDispatch;
    ~CAutomationClassFactory() = default;

    LONG m_cRef = 1;
    CAutomationHost& m_host;
    std::vector<CAutomationDispatch*> m_objects; // oldest first
};

} // namespace civ
