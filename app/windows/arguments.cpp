// The C runtime's argv is in the ANSI code page, which loses every
// character outside it; the system's own command line is wide.
#include "app/arguments.h"

#include <windows.h> // CommandLineToArgvW too

namespace civ {

QStringList ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) { // out of memory: what the runtime has
        QStringList arguments;
        for (int i = 0; i < argc; ++i) {
            arguments << QString::fromLocal8Bit(argv[i]);
        }
        return arguments;
    }
    QStringList arguments;
    for (int i = 0; i < count; ++i) {
        arguments << QString::fromWCharArray(wide[i]);
    }
    LocalFree(wide);
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QStringLiteral("--"); ++i) {
        if (arguments[i] == QStringLiteral("/?")) {
            arguments[i] = QStringLiteral("--help");
        }
    }
    return arguments;
}

} // namespace civ
