#include "app/consoletext.h"

namespace civ {

// A terminal takes the bytes as they are: UTF-8 is the system's encoding.
void WriteText(std::FILE* stream, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

} // namespace civ
