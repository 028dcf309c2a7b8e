#include "app/automation/com/comobject.h"

#include "app/automation/autoproxy.h"
#include "app/automation/com/automationclass.h"

#include <algorithm>
#include <new>

namespace civ {

CAutomationDispatch::CAutomationDispatch(CAutomationClassFactory& factory, CAutomationHost& host)
    : m_factory(factory),
      m_pProxy(std::make_unique<CTarnvaleCivilizationEditorDlgAutoProxy>(host)) {
    m_factory.AddRef();
    m_factory.m_objects.push_back(this);
}

CAutomationDispatch::~CAutomationDispatch() {
    std::erase(m_factory.m_objects, this);
    // With the last object gone, a copy started by automation ends here.
    m_pProxy.reset();
    m_factory.Release();
}

void CAutomationDispatch::DropProxy() {
    m_pProxy.reset();
}

bool CAutomationDispatch::Answers(REFIID riid) {
    return IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
           IsEqualIID(riid, kAutomationDispatchIid);
}

HRESULT CAutomationDispatch::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT CAutomationDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info == nullptr) {
        return E_POINTER;
    }
    *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT CAutomationDispatch::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
    // No method and no property: no name is known.
    if (ids != nullptr) {
        std::fill_n(ids, count, DISPID_UNKNOWN);
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT CAutomationDispatch::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                    UINT*) {
    return DISP_E_MEMBERNOTFOUND;
}

CAutomationClassFactory::CAutomationClassFactory(CAutomationHost& host) : m_host(host) {}

bool CAutomationClassFactory::Answers(REFIID riid) {
    return IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory);
}

HRESULT CAutomationClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    // Asked before the object exists: one made and dropped at once would be
    // a last release, which ends a copy started by automation.
    if (!CAutomationDispatch::Answers(riid)) {
        return E_NOINTERFACE;
    }
    CAutomationDispatch* created = nullptr;
    try {
        created = new CAutomationDispatch(*this, m_host);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    const HRESULT result = created->QueryInterface(riid, object);
    created->Release();
    return result;
}

HRESULT CAutomationClassFactory::LockServer(BOOL) {
    // What keeps the copy alive is a client's object, not a lock on the
    // factory.
    return S_OK;
}

void CAutomationClassFactory::DropAll() {
    // Disconnecting lets go of the references COM holds for remote clients,
    // which deletes most objects; in-process holders keep theirs, without a
    // proxy.
    const std::vector<CAutomationDispatch*> objects = m_objects;
    for (CAutomationDispatch* object : objects) {
        CoDisconnectObject(static_cast<IDispatch*>(object), 0);
    }
    for (CAutomationDispatch* object : m_objects) {
        object->DropProxy();
    }
}

} // namespace civ
