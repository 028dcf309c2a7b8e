#include "catalog/civilization.h"

#include <algorithm>
#include <utility>

namespace civ {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

} // namespace

void CCivilization::FillBonusTable() {
    m_chosen.clear();
    m_nPoints = kBudget;
    for (std::size_t i = 0; i < kBonusCount; ++i) {
        const CatalogRow& row = kCatalog[i];
        m_bonusTable[i] = BonusEntry{row.category, row.name,      row.cost, kStatusAvail,
                                     row.id,       row.increment, row.cost};
    }
}

std::vector<ViewRow> CCivilization::CategoryView(std::string_view category) const {
    std::vector<ViewRow> rows;
    for (const BonusEntry& e : m_bonusTable) {
        if (e.m_strCategory == category && !e.m_strName.empty() && e.m_strStatus == kStatusAvail) {
            rows.push_back({e.m_strName, e.m_nCost, e.m_nIncrement});
        }
    }
    return rows;
}

AddResult CCivilization::CheckAdd(std::size_t slot) const {
    if (slot >= kBonusCount || m_bonusTable[slot].m_strStatus != kStatusAvail) {
        return AddResult::NoSuchBonus;
    }
    return m_bonusTable[slot].m_nCost <= m_nPoints ? AddResult::Added : AddResult::NotEnoughPoints;
}

AddResult CCivilization::Add(std::size_t slot) {
    const AddResult check = CheckAdd(slot);
    if (check != AddResult::Added) {
        return check;
    }
    const BonusEntry& entry = m_bonusTable[slot];
    const int price = entry.m_nCost;
    CheckPoints(price);
    MarkUsedAndRaiseCosts(entry.m_strCategory, entry.m_strName);

    ChosenRow added{entry.m_strName, std::to_string(price)};
    const std::ptrdiff_t header = FindHeaderRow(entry.m_strCategory);
    if (header >= 0) {
        // Newest first, directly under the header.
        m_chosen.insert(m_chosen.begin() + header + 1, std::move(added));
    } else {
        m_chosen.push_back({entry.m_strCategory, std::string(kHeaderCostText)});
        m_chosen.push_back(std::move(added));
    }
    return AddResult::Added;
}

AddResult CCivilization::Add(std::string_view category, std::string_view bonus) {
    const BonusEntry* entry = FindEntry(category, bonus);
    return entry == nullptr ? AddResult::NoSuchBonus
                            : Add(static_cast<std::size_t>(entry - m_bonusTable.data()));
}

bool CCivilization::CanRemove(std::size_t row) const {
    if (row >= m_chosen.size() || m_chosen[row].IsHeader()) {
        return false;
    }
    const std::ptrdiff_t header = HeaderAbove(row);
    if (header < 0) {
        return false; // a bonus row with no header above it has no category to go back to
    }
    const BonusEntry* entry =
        FindEntry(m_chosen[static_cast<std::size_t>(header)].label, m_chosen[row].label);
    // A row that does not stand under its own category's header goes nowhere.
    return entry != nullptr && entry->m_strStatus == kStatusUsed;
}

bool CCivilization::Remove(std::size_t row) {
    if (!CanRemove(row)) {
        return false;
    }
    const auto header = static_cast<std::size_t>(HeaderAbove(row));
    // Order matters: the status changes before the count, the repricing runs
    // while the removed row is still in the list, and deletions come last.
    MarkAvailAndLowerCosts(row, header);
    const bool categoryEmpty = CheckCategoryEmpty();
    m_chosen.erase(m_chosen.begin() + static_cast<std::ptrdiff_t>(row));
    if (categoryEmpty) {
        m_chosen.erase(m_chosen.begin() + static_cast<std::ptrdiff_t>(header));
    }
    return true;
}

void CCivilization::ApplyFileIds(std::span<const std::int32_t> ids) {
    FillBonusTable();
    // Catalog order keeps every bonus row under its own category's header,
    // whatever order the file lists the ids in; a repeated id counts once.
    for (const BonusEntry& slot : m_bonusTable) {
        if (slot.m_strName.empty() ||
            std::find(ids.begin(), ids.end(), slot.m_nBonusId) == ids.end()) {
            continue;
        }
        if (FindHeaderRow(slot.m_strCategory) < 0) {
            m_chosen.push_back({slot.m_strCategory, std::string(kHeaderCostText)});
        }
        MarkUsedAndRaiseCosts(slot.m_strCategory, slot.m_strName);
        m_chosen.push_back({slot.m_strName, std::to_string(slot.m_nCost)});
        m_nPoints -= slot.m_nCost;
    }
}

