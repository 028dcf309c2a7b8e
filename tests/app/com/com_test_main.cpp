#include "testenv.h"

#include <objbase.h>

int main(int argc, char** argv) {
    // The tests' thread is a client of the servers they start, and hosts the
    // one they make here.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = civ::test::RunWidgetTests(argc, argv);
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return result;
}
