#pragma once

// Text for the standard streams, one rule for every one of them: UTF-8 to
// files and pipes; a console gets characters, so it shows them whatever its
// code page (on Windows through its wide output).

#include <QString>
#include <cstdio>
#include <string_view>

namespace civ {

// Writes `utf8` to `stream`. Errors show in std::ferror(stream) where the
// text went to a file or a pipe.
void WriteText(std::FILE* stream, std::string_view utf8);

inline void WriteText(std::FILE* stream, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    WriteText(stream, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

} // namespace civ
