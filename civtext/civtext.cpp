#include "civtext/civtext.h"

#include "catalog/bonuscatalog.h"
#include "catalog/civilization.h"
#include "civfile/controlchars.h"
#include "civfile/cp1252.h"
#include "civtext/header.h"

#include <algorithm>
#include <optional>

namespace civ::civtext {

namespace {

// The catalog's labels are code-page bytes; the text is UTF-8.
struct Labels {
    std::vector<std::string> categories; // in kCategoryLabels order
    std::vector<std::string> bonuses;    // in kCatalog order

    Labels() {
        for (std::string_view c : kCategoryLabels) {
            categories.push_back(civfile::Cp1252ToUtf8(c));
        }
        for (const CatalogRow& row : kCatalog) {
            bonuses.push_back(civfile::Cp1252ToUtf8(row.name));
        }
    }
};

const Labels& Utf8Labels() {
    static const Labels labels;
    return labels;
}

// Blanks as they arrive from forums and chat: spaces, tabs, carriage
// returns, the no-break space that web pages indent with, and the byte order
// mark that text editors put first.
constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\v", "\f", "\xC2\xA0", "\xEF\xBB\xBF"};

std::string_view Trim(std::string_view s) {
    for (bool trimmed = true; trimmed && !s.empty();) {
        trimmed = false;
        for (std::string_view blank : kBlanks) {
            if (s.starts_with(blank)) {
                s.remove_prefix(blank.size());
                trimmed = true;
            }
            if (s.ends_with(blank)) {
                s.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return s;
}

std::ptrdiff_t FindCategory(std::string_view line) {
    const auto& categories = Utf8Labels().categories;
    const auto it = std::find(categories.begin(), categories.end(), line);
    return it == categories.end() ? -1 : it - categories.begin();
}

// The id of the bonus with this label in the category, or nothing.
std::optional<std::int32_t> FindBonus(std::size_t category, std::string_view label) {
    const std::string_view categoryLabel = kCategoryLabels[category];
    const auto& bonuses = Utf8Labels().bonuses;
    for (std::size_t i = 0; i < kCatalog.size(); ++i) {
        if (kCatalog[i].category == categoryLabel && bonuses[i] == label) {
            return kCatalog[i].id;
        }
    }
    return std::nullopt;
}

} // namespace

std::string FormatCivText(std::string_view nameUtf8, std::span<const std::int32_t> ids,
                          std::string_view language) {
    CCivilization civ;
    civ.ApplyFileIds(ids);
    return FormatAppliedCivText(nameUtf8, civ, language);
}

std::string FormatAppliedCivText(std::string_view nameUtf8, const CCivilization& civ,
                                 std::string_view language) {
    // A name read from a file may hold any control: a line break would start
    // a line of its own, an escape would act on the terminal that shows it.
    const std::string name = civfile::ShowControls(nameUtf8);
    std::string out = name.empty() ? std::string() : name + ' ';
    out += PointsLeftText(civ.Points(), language) + '\n';
    for (const ChosenRow& row : civ.ChosenRows()) {
        out += row.IsHeader() ? "" : "  ";
        out += civfile::Cp1252ToUtf8(row.label);
        out += '\n';
    }
    return out;
}

ParsedCivText ParseCivText(std::string_view utf8, std::size_t keepAtMost) {
    ParsedCivText result;
    std::vector<TextLine>& kept = result.unrecognised;
    const auto unrecognised = [&](std::size_t number, std::string_view text) {
        ++result.unrecognisedCount;
        if (kept.size() < keepAtMost) {
            kept.push_back({number, std::string(text)});
        }
    };
    bool nameSeen = false;
    std::optional<TextLine> plainName; // a name line without its points
    bool listStarted = false;          // a category or a bonus was recognised
    std::ptrdiff_t category = -1;
    std::vector<std::int32_t> ids;
    std::size_t number = 0;
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        const std::string_view line = Trim(utf8.substr(0, end));
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        ++number;
        if (line.empty()) {
            continue;
        }
        // The name line is the first one; with its points it is the name
        // even when it starts with '#' ("#1 Rome (87 points left)"). Before
        // the list, a line with points is the name in place of a line
        // without, which was only a lead-in ("Here is my civ:").
        if (const auto name = NameBeforePoints(line);
            name && (!nameSeen || (plainName && !listStarted))) {
            if (plainName) {
                // The lead-in came first, so it goes first.
                ++result.unrecognisedCount;
                if (keepAtMost > 0) {
                    kept.insert(kept.begin(), std::move(*plainName));
                    if (kept.size() > keepAtMost) {
                        kept.pop_back();
                    }
                }
                plainName.reset();
            }
            nameSeen = true;
            result.recognised = true;
            result.name = Trim(*name);
            continue;
        }
        if (line.starts_with('#')) {
            continue;
        }
        const std::ptrdiff_t found = FindCategory(line);
        if (!nameSeen) {
            nameSeen = true;
            if (found < 0) {
                result.name = line;
                plainName = TextLine{number, std::string(line)};
                continue;
            }
        }
        if (found >= 0) {
            category = found;
            result.recognised = true;
            listStarted = true;
            continue;
        }
        if (line.size() >= 3 && line.starts_with("- ") && line.ends_with(" -")) {
            // A category we do not know: its bonuses must not count under
            // the one before it. No bonus label has this shape.
            category = -1;
            unrecognised(number, line);
            continue;
        }
        const std::optional<std::int32_t> id =
            category < 0 ? std::nullopt : FindBonus(std::size_t(category), line);
        if (id) {
            ids.push_back(*id);
            result.recognised = true;
            listStarted = true;
        } else {
            unrecognised(number, line);
        }
    }

    // The order and the single count Open gives them.
    CCivilization civ;
    civ.ApplyFileIds(ids);
    result.ids = civ.IdsToSave();
    return result;
}

} // namespace civ::civtext
