#include "rules/search/SortKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace SortKeys;

namespace {

constexpr int kSelecteer = 0; // a level click or Enter in the filter box

struct Step {
    int command; // kSelecteer, or the 1-based column sorted on
    ListSortState expected;
};

// Builds an expected state in which sorting has begun. column0 counts from 0 and mlColumnSorted
// from 1, so command 4 goes with column 3. With mlColumnSorted 0 the column in force is 0 as well.
ListSortState State(int32_t column0, SortOrder order, int32_t mlColumnSorted) {
    const ListSortState state{true, order, mlColumnSorted};
    EXPECT_EQ(state.SortColumn(), column0) << "the column in force";
    return state;
}

constexpr auto Asc = SortOrder::Ascending;
constexpr auto Desc = SortOrder::Descending;

std::vector<int32_t> SortedRows(const std::vector<std::string>& texts, Collation collation, SortOrder order) {
    const ColumnRanks ranks(texts, collation);
    std::vector<int32_t> rows(texts.size());
    // The rows start in ascending order, so equal texts should come out with the lower row first
    // in either direction.
    std::iota(rows.begin(), rows.end(), 0);
    SortRows(rows, ranks, order);
    return rows;
}

std::vector<std::string> SortedTexts(const std::vector<std::string>& texts, Collation collation,
                                     SortOrder order) {
    std::vector<std::string> sorted;
    for (const int32_t row : SortedRows(texts, collation, order)) {
        sorted.push_back(texts[row]);
    }
    return sorted;
}

// Enough rows to be ranked in buckets on several threads: the ranks are dense and follow
// the keys exactly, across buckets (short keys, keys that differ only after the first bytes)
// as within them.
TEST(SortKeysRanks, ManyRowsRankAsTheirKeysCompare) {
    const std::string pieces[] = {"Opleiding ", "opleiding ", "\xE9", "e", "E", "z", " ", "", "a", "ab"};
    std::mt19937 random(11);
    for (const Collation collation : {Collation::Name, Collation::Bytes}) {
        std::vector<std::string> texts(150000);
        for (std::string& text : texts) {
            for (int i = 0, count = random() % 4; i < count; ++i) {
                text += pieces[random() % std::size(pieces)];
            }
        }
        const auto key = [&](std::size_t row) {
            return collation == Collation::Name ? NameKey(texts[row]) : texts[row];
        };
        std::vector<std::string> keys(texts.size());
        for (std::size_t row = 0; row < texts.size(); ++row) {
            keys[row] = key(row);
        }
        std::vector<std::size_t> order(texts.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
        const ColumnRanks ranks(texts, collation);
        ASSERT_EQ(ranks.Rank(order[0]), 0u);
        for (std::size_t i = 1; i < order.size(); ++i) {
            const bool differs = keys[order[i - 1]] != keys[order[i]];
            ASSERT_EQ(ranks.Rank(order[i]), ranks.Rank(order[i - 1]) + (differs ? 1 : 0))
                << "'" << texts[order[i - 1]] << "' then '" << texts[order[i]] << "'";
        }
    }
}

} // namespace

TEST(SortKeysState, BeforeTheFirstSortCommandTheListIsInCodeOrder) {
    ListSortState state;
    EXPECT_EQ(state, (ListSortState{false, Asc, 0}));
    EXPECT_EQ(state.SortColumn(), 0);
    // The list now counts as sorted, but mlColumnSorted stays 0 because no column was asked for.
    state.Selecteer();
    EXPECT_EQ(state, State(0, Asc, 0));
}

TEST(SortKeysState, CommandSequenceTable) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A command for the column already in mlColumnSorted turns the order round; another column
    // starts ascending. Column 1 as the first command therefore ascends, as mlColumnSorted is
    // still 0. A level click goes back to ascending but keeps the column, so column 2 after it
    // turns to descending.
    const Case cases[] = {
        {"column 4 three times", {{4, State(3, Asc, 4)}, {4, State(3, Desc, 4)}, {4, State(3, Asc, 4)}}},
        {"column 4, then column 2", {{4, State(3, Asc, 4)}, {2, State(1, Asc, 2)}}},
        {"column 1 first", {{1, State(0, Asc, 1)}, {1, State(0, Desc, 1)}}},
        {"menu 6 twice after column 4",
         {{4, State(3, Asc, 4)}, {6, State(5, Asc, 6)}, {6, State(5, Desc, 6)}}},
        {"menu 7 twice after menu 6", {{6, State(5, Asc, 6)}, {7, State(6, Asc, 7)}, {7, State(6, Desc, 7)}}},
        {"column 2 descending, a level click, column 2",
         {{2, State(1, Asc, 2)},
          {2, State(1, Desc, 2)},
          {kSelecteer, State(1, Asc, 2)},
          {2, State(1, Desc, 2)},
          {2, State(1, Asc, 2)}}},
        {"a level click after an ascending sort",
         {{5, State(4, Asc, 5)}, {kSelecteer, State(4, Asc, 5)}, {5, State(4, Desc, 5)}}},
    };
    for (const Case& c : cases) {
        ListSortState state;
        state.Selecteer();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << c.name << ", step " << i + 1);
            const Step& step = c.steps[i];
            if (step.command == kSelecteer) {
                state.Selecteer();
            } else {
                state.SortOnColumn(step.command);
            }
            EXPECT_EQ(state, step.expected);
        }
    }
}

