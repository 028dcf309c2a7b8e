/*
 * Decides whether a typed UTF-8 name can become a file name, and hands back either its
 * Windows-1252 bytes or a reason with a message. The checks run in a fixed order and the first to
 * fail answers. Conversion comes before the character checks, so those look at single bytes of the
 * code page, not at UTF-8 sequences.
 */
#include "civfile/civname.h"

#include "civfile/cp1252.h"
#include "civfile/text.h"

#include <algorithm>
#include <array>

namespace civ::civfile {

namespace {

using text::EqualsIgnoringAsciiCase;

bool IsControl(unsigned char byte) {
    // The C1 controls are the five bytes the code page leaves unassigned.
    static constexpr std::string_view kC1 = "\x81\x8D\x8F\x90\x9D";
    // The cast back to char matches the element type of kC1, so 0x81 is found whether char is
    // signed or not.
    return byte < 0x20 || byte == 0x7F || kC1.find(char(byte)) != std::string_view::npos;
}

// Windows takes these as devices whatever follows the first dot and however
// many blanks end the part before it: "CON", "con.txt" and "Nul .a.b" all
// name a device, and "CON.civ" would be one. The superscript digits count as
// digits there.
bool IsReservedDeviceName(std::string_view cp1252) {
    // Without a dot, find gives npos and the whole name is the stem. "Nul .a.b" is cut to "Nul ",
    // and the loop below leaves "Nul".
    std::string_view stem = cp1252.substr(0, cp1252.find('.'));
    // A name such as ".x" has an empty stem, on which back() would be undefined.
    while (!stem.empty() && stem.back() == ' ') {
        stem.remove_suffix(1);
    }
    static constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN",    "AUX",
                                                                 "NUL", "CONIN$", "CONOUT$"};
    if (std::any_of(kDevices.begin(), kDevices.end(),
                    [stem](std::string_view d) { return EqualsIgnoringAsciiCase(stem, d); })) {
        return true;
    }
    // The length test comes first, so stem[3] exists below. "COM" and "COM10" both fail it and are
    // no devices.
    if (stem.size() != 4 || !(EqualsIgnoringAsciiCase(stem.substr(0, 3), "COM") ||
                              EqualsIgnoringAsciiCase(stem.substr(0, 3), "LPT"))) {
        return false;
    }
    // Unsigned, because 0xB9 in a signed char is negative and would never equal the constants.
    const auto digit = static_cast<unsigned char>(stem[3]);
    return (digit >= '0' && digit <= '9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}

NameCheck Refused(NameProblem problem, std::string message, std::string detail = {}) {
    return {problem, {}, std::move(message), std::move(detail)};
}

} // namespace

NameCheck CheckNameForSaving(std::string_view utf8) {
    if (utf8.empty()) {
        return Refused(NameProblem::Empty, "You must enter a Civilization name!");
    }
    std::optional<std::string> bytes = Utf8ToCp1252(utf8);
    if (!bytes) {
        const std::string character = FirstCharacterNotInCp1252(utf8);
        return Refused(NameProblem::NotInCodePage,
                       "The character \"" + character +
                           "\" cannot be stored in a Civilization file. Please choose a name "
                           "without it.",
                       character);
    }
    // This pass covers the whole name before the next one starts, so a slash followed by a tab is
    // reported as a control character.
    for (char c : *bytes) {
        if (IsControl(static_cast<unsigned char>(c))) {
            return Refused(NameProblem::ControlCharacter,
                           "A Civilization name cannot contain control characters.");
        }
    }
    // Each character refused here is ASCII, the same byte in both encodings, so the message stays
    // UTF-8.
    for (char c : *bytes) {
        const bool separator = c == '/' || c == '\\';
        if (separator || std::string_view(":*?\"<>|").find(c) != std::string_view::npos) {
            return Refused(separator ? NameProblem::Separator : NameProblem::ForbiddenCharacter,
                           std::string("A Civilization name cannot contain the character \"") + c +
                               "\".",
                           std::string(1, c));
        }
    }
    if (*bytes == "." || *bytes == "..") {
        return Refused(NameProblem::DotName,
                       "\"" + std::string(utf8) + "\" cannot be used as a Civilization name.",
                       std::string(utf8));
    }
    // The test needs the converted bytes, but the message quotes the typed text: a superscript
    // digit is one byte here and two in UTF-8.
    if (IsReservedDeviceName(*bytes)) {
        return Refused(NameProblem::ReservedDeviceName,
                       "\"" + std::string(utf8) +
                           "\" cannot be used as a Civilization name: Windows reserves it for a "
                           "device.",
                       std::string(utf8));
    }
    return {NameProblem::None, std::move(*bytes), {}, {}};
}

} // namespace civ::civfile
