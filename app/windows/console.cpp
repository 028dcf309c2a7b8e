// A window program has no console of its own. Started from one, it writes
// its answers to --help and --version, and its command-line errors, there;
// output already redirected to a file or a pipe stays where it is.
#include <cstdio>
#include <windows.h>

namespace {

bool HasHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

[[maybe_unused]] const bool kConsoleAttached = [] {
    const bool out = HasHandle(STD_OUTPUT_HANDLE);
    const bool err = HasHandle(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return false;
    }
    if (!out) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!err) {
        std::freopen("CONOUT$", "w", stderr);
    }
    return true;
}();

} // namespace