TEST(SortKeysCollation, NamesAndCodesPerColumn) {
    // Position 0 belongs to column 1, so columns 4 and 5 compare as names and the others as bytes.
    const Collation expected[] = {Collation::Bytes, Collation::Bytes, Collation::Bytes, Collation::Name,
                                  Collation::Name,  Collation::Bytes, Collation::Bytes};
    for (int32_t column = 1; column <= 7; ++column) {
        EXPECT_EQ(ColumnCollation(column), expected[column - 1]) << column;
    }
}

// The texts hold one byte per letter. A literal is broken off after a hexadecimal escape because
// the escape takes in any hexadecimal digits that follow: the c of cole would become part of \xE9.
TEST(SortKeysCollation, NamesInTheOrderADutchReaderExpects) {
    // Each pair: the first sorts before the second.
    const std::pair<std::string, std::string> pairs[] = {
        {"\xE9"
         "cole",
         "ezel"}, // école beside ecole, before ezel
        {"ecole", "\xE9"
                  "cole"}, // the plain letter first
        {"\xE9"
         "cole",
         "Ecole"},      // case before accent: small letters first
        {"eva", "Eva"}, // small letters first
        {"Eva", "evb"}, // case counts only after the letters
        {"nab", "na\xEF"
                "ef"}, // naïef among the i's
        {"na\xEF"
         "ef",
         "naiez"},
        {"Muller", "M\xFC"
                   "ller"}, // Müller beside Muller
        {"M\xFC"
         "ller",
         "Mullers"},
        {"Cura\xE7"
         "ao",
         "Curacau"}, // Curaçao beside Curacao
        {"Bo\xEB"
         "r",
         "Boes"}, // Boër as Boer
        {"aer", "\xE6"
                "r"}, // æ as ae
        {"\xE6"
         "r",
         "aes"},
        {"strasse", "stra\xDF"
                    "e"}, // ß as ss
        {"stra\xDF"
         "e",
         "strasses"},
        {"Bouw en infra", "Bouwkunde"},  // a blank before any letter
        {"(Vlaanderen)", "1e graads"},   // symbols before digits
        {"1e graads", "Aardrijkskunde"}, // digits before letters
        {"", " "},
        {"a", "a "}, // a shorter text first
        {"Zweeds", "\xDE"
                   "ora"}, // þ after z
    };
    // Letters are compared first over the whole text, then case, then accents. In \xE9cole before
    // Ecole the letters are equal and the small e decides before the accent is looked at. In
    // M\xFCller before Mullers the extra letter outweighs the accent.
    for (const auto& [first, second] : pairs) {
        SCOPED_TRACE(first + " < " + second);
        EXPECT_LT(NameKey(first), NameKey(second));
    }
}

TEST(SortKeysCollation, AccentsAndCaseOfOneLetter) {
    const std::vector<std::string> ordered = {"e", "\xE8", "\xE9", "\xEA", "\xEB", "E", "\xC8", "\xC9", "f"};
    // Starts in reverse order, so a sort that leaves the rows alone fails.
    std::vector<std::string> shuffled(ordered.rbegin(), ordered.rend());
    EXPECT_EQ(SortedTexts(shuffled, Collation::Name, Asc), ordered);
}

TEST(SortKeysCollation, OnlyEqualTextsHaveEqualKeys) {
    std::vector<std::string> keys;
    // Makes 512 keys: each byte by itself and each byte before an e. The single byte \xE6 and the
    // pair ae are both among them, so their keys must differ although the one sorts as the other.
    for (int a = 0; a < 256; ++a) {
        keys.push_back(NameKey(std::string(1, static_cast<char>(a))));
        keys.push_back(NameKey(std::string{static_cast<char>(a), 'e'}));
    }
    std::sort(keys.begin(), keys.end());
    // After the sort equal keys would be neighbours, so finding no equal pair proves that no key
    // occurs twice.
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(NameKey("Opleiding"), NameKey("Opleiding"));
}

TEST(SortKeysCollation, CodesCompareAsTheirDigitStrings) {
    // Compared from the left and not by value: 100001 comes before 2, and 1000 before 100001
    // because it is the beginning of it.
    const std::vector<std::string> codes = {"2", "10", "09", "100611", "100001", "1000"};
    EXPECT_EQ(SortedTexts(codes, Collation::Bytes, Asc),
              (std::vector<std::string>{"09", "10", "1000", "100001", "100611", "2"}));
}

