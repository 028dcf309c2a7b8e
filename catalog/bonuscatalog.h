#pragma once

// The fixed catalog of bonuses a civilization can buy: written once here,
// read everywhere else.

#include <array>
#include <cstddef>
#include <string_view>

namespace civ {

inline constexpr std::size_t kCategoryCount = 24;
inline constexpr std::size_t kBonusCount = 149;
inline constexpr int kBudget = 100;

struct CatalogRow {
    std::string_view category;
    std::string_view name;
    int cost; // starting cost
    int id;   // the number the game reads from .civ files
    int increment;
};

// In slot order: each category's rows are contiguous, and the categories
// follow the order of kCategoryLabels, which is also the drop-down's order.
extern const std::array<CatalogRow, kBonusCount> kCatalog;
extern const std::array<std::string_view, kCategoryCount> kCategoryLabels;

// The header test of the chosen list: exact, case-sensitive.
bool IsCategoryLabel(std::string_view label);

} // namespace civ
