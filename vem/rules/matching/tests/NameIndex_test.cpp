#include "rules/matching/NameIndex.h"

#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/matching/TextWords.h"
#include "rules/matching/WordTable.h"
#include "rules/paths/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Matching::NameIndex;

// Everything the index holds, in plain containers, to compare two indexes whole.
struct Plain {
    std::vector<std::string> words, shown;
    // Name i owns nameWords from nameBegin[i] up to but not including nameBegin[i + 1], and word w
    // owns postings in the same way through postingBegin. Both begin arrays therefore hold one
    // element more than there are names or words.
    std::vector<uint32_t> frequency, nameBegin, nameWords, postingBegin, postings;
    // For each name, the position of its education number among the distinct ones, which are
    // counted in order of first appearance; numbers is how many there are.
    std::vector<int32_t> numberOf;
    int32_t numbers;
    std::vector<uint8_t> isMain;
    std::vector<std::string> levelCodes;
    std::vector<uint16_t> levelOf;
    bool operator==(const Plain&) const = default;
};

// Copying through iterators lets containers of different types be compared as plain vectors.
template <class V> std::vector<typename V::value_type> Plainly(const V& v) {
    return {v.begin(), v.end()};
}

Plain PlainOf(const NameIndex& n) {
    // The initializers follow Plain's member order. The first two stay empty here because the loop
    // below fills them word by word.
    Plain p{{},
            {},
            n.frequency,
            Plainly(n.nameBegin),
            Plainly(n.nameWords),
            n.postingBegin,
            Plainly(n.postings),
            Plainly(n.numberOf),
            n.numbers,
            Plainly(n.isMain),
            n.levelCodes,
            Plainly(n.levelOf)};
    for (size_t w = 0; w < n.vocabulary.size(); ++w) {
        // emplace_back builds an owning string, so the result stays valid after the temporary
        // index it was taken from is gone.
        p.words.emplace_back(n.vocabulary[w]);
        p.shown.emplace_back(n.shown[w]);
    }
    return p;
}

// A name counts as main when it equals its hoofdnaam apart from outer spaces, as " Zorg  " does
// with "Zorg".
struct Entry {
    const char* code;
    const char* nummer;
    const char* naam;
    const char* hoofdnaam;
};

vemkern::CSynoniemList ListOf(const std::vector<Entry>& entries) {
    vemkern::CSynoniemList lijst;
    int32_t k = 0;
    for (const Entry& e : entries) {
        ++k;
        // The sixth argument joins the number and "01", so "100010" gives "10001001". The last is
        // a running number that starts at 1, not 0.
        lijst.Add(e.code, e.nummer, "01", e.naam, e.hoofdnaam, std::string(e.nummer) + "01", "", k);
    }
    return lijst;
}

// Words met again, in another spelling, twice in one name; an education number that comes
// back after another; levels of one and of two characters.
const std::vector<Entry> kEntries = {
    {"334621", "100010", "Zorg en welzijn", "Zorg en welzijn"},
    {"334621", "100010", " Zorg  ", "Zorg"},
    {"424611", "100012", "Caf\xE9 en CAFE, zorg zorg", "Caf\xE9"},
    {"4", "100010", "Welzijn", "Zorg en welzijn"},
    {"5", "100013", "", ""},
    {"424611", "100012", "Rock'n'roll caf\xE9", "Rock'n'roll caf\xE9"},
};

