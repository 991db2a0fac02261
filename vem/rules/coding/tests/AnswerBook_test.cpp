#include "rules/coding/AnswerBook.h"

#include "rules/classification/tests/FixtureClassification.h"
#include "rules/conversion/ConversionTables.h"

#include <vemkern/VemError.h>

#include <gtest/gtest.h>

namespace {

using Coding::AnswerBook;
using Coding::BookEntry;
using Coding::LineStatus;

// The file is sorted by answer and number whatever the order of adding, one line per
// answer and number, answers as the engine reads them; it reads back as it was.
TEST(AnswerBook, WrittenSortedAndReadBack) {
    AnswerBook book;
    book.Add("Verpleegkunde, HBO", "100002", "321111", "2027-01-04");
    book.Add("Bouwkunde", "100002", "321111", "2027-01-04");
    book.Add("verpleegkunde  HBO.", "100002", "321111", "2027-01-05");
    book.Add("bouwkunde", "100001", "310711", "2027-01-03");
    book.Add("Caf\xE9 kok", "100006", "311211", "2027-01-05");
    book.Add(" ... ", "100006", "311211", "2027-01-05"); // no words: no entry
    const std::string text = Coding::BookText(book);
    EXPECT_EQ(text, "antwoord\topleidingsnummer\tVEM-code\taantal\tgewijzigd\n"
                    "bouwkunde\t100001\t310711\t1\t2027-01-03\n"
                    "bouwkunde\t100002\t321111\t1\t2027-01-04\n"
                    "cafe kok\t100006\t311211\t1\t2027-01-05\n"
                    "verpleegkunde hbo\t100002\t321111\t2\t2027-01-05\n");
    EXPECT_EQ(Coding::ParseBook(text).Entries(), book.Entries());
    EXPECT_EQ(Coding::ParseBook("\xEF\xBB\xBF" + text).Entries(), book.Entries()) << "a mark in front";
}

// A file that is no book is refused with the reason and the line.
TEST(AnswerBook, WhatIsNoBookIsRefused) {
    const std::string kop = "antwoord\topleidingsnummer\tVEM-code\taantal\tgewijzigd\n";
    const std::pair<std::string, std::string> cases[] = {
        {"regel;antwoord;VEM-code\n", "het is geen antwoordenboek: de eerste regel is niet"},
        {"", "het is geen antwoordenboek: de eerste regel is niet"},
        {"%PDF-1.4", "het is geen antwoordenboek: het is een pdf-bestand"},
        {kop + "kok\t100006\t311211\t1\n", "regel 2 heeft 4 kolommen in plaats van 5"},
        {kop + "kok\t100006\t311211\tveel\t2027-01-05\n",
         "regel 2: het aantal \"veel\" is geen positief geheel getal"},
        {kop + "\nkok\t100006\t311211\t0\t2027-01-05\n",
         "regel 3: het aantal \"0\" is geen positief geheel getal"},
        {kop + "...\t100006\t311211\t1\t2027-01-05\n",
         "regel 2 heeft geen antwoord of geen opleidingsnummer"},
        {kop + "kok\t100\x7F"
               "006\t311211\t1\t2027-01-05\n",
         "regel 2 bevat stuurtekens buiten het antwoord"},
    };
    for (const auto& [bytes, reason] : cases) {
        try {
            Coding::ParseBook(bytes);
            ADD_FAILURE() << "read as a book: " << bytes;
        } catch (const vemkern::VemError& e) {
            EXPECT_EQ(e.Number(), vemkern::kErrInvalidArgument);
            EXPECT_TRUE(e.Description().starts_with(reason)) << e.Description();
        }
    }
}

class AnswerBookLookup : public ::testing::Test {
protected:
    FixtureClassification fixture;
    Classification c = fixture.Load();
};

// A hit is the education at 100, automatisch; two numbers for one answer are both shown,
// to be checked; a number the classification lacks is no hit and is reported.
TEST_F(AnswerBookLookup, AHitAConflictAndARemovedEducation) {
    AnswerBook book;
    book.Add("de machinist", "100006", "311211", "2027-01-05");
    book.Add("bouw", "100002", "321111", "2027-01-05");
    book.Add("Bouw!", "100005", "511111", "2027-01-05");
    book.Add("kok", "100009", "333381", "2027-01-05");
    const Coding::BookLookup lookup(book, c);
    const auto machinist = lookup.Find("De  Machinist");
    ASSERT_TRUE(machinist);
    EXPECT_EQ(machinist->status, LineStatus::Automatisch);
    ASSERT_EQ(machinist->candidates.size(), 1u);
    EXPECT_EQ(machinist->candidates[0].education, 5);
    EXPECT_EQ(machinist->candidates[0].score, 100);
    const auto bouw = lookup.Find("bouw");
    ASSERT_TRUE(bouw);
    EXPECT_EQ(bouw->status, LineStatus::Controleren);
    ASSERT_EQ(bouw->candidates.size(), 2u);
    EXPECT_EQ(bouw->candidates[0].education, 1);
    EXPECT_EQ(bouw->candidates[1].education, 4);
    EXPECT_FALSE(lookup.Find("kok")) << "its number is gone";
    EXPECT_FALSE(lookup.Find("wegenbouw"));

    Conversion::Tables changes;
    changes.SetTable(Conversion::TableKind::Wijzigingen,
                     Conversion::ParseTable(Conversion::TableKind::Wijzigingen,
                                            "Oud;Nieuw;Toelichting\r\n3381;3811;x\r\n"));
    const std::vector<Coding::StaleEntry> stale = Coding::StaleEntries(book, c, &changes);
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(Coding::StaleText(stale), "antwoord \"kok\": opleidingsnummer 100009 bestaat niet meer "
                                        "(veldcode 3381 is nu 3811)\n");
    EXPECT_EQ(Coding::StaleEntries(book, c, nullptr)[0].newCode, "");
    EXPECT_EQ(Coding::StaleSummary(stale),
              ", 1 met een opleidingsnummer dat niet meer bestaat; 1 daarvan heeft "
              "volgens de wijzigingentabel een nieuwe code (3381 is nu 3811)");
    EXPECT_EQ(Coding::StaleSummary(Coding::StaleEntries(book, c, nullptr)),
              ", 1 met een opleidingsnummer dat niet meer bestaat");
    EXPECT_EQ(Coding::StaleSummary({}), "");
    EXPECT_EQ(Coding::ConflictsText(Coding::Conflicts(book)),
              "1 antwoord met meer dan \xE9\xE9n opleidingsnummer:\n  \"bouw\": 100002, 100005\n");
}

// Merging adds up the counts and keeps the later day; answers the books decide apart are
// listed as conflicts. Learning takes a person's choice, and a confirmed automatic line
// only when asked.
TEST_F(AnswerBookLookup, MergedAndLearned) {
    AnswerBook a, b;
    a.Add("kok", "100006", "311211", "2027-01-02", 3);
    a.Add("bouw", "100002", "321111", "2027-01-02");
    b.Add("kok", "100006", "311211", "2027-01-04", 2);
    b.Add("bouw", "100005", "511111", "2027-01-01");
    const AnswerBook merged = Coding::Merge(a, b);
    EXPECT_EQ(merged.Entries(), (std::vector<BookEntry>{{"bouw", "100002", "321111", 1, "2027-01-02"},
                                                        {"bouw", "100005", "511111", 1, "2027-01-01"},
                                                        {"kok", "100006", "311211", 5, "2027-01-04"}}));
    ASSERT_EQ(Coding::Conflicts(merged).size(), 1u);
    EXPECT_EQ(Coding::Conflicts(merged)[0].numbers, (std::vector<std::string>{"100002", "100005"}));

    AnswerBook learned;
    Coding::CodedLine gekozen{1, "Machinist!", LineStatus::Gekozen, 5, 40};
    Coding::CodedLine automatisch{2, "Bouwkunde", LineStatus::Automatisch, 1, 100};
    Coding::CodedLine controleren{3, "Wegenbouw", LineStatus::Controleren, 2, 70};
    Coding::CodedLine geen{4, "iets", LineStatus::Geen, -1, 0};
    EXPECT_TRUE(Coding::Learn(learned, gekozen, c, "2027-01-05", false));
    EXPECT_FALSE(Coding::Learn(learned, automatisch, c, "2027-01-05", false));
    EXPECT_TRUE(Coding::Learn(learned, automatisch, c, "2027-01-05", true));
    EXPECT_FALSE(Coding::Learn(learned, controleren, c, "2027-01-05", true));
    EXPECT_FALSE(Coding::Learn(learned, geen, c, "2027-01-05", true));
    EXPECT_EQ(learned.Entries(),
              (std::vector<BookEntry>{{"bouwkunde", "100002", "321111", 1, "2027-01-05"},
                                      {"machinist", "100006", "311211", 1, "2027-01-05"}}));
}

// The coding window's use of the book: a hit codes the line, a person's decision stays;
// saving again takes nothing twice, a changed choice is taken anew.
TEST_F(AnswerBookLookup, TheWindowCodesFromItAndAddsOnEachSaveOnlyWhatIsNew) {
    AnswerBook book;
    book.Add("machinist", "100006", "311211", "2027-01-05");
    book.Add("bouw", "100002", "321111", "2027-01-05");
    book.Add("bouw", "100005", "511111", "2027-01-05");
    const Coding::BookLookup lookup(book, c);
    std::vector<Coding::CodedLine> lines =
        Coding::LinesOf({{1, "Machinist"}, {2, "bouw"}, {3, "wegen"}, {4, "machinist"}});
    Coding::Choose(lines[3], {2, 70, {}});
    const bool applied[] = {Coding::ApplyBookHit(lines[0], lookup), Coding::ApplyBookHit(lines[1], lookup),
                            Coding::ApplyBookHit(lines[2], lookup), Coding::ApplyBookHit(lines[3], lookup)};
    EXPECT_EQ(std::vector<bool>(std::begin(applied), std::end(applied)),
              (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(lines[0].status, LineStatus::Automatisch);
    EXPECT_EQ(lines[0].opleiding, 5);
    EXPECT_EQ(lines[0].score, 100);
    EXPECT_EQ(lines[1].status, LineStatus::Controleren);
    EXPECT_EQ(lines[3].opleiding, 2) << "a person's choice stays";
    Coding::Redecide(lines[0], 90);
    Coding::Redecide(lines[1], 50);
    EXPECT_EQ(lines[0].status, LineStatus::Automatisch);
    EXPECT_EQ(lines[1].status, LineStatus::Controleren) << "two numbers stay to be checked at any threshold";

    AnswerBook learned;
    std::vector<int32_t> taken;
    const std::vector<uint8_t> confirmed = {1, 0, 0, 0};
    EXPECT_EQ(Coding::LearnNew(learned, lines, confirmed, taken, c, "2027-01-05"), 2u);
    EXPECT_EQ(Coding::LearnNew(learned, lines, confirmed, taken, c, "2027-01-05"), 0u) << "saved again";
    Coding::Choose(lines[3], {5, 90, {}});
    EXPECT_EQ(Coding::LearnNew(learned, lines, confirmed, taken, c, "2027-01-06"), 1u) << "a changed choice";
    EXPECT_EQ(learned.Entries(),
              (std::vector<BookEntry>{{"machinist", "100003", "411112", 1, "2027-01-05"},
                                      {"machinist", "100006", "311211", 2, "2027-01-06"}}));
}

// The candidate list of a line the book knows: both numbers of a conflict in front, the
// engine's copy of a book education not twice, the list no longer than asked; an answer
// the book does not know keeps the engine's list.
TEST_F(AnswerBookLookup, TheBookCandidatesComeFirst) {
    AnswerBook book;
    book.Add("bouw", "100002", "321111", "2027-01-05");
    book.Add("bouw", "100005", "511111", "2027-01-05");
    const Coding::BookLookup lookup(book, c);
    const auto educations = [](const std::vector<Matching::Candidate>& list) {
        std::vector<int32_t> out;
        for (const Matching::Candidate& candidate : list)
            out.push_back(candidate.education);
        return out;
    };
    const std::vector<Matching::Candidate> engine = {{7, 90, {}}, {4, 80, {}}, {2, 60, {}}};
    struct Case {
        std::string_view answer;
        size_t max;
        size_t fromBook;
        std::vector<int32_t> shown;
    } const cases[] = {
        {"Bouw", 10, 2, {1, 4, 7, 2}},
        {"bouw", 3, 2, {1, 4, 7}},
        {"bouw", 1, 1, {1}},
        {"wegen", 10, 0, {7, 4, 2}},
    };
    for (const Case& t : cases) {
        std::vector<Matching::Candidate> list = engine;
        EXPECT_EQ(Coding::PutBookFirst(list, lookup, t.answer, t.max), t.fromBook)
            << t.answer << " " << t.max;
        EXPECT_EQ(educations(list), t.shown) << t.answer << " " << t.max;
        for (size_t i = 0; i < t.fromBook; ++i)
            EXPECT_EQ(list[i].score, 100);
    }
}

} // namespace
