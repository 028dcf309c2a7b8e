#pragma once

// Geometry of the main window's template, in dialog units, and its mapping to
// pixels. The window places its controls from this table, and the art
// generator paints the captions and button faces of the background picture
// from it, so the two always line up.

#include <array>
#include <string_view>

namespace civ::layout {

// Dialog base units of the template font: 6 x 13 pixels.
inline constexpr int kBaseX = 6;
inline constexpr int kBaseY = 13;

// Rounds like the platform's MulDiv: half away from zero.
constexpr int mulDiv(int value, int num, int den) {
    const long long p = static_cast<long long>(value) * num;
    return static_cast<int>(p >= 0 ? (p + den / 2) / den : (p - den / 2) / den);
}
constexpr int dluToPxX(int x) {
    return mulDiv(x, kBaseX, 4);
}
constexpr int dluToPxY(int y) {
    return mulDiv(y, kBaseY, 8);
}

struct DluRect {
    int x, y, w, h;
};
struct PxRect {
    int x, y, w, h;
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
};

// Each edge is mapped on its own, as the platform maps a dialog rectangle.
constexpr PxRect toPx(DluRect r) {
    const int left = dluToPxX(r.x);
    const int top = dluToPxY(r.y);
    return {left, top, dluToPxX(r.x + r.w) - left, dluToPxY(r.y + r.h) - top};
}

inline constexpr DluRect kDialogDlu{0, 0, 314, 182};
inline constexpr int kClientWidth = dluToPxX(kDialogDlu.w);  // 471
inline constexpr int kClientHeight = dluToPxY(kDialogDlu.h); // 296

inline constexpr int kPictureWidth = 480;
inline constexpr int kPictureHeight = 306;
// The picture is centred on the client area; where it is larger, equal parts
// are cut off on opposite sides. Picture pixel p lands on client pixel
// p + offset.
inline constexpr int kPictureOffsetX = (kClientWidth - kPictureWidth) / 2;   // -4
inline constexpr int kPictureOffsetY = (kClientHeight - kPictureHeight) / 2; // -5

static_assert(kClientWidth == 471 && kClientHeight == 296);

// The drop-down's template height is that of its open list; closed, it is
// this tall, and the picture's frame around it is drawn to match.
inline constexpr int kComboClosedHeight = 22;

// The controls of the template, in template (creation and tab) order.
enum class Kind { Combo, List, FaceButton, Edit, Label, HiddenButton };
struct Control {
    int id;
    Kind kind;
    DluRect rect;
    bool visible;
    std::string_view text; // button text or label caption
};

inline constexpr std::array<Control, 18> kControls{{
    {1007, Kind::Combo, {6, 14, 126, 132}, true, ""}, // m_comboCategory
    {1000, Kind::List, {20, 40, 112, 116}, true, ""}, // m_listAvail
    {1005, Kind::FaceButton, {144, 83, 24, 14}, true, ">>"},
    {1006, Kind::FaceButton, {144, 101, 24, 14}, true, "<<"},
    {1001, Kind::List, {186, 44, 106, 42}, false, ""}, // hidden chosen labels
    {1008, Kind::Edit, {182, 16, 124, 12}, true, ""},  // m_editCivName
    {1009, Kind::FaceButton, {182, 162, 50, 14}, true, "Save"},
    {1, Kind::FaceButton, {256, 162, 50, 14}, true, "Ok"},
    {1002, Kind::List, {6, 40, 12, 116}, true, ""},    // m_listAvailCost
    {1003, Kind::List, {286, 110, 12, 42}, false, ""}, // hidden chosen costs
    {1004, Kind::List, {146, 62, 19, 10}, true, ""},   // m_listPoints
    {1010, Kind::List, {152, 144, 9, 11}, true, ""},   // m_listIncrement
    {0, Kind::Label, {139, 124, 35, 18}, false, "Cost Increment"},
    {0, Kind::Label, {138, 42, 36, 18}, false, "Points Remaining"},
    {1017, Kind::List, {182, 40, 124, 116}, true, ""}, // m_listChosen
    {1018, Kind::FaceButton, {82, 162, 50, 14}, true, "New"},
    {1022, Kind::FaceButton, {16, 162, 40, 14}, true, "Open"},
    {1021, Kind::HiddenButton, {146, 164, 22, 10}, false, "About"},
}};

// Only for ids that name exactly one control (not the two labels, id 0).
constexpr const Control& control(int id) {
    for (const Control& c : kControls) {
        if (c.id == id) {
            return c;
        }
    }
    // A programming error: it fails to compile in a constant expression and
    // ends the program at run time.
    throw "no such control";
}

constexpr PxRect controlPx(int id) {
    return toPx(control(id).rect);
}

} // namespace civ::layout
