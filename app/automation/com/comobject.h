#pragma once

#include <memory>
#include <oaidl.h>
#include <vector>
#include <windows.h>

namespace civ {

class CAutomationHost;
class CAutomationClassFactory;
class CTarnvaleCivilizationEditorDlgAutoProxy;

// The reference count and the answer to QueryInterface of the objects
// below: `Derived::Answers` says which interfaces it has, all of them
// reached through `Interface`; the last Release deletes it. Kept with the
// interlocked functions, though clients reach the objects on the
// user-interface thread (an apartment-threaded server).
template <typename Derived, typename Interface> class CRefCountedObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (!Derived::Answers(riid)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_cRef)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&m_cRef);
        if (left == 0) {
            delete static_cast<Derived*>(this);
        }
        return ULONG(left);
    }

protected:
    CRefCountedObject() = default;
    ~CRefCountedObject() = default;

private:
    LONG m_cRef = 1;
};

// The object a COM client holds: IUnknown and IDispatch (also under the
// class's own dispatch interface id), with nothing to dispatch and no type
// information. It owns a proxy made on the host, so while it lives closing
// the window only hides it; its last Release deletes it, and with it the
// proxy.
class CAutomationDispatch final : public CRefCountedObject<CAutomationDispatch, IDispatch> {
public:
    CAutomationDispatch(CAutomationClassFactory& factory, CAutomationHost& host);
    CAutomationDispatch(const CAutomationDispatch&) = delete;
    CAutomationDispatch& operator=(const CAutomationDispatch&) = delete;

    // Whether it answers `riid`.
    static bool Answers(REFIID riid);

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
    friend class CRefCountedObject<CAutomationDispatch, IDispatch>;
    ~CAutomationDispatch();

    // Lets the proxy go before the client does: the service is ending.
    void DropProxy();

    CAutomationClassFactory& m_factory;
    std::unique_ptr<CTarnvaleCivilizationEditorDlgAutoProxy> m_pProxy;
};

// The class factory that RegisterAll hands COM: each CreateInstance makes one
// CAutomationDispatch. It knows the objects still alive, so that the service
// can let them go when it ends.
class CAutomationClassFactory final
    : public CRefCountedObject<CAutomationClassFactory, IClassFactory> {
public:
    explicit CAutomationClassFactory(CAutomationHost& host);
    CAutomationClassFactory(const CAutomationClassFactory&) = delete;
    CAutomationClassFactory& operator=(const CAutomationClassFactory&) = delete;

    // Whether it answers `riid`.
    static bool Answers(REFIID riid);

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

    // Cuts the objects off from their clients and drops the proxies of any
    // still alive after that. For the service's end.
    void DropAll();

    std::size_t LiveObjects() const { return m_objects.size(); }

private:
    friend class CAutomationDispatch;
    friend class CRefCountedObject<CAutomationClassFactory, IClassFactory>;
    ~CAutomationClassFactory() = default;

    CAutomationHost& m_host;
    std::vector<CAutomationDispatch*> m_objects; // oldest first
};

} // namespace civ
