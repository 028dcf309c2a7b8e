#pragma once

#include <QString>

namespace civ {

// A folder of the XDG base directories: `variable` (XDG_DATA_HOME, ...) when
// it is absolute (a relative one is ignored, as the rules say), else
// `belowHome` under HOME; empty when there is no absolute home either. Not
// QStandardPaths, which takes a missing home for "/" and would put files
// under /.local.
QString XdgUserFolder(const char* variable, const QString& belowHome);

} // namespace civ
