// A console shows bytes in its own code page (an OEM one, as a rule), so it
// is given characters; files and pipes get UTF-8, as on every other system.
#include "app/consoletext.h"

#include <io.h>
#include <windows.h>

namespace civ {

void WriteText(std::FILE* stream, std::string_view utf8) {
    const intptr_t os = _get_osfhandle(_fileno(stream));
    const auto handle = reinterpret_cast<HANDLE>(os);
    DWORD mode = 0;
    if (os == -1 || !GetConsoleMode(handle, &mode)) {
        std::fwrite(utf8.data(), 1, utf8.size(), stream);
        return;
    }
    std::fflush(stream); // what went before, first
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const auto* chars = reinterpret_cast<const wchar_t*>(text.utf16());
    qsizetype left = text.size();
    while (left > 0) {
        DWORD written = 0;
        // The console takes a limited amount at once.
        auto chunk = DWORD(left < 8192 ? left : 8192);
        if (qsizetype(chunk) < left && QChar::isHighSurrogate(chars[chunk - 1])) {
            --chunk; // a pair stays whole
        }
        if (!WriteConsoleW(handle, chars, chunk, &written, nullptr) || written == 0) {
            return;
        }
        chars += written;
        left -= qsizetype(written);
    }
}

} // namespace civ
