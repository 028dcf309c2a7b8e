#include "civtext/header.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace civ::civtext {

namespace {

// Which of a language's forms a number takes, in Qt's order of the forms.
enum class Plural {
    English,     // 1; every other number (-1 too, as the text always had it)
    OneOther,    // |n| = 1; the rest
    ZeroOneMany, // |n| <= 1; the rest (French, Brazilian Portuguese)
    Polish,      // 1; ends in 2-4 but not 12-14; the rest
    Russian,     // ends in 1 but not 11; ends in 2-4 but not 12-14; the rest
    Single,      // one form (Chinese)
};

struct Forms {
    std::string_view language;
    Plural plural;
    // Inside the parentheses, "%n" standing for the number.
    std::array<std::string_view, 3> forms;
};

// The source is UTF-8, and so is the text.
constexpr std::array<Forms, 9> kForms{{
    {"en", Plural::English, {"%n point left", "%n points left"}},
    {"de", Plural::OneOther, {"%n Punkt übrig", "%n Punkte übrig"}},
    {"fr", Plural::ZeroOneMany, {"%n point restant", "%n points restants"}},
    {"es", Plural::OneOther, {"%n punto restante", "%n puntos restantes"}},
    {"it", Plural::OneOther, {"%n punto rimasto", "%n punti rimasti"}},
    {"pl", Plural::Polish, {"został %n punkt", "zostały %n punkty", "zostało %n punktów"}},
    {"ru", Plural::Russian, {"осталось %n очко", "осталось %n очка", "осталось %n очков"}},
    {"pt_BR", Plural::ZeroOneMany, {"%n ponto restante", "%n pontos restantes"}},
    {"zh_CN", Plural::Single, {"剩余 %n 点"}},
}};

constexpr std::array<std::string_view, kForms.size()> kLanguages = [] {
    std::array<std::string_view, kForms.size()> codes{};
    for (std::size_t i = 0; i < kForms.size(); ++i) {
        codes[i] = kForms[i].language;
    }
    return codes;
}();

std::size_t FormIndex(Plural plural, int points) {
    const long n = std::labs(long(points));
    const long last = n % 10;
    const long lastTwo = n % 100;
    const bool few = last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14);
    switch (plural) {
    case Plural::English:
        return points == 1 ? 0 : 1;
    case Plural::OneOther:
        return n == 1 ? 0 : 1;
    case Plural::ZeroOneMany:
        return n <= 1 ? 0 : 1;
    case Plural::Polish:
        return n == 1 ? 0 : few ? 1 : 2;
    case Plural::Russian:
        return last == 1 && lastTwo != 11 ? 0 : few ? 1 : 2;
    case Plural::Single:
        break;
    }
    return 0;
}

bool IsNumber(std::string_view s) {
    if (s.starts_with('-')) {
        s.remove_prefix(1);
    }
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "(" + before + number + after + ")" at the end of `line`: what stands
// before the parenthesis.
std::optional<std::string_view> Before(std::string_view line, std::string_view form) {
    const std::size_t at = form.find("%n");
    const std::string_view before = form.substr(0, at);
    const std::string_view after = form.substr(at + 2);
    if (!line.ends_with(')')) {
        return std::nullopt;
    }
    line.remove_suffix(1);
    if (!line.ends_with(after)) {
        return std::nullopt;
    }
    line.remove_suffix(after.size());
    const std::size_t open = line.rfind('(');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view inside = line.substr(open + 1);
    if (!inside.starts_with(before)) {
        return std::nullopt;
    }
    inside.remove_prefix(before.size());
    if (!IsNumber(inside)) {
        return std::nullopt;
    }
    return line.substr(0, open);
}

} // namespace

std::span<const std::string_view> HeaderLanguages() {
    return kLanguages;
}

std::string PointsLeftText(int points, std::string_view language) {
    const auto it = std::find_if(kForms.begin(), kForms.end(),
                                 [language](const Forms& f) { return f.language == language; });
    const Forms& forms = it == kForms.end() ? kForms.front() : *it;
    const std::string_view form = forms.forms[FormIndex(forms.plural, points)];
    const std::size_t at = form.find("%n");
    std::string text = "(";
    text += form.substr(0, at);
    text += std::to_string(points);
    text += form.substr(at + 2);
    text += ')';
    return text;
}

std::optional<std::string_view> NameBeforePoints(std::string_view line) {
    for (const Forms& forms : kForms) {
        for (std::string_view form : forms.forms) {
            if (form.empty()) {
                continue;
            }
            if (const std::optional<std::string_view> name = Before(line, form)) {
                return name;
            }
        }
    }
    return std::nullopt;
}

} // namespace civ::civtext
