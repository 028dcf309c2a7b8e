#include "catalog/bonuscatalog.h"
#include "civtext/civtext.h"
#include "civtext/header.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>

namespace civ::civtext {

// Readable failures.
void PrintTo(const ParsedCivText& t, std::ostream* os) {
    *os << (t.recognised ? "recognised" : "not recognised") << ", name \"" << t.name << "\", ids {";
    for (std::int32_t id : t.ids) {
        *os << ' ' << id;
    }
    *os << " }, unrecognised {";
    for (const TextLine& line : t.unrecognised) {
        *os << ' ' << line.number << ":\"" << line.text << '"';
    }
    *os << " }";
}

namespace {

struct Civ {
    std::string name;
    std::vector<std::int32_t> ids; // in catalog order
};

// The lines for ids 257, 271, 279, 258, 261 and 262 in that order, shared by two cases below:
// catalog order is not numeric order.
const std::string kCitizens = "- Citizens & Fishing Boats -\n"
                              "  30% Attack\n"
                              "  10% Build Time Decrease\n"
                              "  20% Cost Reduction\n"
                              "  30% Hit Points\n"
                              "  35% Range\n"
                              "  20% Speed\n";

// Each civilization writes exactly this text, and the text reads back as it.
TEST(CivText, WritesAndReadsBackEachCivilization) {
    // The points are 100 less the cost of each bonus. Id 1089 alone leaves 96, so it costs 4; with
    // 449 it leaves 94, so 449 costs 2. Adding 21 to the ids of Big goes from 1 to -8, a cost of
    // 9.
    const std::vector<std::pair<Civ, std::string>> cases = {
        {{"Rome", {16, 1092}},
         "Rome (87 points left)\n"
         "- Civ - General -\n"
         "  50% Conversion Resistance\n"
         "- Tanks -\n"
         "  10% Armor\n"},
        {{"A", {}}, "A (100 points left)\n"},
        {{"", {}}, "(100 points left)\n"},
        // One label in two categories: each line counts under its own header.
        {{"Twins", {449, 1089}},
         "Twins (94 points left)\n"
         "- Aircraft - Bombers -\n"
         "  20% Attack\n"
         "- Tanks -\n"
         "  20% Attack\n"},
        {{"Big", {257, 271, 279, 258, 261, 262, 16, 20}},
         "Big (1 point left)\n" + kCitizens +
             "- Civ - General -\n  50% Conversion Resistance\n  20% Mountain Combat Bonus\n"},
        // More than the budget, as a file may hold: the points go below zero.
        {{"Over", {257, 271, 279, 258, 261, 262, 16, 20, 21}},
         "Over (-8 points left)\n" + kCitizens +
             "- Civ - General -\n  50% Conversion Resistance\n  20% Mountain Combat Bonus\n"
             "  15% Population Cap\n"},
        {{"K\xC3\xB6ln", {}}, "K\xC3\xB6ln (100 points left)\n"},
        // With its points the first line is the name, not a comment.
        {{"#1 Rome", {1089}}, "#1 Rome (96 points left)\n- Tanks -\n  20% Attack\n"},
        {{"Rome (the first)", {}}, "Rome (the first) (100 points left)\n"},
    };
    for (const auto& [civ, text] : cases) {
        EXPECT_EQ(FormatCivText(civ.name, civ.ids), text) << civ.name;
        const ParsedCivText read = ParseCivText(text);
        // The empty last list means that no line of the written text goes unmatched, headers
        // included.
        EXPECT_EQ(read, (ParsedCivText{true, civ.name, civ.ids, {}})) << text;
    }
}

TEST(CivText, WritesWhatOpenWouldShow) {
    // Any order, repeats and unknown ids, as a file may hold them.
    EXPECT_EQ(FormatCivText("Rome", std::vector<std::int32_t>{1092, 16, 16, 9999, -1}),
              FormatCivText("Rome", std::vector<std::int32_t>{16, 1092}));
    // A control in a name from a file neither starts a line of its own nor
    // reaches the terminal.
    EXPECT_EQ(FormatCivText("Ro\r\nme", {}), "Ro<U+000D><U+000A>me (100 points left)\n");
    // Each control becomes its code point in hex, so the two bytes C2 9D give the single U+009D.
    // The printable [2J stays as it is.
    EXPECT_EQ(FormatCivText("\x1B[2J\a\xC2\x9D", {}),
              "<U+001B>[2J<U+0007><U+009D> (100 points left)\n");
}

TEST(CivText, ReadsEveryBonusOfTheCatalog) {
    std::vector<std::int32_t> all;
    for (const CatalogRow& row : kCatalog) {
        // Gathered in catalog order, which is the order ParseCivText returns, so the lists compare
        // directly. Two rows with the same category and label could not both come back, so the
        // test also shows that each pair is unique.
        all.push_back(row.id);
    }
    const ParsedCivText read = ParseCivText(FormatCivText("All", all));
    EXPECT_EQ(read, (ParsedCivText{true, "All", all, {}}));
}

TEST(CivText, ReadsPastedTexts) {
    struct Case {
        const char* what;
        std::string text;
        ParsedCivText expected;
    };
    // A name line with points or a known category header is enough for recognised to be true. A
    // bare name or chat leaves it false, though its first line is still returned as the name.
    const std::vector<Case> cases = {
        {"odd blanks: a byte order mark, CRLF, tabs, no-break spaces, no indentation",
         "\xEF\xBB\xBF  Rome   (87 points left)  \r\n\r\n\t- Civ - General -\t\r\n"
         "50% Conversion Resistance\r\n \xC2\xA0 - Tanks -\xC2\xA0\n      10% Armor   ",
         {true, "Rome", {16, 1092}, {}}},
        {"comments, and a name without its points",
         "# my civ\nRome\n- Tanks -\n  10% Armor\n  # 20% Attack\n",
         {true, "Rome", {1092}, {}}},
        {"no name line", "- Tanks -\n  10% Armor", {true, "", {1092}, {}}},
        {"repeats count once, in catalog order",
         "R\n- Tanks -\n  10% Armor\n  10% Armor\n- Civ - General -\n  50% Conversion "
         "Resistance\n- Tanks -\n  10% Armor\n",
         {true, "R", {16, 1092}, {}}},
        {"points in the singular", "R (1 point left)", {true, "R", {}, {}}},
        {"points below zero", "R (-8 points left)", {true, "R", {}, {}}},
        {"lines that match nothing",
         "Rome (87 points left)\n"
         "  10% Armor\n" // before any category
         "- Tanks -\n"
         "  10% Armour\n" // not a label
         "  10% armor\n"  // labels are exact
         "  10% Armor\n"
         "- Civ - General -\n"
         "  20% Attack\n" // another category's label
         "- Tankz -\n"    // no such category: what follows has none
         "  20% Attack\n"
         "Rome (87 points left)\n", // a second name line
         {true,
          "Rome",
          {1092},
          {{2, "10% Armor"},
           {4, "10% Armour"},
           {5, "10% armor"},
           {8, "20% Attack"},
           {9, "- Tankz -"},
           {10, "20% Attack"},
           {11, "Rome (87 points left)"}}}},
        {"a forum post: a lead-in before the name, a greeting after the list",
         "Here is my civ:\n\nRome (87 points left)\n- Tanks -\n  10% Armor\nHave fun!\n",
         {true, "Rome", {1092}, {{1, "Here is my civ:"}, {6, "Have fun!"}}}},
        {"a category alone", "R\n- Tanks -\n", {true, "R", {}, {}}},
        {"nothing matches: an empty text", "", {false, "", {}, {}}},
        {"nothing matches: blanks and comments", "\n \t\r\n# nothing here\n", {false, "", {}, {}}},
        {"nothing matches: chat", "see you\nat eight", {false, "see you", {}, {{2, "at eight"}}}},
        {"nothing matches: a name without points", "Rome", {false, "Rome", {}, {}}},
        {"not points", "Rome (lots of points left)", {false, "Rome (lots of points left)", {}, {}}},
    };
    for (const Case& c : cases) {
        ParsedCivText expected = c.expected;
        // With no limit passed, the unmatched lines are all kept, so the count must equal the size
        // of the list.
        expected.unrecognisedCount = expected.unrecognised.size();
        EXPECT_EQ(ParseCivText(c.text), expected) << c.what;
    }
}

// The name line in each language, by its plural rule: 1, 2, 5 and 22 tell
// Polish and Russian's three forms apart, 0 and -1 French's singular, 21 and
// 12 Russian's endings.
TEST(CivText, WritesThePointsInEachLanguage) {
    const struct {
        const char* language;
        int points;
        const char* line;
    } cases[] = {
        {"en", 87, "Rome (87 points left)"},
        {"en", 1, "Rome (1 point left)"},
        {"en", 0, "Rome (0 points left)"},
        {"en", -1, "Rome (-1 points left)"},
        {"de", 87, "Rome (87 Punkte übrig)"},
        {"de", 1, "Rome (1 Punkt übrig)"},
        {"de", -1, "Rome (-1 Punkt übrig)"},
        {"fr", 87, "Rome (87 points restants)"},
        {"fr", 1, "Rome (1 point restant)"},
        {"fr", 0, "Rome (0 point restant)"},
        {"es", 87, "Rome (87 puntos restantes)"},
        {"es", 1, "Rome (1 punto restante)"},
        {"it", 87, "Rome (87 punti rimasti)"},
        {"it", 1, "Rome (1 punto rimasto)"},
        {"pl", 1, "Rome (został 1 punkt)"},
        {"pl", 2, "Rome (zostały 2 punkty)"},
        {"pl", 5, "Rome (zostało 5 punktów)"},
        {"pl", 22, "Rome (zostały 22 punkty)"},
        {"pl", 12, "Rome (zostało 12 punktów)"},
        {"pl", 21, "Rome (zostało 21 punktów)"},
        {"pl", -2, "Rome (zostały -2 punkty)"},
        {"ru", 1, "Rome (осталось 1 очко)"},
        {"ru", 2, "Rome (осталось 2 очка)"},
        {"ru", 5, "Rome (осталось 5 очков)"},
        {"ru", 22, "Rome (осталось 22 очка)"},
        {"ru", 21, "Rome (осталось 21 очко)"},
        {"ru", 11, "Rome (осталось 11 очков)"},
        {"ru", 87, "Rome (осталось 87 очков)"},
        {"pt_BR", 87, "Rome (87 pontos restantes)"},
        {"pt_BR", 1, "Rome (1 ponto restante)"},
        {"pt_BR", 0, "Rome (0 ponto restante)"},
        {"zh_CN", 87, "Rome (剩余 87 点)"},
        {"zh_CN", 1, "Rome (剩余 1 点)"},
        {"nl", 87, "Rome (87 points left)"}, // not shipped: English
    };
    std::set<std::string_view> tried;
    for (const auto& c : cases) {
        tried.insert(c.language);
        EXPECT_EQ("Rome " + PointsLeftText(c.points, c.language), c.line)
            << c.language << ' ' << c.points;
        // Read back in an editor of any language.
        const ParsedCivText read = ParseCivText(std::string(c.line) + "\n- Tanks -\n  10% Armor\n");
        EXPECT_EQ(read, (ParsedCivText{true, "Rome", {1092}, {}})) << c.line;
    }
    for (std::string_view language : HeaderLanguages()) {
        EXPECT_TRUE(tried.contains(language)) << language;
    }
    EXPECT_EQ(HeaderLanguages().front(), "en");
}

// A text written in one language reads back whole, as the same
// civilization, and writes again in another.
TEST(CivText, ReadsATextOfAnyLanguage) {
    const std::vector<std::int32_t> ids{16, 1092};
    for (std::string_view from : HeaderLanguages()) {
        const std::string text = FormatCivText("Rome (the first)", ids, from);
        const ParsedCivText read = ParseCivText(text);
        EXPECT_EQ(read, (ParsedCivText{true, "Rome (the first)", ids, {}})) << text;
        for (std::string_view to : HeaderLanguages()) {
            const std::string again = FormatCivText(read.name, read.ids, to);
            EXPECT_EQ(again.substr(again.find('\n')), text.substr(text.find('\n')))
                << from << " to " << to;
        }
        // With no name, the line is the points alone.
        EXPECT_EQ(ParseCivText(FormatCivText("", {}, from)), (ParsedCivText{true, "", {}, {}}))
            << from;
    }
    // Near misses of a form are no name line.
    for (const char* line : {"Rome (87 Punkte)", "Rome (осталось очков)", "Rome 87 Punkte übrig)",
                             "Rome (剩余 八十 点)", "Rome (zostało 87 punkty x)"}) {
        EXPECT_FALSE(ParseCivText(line).recognised) << line;
    }
}

// A caller that shows a few lines keeps only those, whatever the text holds.
TEST(CivText, KeepsTheFirstLinesThatMatchNothingAndCountsThemAll) {
    const std::string lines = "Here is my civ:\nRome (87 points left)\n- Tanks -\n  10% Armr\n"
                              "  10% Armor\nHave fun!\n";
    const struct {
        std::size_t keep;
        std::vector<TextLine> kept;
    } cases[] = {
        {0, {}},
        {1, {{1, "Here is my civ:"}}}, // the lead-in comes first, though read last
        {2, {{1, "Here is my civ:"}, {4, "10% Armr"}}},
        {5, {{1, "Here is my civ:"}, {4, "10% Armr"}, {6, "Have fun!"}}},
    };
    for (const auto& c : cases) {
        const ParsedCivText read = ParseCivText(lines, c.keep);
        EXPECT_EQ(read.unrecognised, c.kept) << c.keep;
        EXPECT_EQ(read.unrecognisedCount, 3u);
        EXPECT_EQ(read.ids, std::vector<std::int32_t>{1092});
    }
    std::string flood = "Rome (100 points left)\n";
    for (int i = 0; i < 100000; ++i) {
        flood += "spam\n";
    }
    // Of 100,000 spam lines ten are stored and the rest only counted, so the list stays small
    // however long the text is.
    const ParsedCivText read = ParseCivText(flood, 10);
    EXPECT_EQ(read.unrecognised.size(), 10u);
    EXPECT_EQ(read.unrecognisedCount, 100000u);
}

} // namespace
} // namespace civ::civtext
