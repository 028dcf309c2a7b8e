#pragma once

// The command line as the system holds it, before any application object
// exists.

#include <QStringList>

namespace civ {

// The program's arguments, the program itself first. On Windows they are
// read wide from the system, so a file name outside the ANSI code page
// survives, and "/?" asks for --help as Windows programs are asked.
QStringList ProgramArguments(int argc, char** argv);

} // namespace civ