std::size_t CCivilization::RestoreChosenRows(std::span<const KeptRow> rows) {
    FillBonusTable();
    std::size_t skipped = 0;
    std::vector<std::string_view> repriced;
    std::string_view category; // empty while the rows under a skipped header go by
    for (const KeptRow& row : rows) {
        if (row.header) {
            const auto known = std::find(kCategoryLabels.begin(), kCategoryLabels.end(), row.label);
            if (known == kCategoryLabels.end() || FindHeaderRow(*known) >= 0) {
                category = {};
                ++skipped;
                continue;
            }
            category = *known;
            m_chosen.push_back({category, std::string(kHeaderCostText)});
            continue;
        }
        BonusEntry* entry = category.empty() ? nullptr : FindEntry(category, row.label);
        if (entry == nullptr || entry->m_strStatus != kStatusAvail) {
            if (!category.empty()) {
                repriced.push_back(category);
            }
            ++skipped;
            continue;
        }
        entry->m_strStatus = kStatusUsed;
        entry->m_nCost = row.cost;
        m_chosen.push_back({entry->m_strName, std::to_string(row.cost)});
    }
    // A header whose every bonus was skipped stands for nothing.
    for (std::size_t r = 0; r < m_chosen.size();) {
        const bool emptyHeader =
            m_chosen[r].IsHeader() && (r + 1 == m_chosen.size() || m_chosen[r + 1].IsHeader());
        if (emptyHeader) {
            m_chosen.erase(m_chosen.begin() + static_cast<std::ptrdiff_t>(r));
        } else {
            ++r;
        }
    }
    // The rules price a category's n rows at their starting costs plus the
    // increment taken 0 to n - 1 times, each once; kept costs that break that
    // come from somewhere else and are priced again.
    for (std::size_t r = 0; r < m_chosen.size(); ++r) {
        if (m_chosen[r].IsHeader() && !PricedByTheRules(r)) {
            repriced.push_back(m_chosen[r].label);
        }
    }
    for (std::string_view lost : repriced) {
        const std::ptrdiff_t header = FindHeaderRow(lost);
        if (header >= 0) {
            // Named by its header, no bonus row is passed over: every row
            // under it is priced by its place.
            RepriceChosenRows(static_cast<std::size_t>(header), static_cast<std::size_t>(header));
        }
    }
    m_nPoints = kBudget;
    for (const ChosenRow& row : m_chosen) {
        if (!row.IsHeader()) {
            m_nPoints -= std::stoi(row.costText);
        }
    }
    for (BonusEntry& e : m_bonusTable) {
        if (e.m_strStatus == kStatusAvail) {
            const auto used =
                std::count_if(m_bonusTable.begin(), m_bonusTable.end(), [&](const BonusEntry& u) {
                    return u.m_strCategory == e.m_strCategory && u.m_strStatus == kStatusUsed;
                });
            e.m_nCost = e.m_nBaseCost + e.m_nIncrement * static_cast<int>(used);
        }
    }
    return skipped;
}

std::vector<std::int32_t> CCivilization::IdsToSave() const {
    std::vector<std::int32_t> ids;
    for (const BonusEntry& e : m_bonusTable) {
        if (e.m_strStatus == kStatusUsed) {
            ids.push_back(e.m_nBonusId);
        }
    }
    return ids;
}

bool CCivilization::CheckPoints(int price) {
    const int rest = m_nPoints - price;
    if (rest < 0) {
        return false;
    }
    m_nPoints = rest;
    return true;
}

void CCivilization::MarkUsedAndRaiseCosts(std::string_view category, std::string_view bonus) {
    // Two passes: the bonus just bought is no longer available when the
    // others of its category are raised.
    for (BonusEntry& e : m_bonusTable) {
        if (e.m_strCategory == category && e.m_strName == bonus) {
            e.m_strStatus = kStatusUsed;
        }
    }
    for (BonusEntry& e : m_bonusTable) {
        if (e.m_strCategory == category && e.m_strStatus == kStatusAvail) {
            e.m_nCost += e.m_nIncrement;
        }
    }
}

