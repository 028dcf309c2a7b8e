/*
 * Decodes argv from the local 8-bit encoding into a list, order kept.
 */
#include "app/arguments.h"

namespace civ {

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace civ
