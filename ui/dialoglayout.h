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

// The template's control ids, by the member that shows each.
namespace id {
inline constexpr int kOk = 1;
inline constexpr int kAvailList = 1000;    // m_listAvail
inline constexpr int kChosenLabels = 1001; // hidden
inline constexpr int kAvailCost = 1002;    // m_listAvailCost
inline constexpr int kChosenCosts = 1003;  // hidden
inline constexpr int kPoints = 1004;       // m_listPoints
inline constexpr int kAdd = 1005;          // ">>"
inline constexpr int kRemove = 1006;       // "<<"
inline constexpr int kCategory = 1007;     // m_comboCategory
inline constexpr int kCivName = 1008;      // m_editCivName
inline constexpr int kSave = 1009;
inline constexpr int kIncrement = 1010;  // m_listIncrement
inline constexpr int kChosenList = 1017; // m_listChosen
inline constexpr int kNew = 1018;
inline constexpr int kAbout = 1021;
inline constexpr int kOpen = 1022;
inline constexpr int kLabel = 0; // the two captions, not told apart by id
} // namespace id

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
    {id::kCategory, Kind::Combo, {6, 14, 126, 132}, true, ""},
    {id::kAvailList, Kind::List, {20, 40, 112, 116}, true, ""},
    {id::kAdd, Kind::FaceButton, {144, 83, 24, 14}, true, ">>"},
    {id::kRemove, Kind::FaceButton, {144, 101, 24, 14}, true, "<<"},
    {id::kChosenLabels, Kind::List, {186, 44, 106, 42}, false, ""},
    {id::kCivName, Kind::Edit, {182, 16, 124, 12}, true, ""},
    {id::kSave, Kind::FaceButton, {182, 162, 50, 14}, true, "Save"},
    {id::kOk, Kind::FaceButton, {256, 162, 50, 14}, true, "Ok"},
    {id::kAvailCost, Kind::List, {6, 40, 12, 116}, true, ""},
    {id::kChosenCosts, Kind::List, {286, 110, 12, 42}, false, ""},
    {id::kPoints, Kind::List, {146, 62, 19, 10}, true, ""},
    {id::kIncrement, Kind::List, {152, 144, 9, 11}, true, ""},
    {id::kLabel, Kind::Label, {139, 124, 35, 18}, false, "Cost Increment"},
    {id::kLabel, Kind::Label, {138, 42, 36, 18}, false, "Points Remaining"},
    {id::kChosenList, Kind::List, {182, 40, 124, 116}, true, ""},
    {id::kNew, Kind::FaceButton, {82, 162, 50, 14}, true, "New"},
    {id::kOpen, Kind::FaceButton, {16, 162, 40, 14}, true, "Open"},
    {id::kAbout, Kind::HiddenButton, {146, 164, 22, 10}, false, "About"},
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