TEST(SortKeysSortRows, EqualKeysKeepTheirOrderBothWays) {
    const std::vector<std::string> names = {"b", "a", "B", "b", "a", "c"};
    EXPECT_EQ(SortedRows(names, Collation::Name, Asc), (std::vector<int32_t>{1, 4, 0, 3, 2, 5}));
    // Descending is not the ascending list reversed: rows 0 and 3, both "b", keep their order, and
    // so do rows 1 and 4.
    EXPECT_EQ(SortedRows(names, Collation::Name, Desc), (std::vector<int32_t>{5, 2, 0, 3, 1, 4}));
}

TEST(SortKeysSortRows, SortsTheGivenRowsOnly) {
    const std::vector<std::string> codes = {"30", "10", "20", "40"};
    const ColumnRanks ranks(codes, Collation::Bytes);
    // The codes 10, 20, 30 and 40 rank 0 to 3, so these rows carry the ranks 3, 1, 1 and 2. A row
    // number points into the texts that the ranks were made from.
    std::vector<int32_t> rows = {3, 2, 2, 0}; // a row listed twice, row 1 not listed
    SortRows(rows, ranks, Asc);
    EXPECT_EQ(rows, (std::vector<int32_t>{2, 2, 0, 3}));
}

TEST(SortKeysSortRows, KeysEndingAtAndAroundSixteenBytes) {
    const std::string sixteen = "abcdefghijklmnop";
    // Adding '\0' makes a text one byte longer, and it must come after the shorter one; filling up
    // short keys with zero bytes without minding the length would make them equal. The later texts
    // differ first at byte 17 or byte 32, or only in length, 32 bytes against 33.
    const std::vector<std::string> ordered = {
        sixteen.substr(0, 15),
        sixteen.substr(0, 15) + '\0',
        sixteen,
        sixteen + '\0',
        sixteen + sixteen,
        sixteen + sixteen + 'a',
        sixteen + sixteen.substr(0, 15) + 'q',
        sixteen + 'q',
    };
    const std::vector<std::string> shuffled = {ordered[5], ordered[2], ordered[7], ordered[0],
                                               ordered[4], ordered[1], ordered[6], ordered[3]};
    EXPECT_EQ(SortedTexts(shuffled, Collation::Bytes, Asc), ordered);
    // The texts are all different, so there are no ties and descending is the exact reverse here.
    EXPECT_EQ(SortedTexts(shuffled, Collation::Bytes, Desc),
              std::vector<std::string>(ordered.rbegin(), ordered.rend()));
}

TEST(SortKeysSortRows, AgreesWithAPlainStableSortOfTheKeys) {
    // Names with long common beginnings, accents, case and many duplicates.
    const std::string pieces[] = {
        "Opleiding ", "opleiding ", "Lerarenopleiding ", "\xE9", "e", "E", "z", " ", ""};
    std::mt19937 random(7);
    std::vector<std::string> names(3000);
    for (std::string& name : names) {
        for (int i = 0, count = 1 + random() % 5; i < count; ++i) {
            name += pieces[random() % std::size(pieces)];
        }
    }
    for (const SortOrder order : {Asc, Desc}) {
        std::vector<int32_t> expected(names.size());
        std::iota(expected.begin(), expected.end(), 0);
        // Descending swaps the operands instead of negating the result. Equal names then still
        // compare as not less, which stable_sort requires and which keeps them in row order.
        std::stable_sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) {
            return order == Asc ? NameKey(names[a]) < NameKey(names[b])
                                : NameKey(names[b]) < NameKey(names[a]);
        });
        EXPECT_EQ(SortedRows(names, Collation::Name, order), expected);
    }
    const ColumnRanks ranks(names, Collation::Name);
    // Takes each pair of the first 400 rows, 160000 in all. Equal ranks must mean equal texts, and
    // a lower rank a lower key.
    for (std::size_t a = 0; a < 400; ++a) {
        for (std::size_t b = 0; b < 400; ++b) {
            ASSERT_EQ(ranks.Rank(a) < ranks.Rank(b), NameKey(names[a]) < NameKey(names[b])) << a << ' ' << b;
            ASSERT_EQ(ranks.Rank(a) == ranks.Rank(b), names[a] == names[b]) << a << ' ' << b;
        }
    }
}

TEST(SortKeysSortRows, TheFirstRowsAreThoseOfTheWholeSort) {
    const std::vector<std::string> names = {"b", "a", "B", "b", "a", "c", "a", "b"};
    const ColumnRanks ranks(names, Collation::Name);
    const std::vector<int32_t> rows = {7, 6, 5, 4, 3, 2, 1, 0, 4};
    for (SortOrder order : {Asc, Desc}) {
        std::vector<int32_t> all = rows;
        SortRows(all, ranks, order);
        for (size_t n : {size_t{0}, size_t{1}, size_t{3}, size_t{5}, rows.size(), rows.size() + 4})
            EXPECT_EQ(FirstSortedRows(rows, ranks, order, n),
                      std::vector<int32_t>(
                          all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))))
                << "n " << n << (order == Asc ? " ascending" : " descending");
    }
}
