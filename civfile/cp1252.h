#pragma once

// Windows-1252, the 8-bit code page the game reads names in, by a table of
// our own: the platform's converters do not know it everywhere we build.

#include <optional>
#include <string>
#include <string_view>

namespace civ::civfile {

// Every byte has a character: the five bytes the code page leaves unassigned
// (81, 8D, 8F, 90, 9D) stand for the C1 control characters of the same
// value, as the Windows converters have it, so decoding a name loses
// nothing.
std::string Cp1252ToUtf8(std::string_view bytes);

// Empty when the text is not valid UTF-8 or holds a character the code page
// cannot hold; never a substitute byte.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// The first character of `utf8` that the code page cannot hold, as UTF-8;
// empty when there is none. Invalid UTF-8 answers the offending bytes.
std::string FirstCharacterNotInCp1252(std::string_view utf8);

} // namespace civ::civfile
