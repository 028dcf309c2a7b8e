#pragma once

// The automation class as COM knows it: the ProgID, the class id and the id
// of its dispatch interface, the same in every release (clients and the
// registry entries of earlier copies name them). The installer reads the
// three #define lines too, so each stays a plain string on a line of its own.
#define CIV_AUTOMATION_PROGID "TarnvaleCivilizationEditor.Application"
#define CIV_AUTOMATION_CLSID "{3EDD3557-12BE-4772-8EF8-BE5245832EEC}"
#define CIV_AUTOMATION_DISPATCH_IID "{50DDE740-C39B-4629-ACB6-0AD4F2F593AF}"

#ifdef __cplusplus
#include <guiddef.h>

namespace civ {

namespace guidtext {

consteval unsigned HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return unsigned(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return unsigned(c - 'A' + 10);
    }
    throw "not an upper-case hexadecimal digit";
}

consteval unsigned long Hex(const char* text, int digits) {
    unsigned long value = 0;
    for (int i = 0; i < digits; ++i) {
        value = value * 16 + HexDigit(text[i]);
    }
    return value;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" as a GUID, at compile time, so the
// text above is the one definition.
consteval GUID Parse(const char (&text)[39]) {
    if (text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-' ||
        text[37] != '}') {
        throw "not a GUID in braces";
    }
    GUID guid{};
    guid.Data1 = Hex(text + 1, 8);
    guid.Data2 = static_cast<unsigned short>(Hex(text + 10, 4));
    guid.Data3 = static_cast<unsigned short>(Hex(text + 15, 4));
    const int bytes[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        guid.Data4[i] = static_cast<unsigned char>(Hex(text + bytes[i], 2));
    }
    return guid;
}

} // namespace guidtext

inline constexpr GUID kAutomationClsid = guidtext::Parse(CIV_AUTOMATION_CLSID);
inline constexpr GUID kAutomationDispatchIid = guidtext::Parse(CIV_AUTOMATION_DISPATCH_IID);
inline constexpr wchar_t kAutomationProgId[] = L"" CIV_AUTOMATION_PROGID;
inline constexpr wchar_t kAutomationClsidText[] = L"" CIV_AUTOMATION_CLSID;

} // namespace civ
#endif