void CCivilization::MarkAvailAndLowerCosts(std::size_t row, std::size_t header) {
    const std::string_view label = m_chosen[row].label;
    const std::string_view category = m_chosen[header].label;
    m_strRemovedCategory = category;

    BonusEntry* entry = FindEntry(category, label);
    if (entry != nullptr) {
        entry->m_strStatus = kStatusAvail;
    }
    const auto used = std::count_if(m_bonusTable.begin(), m_bonusTable.end(), [&](const auto& e) {
        return e.m_strCategory == category && e.m_strStatus == kStatusUsed;
    });

    RepriceChosenRows(row, header);

    // Recompute rather than step down, so the rule holds whatever the order
    // of buying: starting cost plus one increment per chosen bonus.
    for (BonusEntry& e : m_bonusTable) {
        if (e.m_strCategory == category && e.m_strStatus == kStatusAvail) {
            e.m_nCost = e.m_nBaseCost + e.m_nIncrement * static_cast<int>(used);
            if (e.m_strName == label) {
                m_nPoints += e.m_nCost; // the refund is what the bonus is worth now
            }
        }
    }
}

void CCivilization::RepriceChosenRows(std::size_t row, std::size_t header) {
    const std::string_view removed = m_chosen[row].label;
    const std::string_view category = m_chosen[header].label;
    int k = 0;
    for (std::size_t r = header + 1; r < m_chosen.size(); ++r) {
        const BonusEntry* entry = FindEntry(category, m_chosen[r].label);
        if (entry == nullptr) {
            break; // the next category's header
        }
        if (m_chosen[r].label == removed) {
            continue;
        }
        m_chosen[r].costText = std::to_string(entry->m_nBaseCost + entry->m_nIncrement * k);
        ++k;
    }
}

bool CCivilization::PricedByTheRules(std::size_t header) const {
    std::vector<const ChosenRow*> rows;
    for (std::size_t r = header + 1; r < m_chosen.size() && !m_chosen[r].IsHeader(); ++r) {
        rows.push_back(&m_chosen[r]);
    }
    std::vector<bool> taken(rows.size(), false);
    for (const ChosenRow* row : rows) {
        const BonusEntry* entry = FindEntry(m_chosen[header].label, row->label);
        const long long above = std::stoll(row->costText) - entry->m_nBaseCost;
        const long long increment = entry->m_nIncrement;
        if (increment == 0) {
            if (above != 0) {
                return false;
            }
            continue;
        }
        if (above < 0 || above % increment != 0 ||
            above / increment >= static_cast<long long>(rows.size()) ||
            taken[std::size_t(above / increment)]) {
            return false;
        }
        taken[std::size_t(above / increment)] = true;
    }
    return true;
}

bool CCivilization::CheckCategoryEmpty() const {
    return std::none_of(m_bonusTable.begin(), m_bonusTable.end(), [&](const BonusEntry& e) {
        return e.m_strCategory == m_strRemovedCategory && e.m_strStatus == kStatusUsed;
    });
}

const BonusEntry* CCivilization::FindEntry(std::string_view category,
                                           std::string_view bonus) const {
    for (const BonusEntry& e : m_bonusTable) {
        if (e.m_strCategory == category && e.m_strName == bonus && !bonus.empty()) {
            return &e;
        }
    }
    return nullptr;
}

BonusEntry* CCivilization::FindEntry(std::string_view category, std::string_view bonus) {
    return const_cast<BonusEntry*>(std::as_const(*this).FindEntry(category, bonus));
}

std::ptrdiff_t CCivilization::FindHeaderRow(std::string_view category) const {
    // Letter case is ignored here; no bonus label equals a category label, so
    // only the category's own header can match.
    for (std::size_t i = 0; i < m_chosen.size(); ++i) {
        if (EqualsIgnoringCase(m_chosen[i].label, category)) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

std::ptrdiff_t CCivilization::HeaderAbove(std::size_t row) const {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(row); i >= 0; --i) {
        if (m_chosen[static_cast<std::size_t>(i)].IsHeader()) {
            return i;
        }
    }
    return -1;
}

} // namespace civ