// Name 2, "Caf\xE9 en CAFE, zorg zorg", yields words 3, 1, 0: the second spelling of cafe and the
// second zorg add nothing. It fills nameWords 4 to 6, as nameBegin goes from 4 to 7. The empty
// name 4 leaves two equal begins, 8 and 8. Word 0, zorg, is in names 0, 1 and 2, so its frequency
// is 3 and its postings end at 3. Code "334621" gives level "33", while "4" stays one character.
TEST(NameIndex, WordsNumbersAndLevelsInTheOrderTheNamesFirstHoldThem) {
    const vemkern::CSynoniemList lijst = ListOf(kEntries);
    const Plain p = PlainOf(Matching::IndexNames(lijst, 1));
    EXPECT_EQ(p.words, (std::vector<std::string>{"zorg", "en", "welzijn", "cafe", "rocknroll"}));
    EXPECT_EQ(p.shown, (std::vector<std::string>{"zorg", "en", "welzijn", "caf\xE9", "rocknroll"}));
    EXPECT_EQ(p.frequency, (std::vector<uint32_t>{3, 2, 2, 2, 1}));
    EXPECT_EQ(p.nameBegin, (std::vector<uint32_t>{0, 3, 4, 7, 8, 8, 10}));
    EXPECT_EQ(p.nameWords, (std::vector<uint32_t>{0, 1, 2, 0, 3, 1, 0, 2, 4, 3}));
    EXPECT_EQ(p.postingBegin, (std::vector<uint32_t>{0, 3, 5, 7, 9, 10}));
    EXPECT_EQ(p.postings, (std::vector<uint32_t>{0, 1, 2, 0, 2, 0, 3, 2, 5, 5}));
    EXPECT_EQ(p.numberOf, (std::vector<int32_t>{0, 0, 1, 0, 2, 1}));
    EXPECT_EQ(p.numbers, 3);
    EXPECT_EQ(p.isMain, (std::vector<uint8_t>{1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(p.levelCodes, (std::vector<std::string>{"33", "42", "4", "5"}));
    EXPECT_EQ(p.levelOf, (std::vector<uint16_t>{0, 0, 1, 2, 3, 1}));
}

// However the names are split into pieces, the pieces join into the same index: each
// boundary of the small list, and pieces of every size over the sample.
TEST(NameIndex, TheSameForAnyNumberOfPieces) {
    const vemkern::CSynoniemList klein = ListOf(kEntries);
    const Plain heel = PlainOf(Matching::IndexNames(klein, 1));
    // The loop runs to 7 pieces for 6 names, so it also covers having more pieces than names.
    for (size_t stukken = 2; stukken <= kEntries.size() + 1; ++stukken)
        EXPECT_EQ(PlainOf(Matching::IndexNames(klein, stukken)), heel) << stukken << " pieces";

    SetProgramFolder(VEM_SAMPLE_DIR);
    const CReadIniFile ini;
    const Classification c = LoadClassification(ini);
    // The folder is put back before the assertion, because a failing ASSERT leaves the test at
    // once and would otherwise leave the sample folder set for later tests.
    SetProgramFolder({});
    ASSERT_FALSE(c.loadError);
    const Plain sample = PlainOf(Matching::IndexNames(c.moSynoniemList, 1));
    ASSERT_GT(sample.words.size(), 100u);
    // A piece count of 0 is accepted too and must give the same index as 1.
    for (const size_t stukken : {0, 3, 64, 997})
        EXPECT_EQ(PlainOf(Matching::IndexNames(c.moSynoniemList, stukken)), sample) << stukken << " pieces";
}

// Even without names or words, both begin arrays keep their single leading 0.
TEST(NameIndex, AnEmptyList) {
    const Plain p = PlainOf(Matching::IndexNames(vemkern::CSynoniemList(), 0));
    EXPECT_TRUE(p.words.empty());
    EXPECT_EQ(p.nameBegin, std::vector<uint32_t>{0});
    EXPECT_EQ(p.postingBegin, std::vector<uint32_t>{0});
    EXPECT_EQ(p.numbers, 0);
}

// Grown as words come, or given room for them all beforehand, alike.
TEST(WordTable, NumbersEachWordOnceInTheOrderAdded) {
    // The empty string is a word like any other and gets number 0. The next ones have lengths
    // around eight characters and share long beginnings, so a comparison that stops early would
    // confuse them.
    std::vector<std::string> woorden = {"", "a", "ab", "abcdefgh", "abcdefghi", "abcdefgi", "zorg", "zorgen"};
    for (int i = 0; i < 5000; ++i) // enough to grow the table many times
        woorden.push_back(std::to_string(100000 + i));
    for (const bool ruimte : {false, true}) {
        SCOPED_TRACE(ruimte ? "room beforehand" : "grown");
        Matching::WordTable tabel;
        if (ruimte)
            tabel.Reserve(woorden.size());
        // Add returns the word's number and whether it was new, so the first round expects true
        // and the second the same number with false.
        for (size_t i = 0; i < woorden.size(); ++i)
            EXPECT_EQ(tabel.Add(woorden[i]), std::make_pair(static_cast<uint32_t>(i), true)) << woorden[i];
        for (size_t i = 0; i < woorden.size(); ++i) {
            EXPECT_EQ(tabel.Add(woorden[i]), std::make_pair(static_cast<uint32_t>(i), false)) << woorden[i];
            EXPECT_EQ(tabel.Find(woorden[i]), static_cast<uint32_t>(i)) << woorden[i];
            EXPECT_EQ(tabel[i], woorden[i]);
        }
        EXPECT_EQ(tabel.size(), woorden.size());
        // These are near misses: beginnings or extensions of stored words, and a number just below
        // the first one added.
        for (const char* nergens : {"abcdefg", "abcdefghij", "zor", "099999", "b"})
            EXPECT_EQ(tabel.Find(nergens), std::nullopt) << nergens;
    }
    EXPECT_EQ(Matching::WordTable().Find("zorg"), std::nullopt);
}

// The place counts bytes of the original text, including apostrophes inside a word but not those
// around it: rock'n'roll begins at 9 with length 11, though its lowered form has 9 characters.
// Folding may lengthen a word, as one byte \x8C becomes "oe", so length must not be taken from the
// folded form.
TEST(MatcherWords, EachWordWithItsPlaceInTheText) {
    struct Case {
        const char* tekst;
        std::vector<Matching::TextWord> woorden;
    } cases[] = {
        {"d'\xC9"
         "clat, rock'n'roll",
         {{"d\xE9"
           "clat",
           "declat", 0, 7},
          {"rocknroll", "rocknroll", 9, 11}}},
        {"'t Gooi' ''x", {{"t", "t", 1, 1}, {"gooi", "gooi", 3, 4}, {"x", "x", 11, 1}}},
        {"\x8C"
         "UVRE-\xDF",
         {{"\x9C"
           "uvre",
           "oeuvre", 0, 5},
          {"\xDF", "ss", 6, 1}}},
        {"mbo4\xB4", {{"mbo4", "mbo4", 0, 4}}},
    };
    for (const Case& t : cases) {
        const std::vector<Matching::TextWord> woorden = Matching::SplitWords(t.tekst);
        // This has to stop the test on a mismatch, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(woorden.size(), t.woorden.size()) << t.tekst;
        for (size_t i = 0; i < woorden.size(); ++i) {
            EXPECT_EQ(woorden[i].lowered, t.woorden[i].lowered) << t.tekst << " " << i;
            EXPECT_EQ(woorden[i].folded, t.woorden[i].folded) << t.tekst << " " << i;
            EXPECT_EQ(woorden[i].begin, t.woorden[i].begin) << t.tekst << " " << i;
            EXPECT_EQ(woorden[i].length, t.woorden[i].length) << t.tekst << " " << i;
        }
    }
}

} // namespace
