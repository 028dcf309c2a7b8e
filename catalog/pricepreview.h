#pragma once

// What an action would do to the prices before the player takes it: the
// window shows these as tooltips and reads them to screen readers. Pure
// functions over a civilization; nothing here changes it.

#include "catalog/civilization.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace civ {

// Buying an available bonus now.
struct BuyPreview {
    int cost = 0;
    int shortfall = 0; // points missing; 0 when it can be bought
    int raise = 0;     // what each other available bonus of its category then
                       // rises by; 0 when none is left or the increment is 0
    bool operator==(const BuyPreview&) const = default;
};

// Giving a chosen bonus back now.
struct GiveBackPreview {
    int refund = 0; // what the give-back rule returns, not the row's cost text
    int lower = 0;  // what each available bonus of its category then falls by
    bool operator==(const GiveBackPreview&) const = default;
};

// The slots of a category's available bonuses, in slot order: the rows of
// its view, each with the slot that identifies the bonus.
std::vector<std::size_t> AvailableSlots(const CCivilization& civ, std::string_view category);

// The slot of the bonus in chosen row `row`; none for a header row, a row
// that does not exist, or a bonus row not under its own category's header.
std::optional<std::size_t> ChosenSlot(const CCivilization& civ, std::size_t row);

// The chosen row that holds the bonus in `slot`; none when it is not chosen.
std::optional<std::size_t> ChosenRowOfSlot(const CCivilization& civ, std::size_t slot);

// Both expect a slot of a bonus that is available (buy) or chosen (give back).
BuyPreview PreviewBuy(const CCivilization& civ, std::size_t slot);
GiveBackPreview PreviewGiveBack(const CCivilization& civ, std::size_t slot);

// How many bonuses of the category are chosen.
int ChosenCount(const CCivilization& civ, std::string_view category);

// A category label as a sentence names it: "- Tanks -" is "Tanks"; dashes
// inside stay ("Aircraft - Bombers").
std::string_view CategoryShortName(std::string_view label);

} // namespace civ
