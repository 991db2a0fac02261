#include "rules/matching/Matcher.h"

#include "io/matching/AbbreviationsDocument.h"
#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/matching/DutchWords.h"
#include "rules/matching/TypoIndex.h"
#include "rules/matching/tests/Educations.h"
#include "rules/paths/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using Matching::How;

using matchingtest::Name;

// Educations chosen so that each matching rule decides between some of them.
const Name kNames[] = {
    {"334621", "100010", "Vakopleiding Kraamverzorgende", nullptr},
    {"334621", "100010", "Mbo 4 kraamverzorgende", "Vakopleiding Kraamverzorgende"},
    {"324621", "100011", "Basisberoepsopleiding Kraamverzorgende", nullptr},
    {"424611", "100012", "Hbo-bachelor Verpleegkunde", nullptr},
    {"424611", "100012", "Bachelor Verpleegkunde (deeltijd)", "Hbo-bachelor Verpleegkunde"},
    {"524611", "100013", "Wo-master Gezondheidswetenschappen", nullptr},
    {"204311", "100014", "Vmbo basisberoepsgerichte leerweg helpende zorg", nullptr},
    {"314311", "100015", "Mbo 1 helpende zorg", nullptr},
    {"424711", "100016", "Hbo fysiotherapie, richting sport", nullptr},
    {"514111", "100017", "Bachelor of Science natuurkunde", nullptr},
    {"414111", "100018", "Associate degree glastuinbouw", nullptr},
    {"424111", "100019", "Leraar Nederlands als tweede taal", nullptr},
    {"424112", "100021", "Hbo pati\xEBntenzorg (Vlaanderen: Belgi\xEB)", nullptr},
    {"424113", "100022", "Opleiding leraren basisonderwijs", nullptr},
    {"704111", "100023", "Cursus bloemschikken", nullptr},
    {"704112", "100024", "Bloemschikken voor beginners", nullptr},
    {"704112", "100024", "Cursus bloemschikken", "Bloemschikken voor beginners"},
    {"334622", "100025", "Assistent kassen en glas", nullptr},
};

const std::vector<std::string> kLevels = {
    "2 Vmbo, mavo en lbo",
    "3 Middelbaar beroepsonderwijs",
    "31 Mbo niveau 1, entreeopleiding",
    "32 Mbo niveau 2, basisberoepsopleiding",
    "33 Mbo niveau 3 en 4, vak- en middenkaderopleiding",
    "4 Hoger beroepsonderwijs",
    "41 Hbo associate degree",
    "42 Hbo bachelor",
    "5 Wetenschappelijk onderwijs",
    "51 Wo bachelor",
    "52 Wo master",
    "7 Cursussen en contractonderwijs",
};

Classification MakeClassification() {
    return matchingtest::ClassificationOf(kNames, kLevels);
}

class MatcherTest : public ::testing::Test {
protected:
    MatcherTest()
        : index(c, "Afkortingen\r\n\r\nvpk      verpleegkunde\r\n") {}

    // A candidate counts educations from 0, the list from 1.
    std::string Number(const Matching::Candidate& kandidaat) const {
        return c.moSynoniemList.Opleidingsnummer(kandidaat.education + 1);
    }
    std::vector<std::string> Numbers(const std::string& tekst, size_t max = 10) const {
        std::vector<std::string> nummers;
        for (const Matching::Candidate& kandidaat : index.Rank(tekst, {max}))
            nummers.push_back(Number(kandidaat));
        return nummers;
    }

    // Must stay above index: members are made in the order they are declared, and index is built
    // from c.
    Classification c = MakeClassification();
    Matching::MatchIndex index;
};

struct RuleCase {
    const char* rule;
    const char* typed;
    const char* first; // the education number expected first
    const char* word;  // a typed word (folded) ...
    How how;           // ... and how it matched the first's name
};

TEST_F(MatcherTest, EachRuleFindsTheMeantEducationFirst) {
    const RuleCase cases[] = {
        {"exact", "Vakopleiding Kraamverzorgende", "100010", "kraamverzorgende", How::Exact},
        {"letter case", "VAKOPLEIDING kraamVERZORGENDE", "100010", "vakopleiding", How::Exact},
        {"typo, long word: two edits", "hbo fysioteraphie", "100016", "fysioteraphie", How::Typo},
        {"typo, swapped letters", "hbo fysiotehrapie", "100016", "fysiotehrapie", How::Typo},
        {"typo, word of 5 letters", "cursus blomschikken", "100023", "blomschikken", How::Typo},
        {"prefix", "fysio sport", "100016", "fysio", How::Prefix},
        {"plural for singular", "leraar basisonderwijs", "100022", "leraar", How::Plural},
        {"singular for plural", "assistent kas glas", "100025", "kas", How::Plural},
        {"plural of a level word", "masters gezondheidswetenschappen", "100013", "masters", How::Plural},
        {"accents left out", "hbo patientenzorg", "100021", "patientenzorg", How::WithoutAccents},
        {"punctuation", "fysiotherapie,richting(sport)", "100016", "sport", How::Exact},
        {"hyphen typed as space", "hbo bachelor verpleegkunde", "100012", "bachelor", How::Exact},
        {"slash", "hbo/bachelor verpleegkunde", "100012", "hbo", How::Exact},
        {"level digit", "mbo 2 kraamverzorgende", "100011", "2", How::Level},
        {"level word only as a whole word", "mbo helpende zorg", "100015", "mbo", How::Exact},
        {"vmbo leerweg abbreviation", "Vmbo bb helpende zorg", "100014", "bb", How::Abbreviation},
        {"abbreviation typed", "BSc natuurkunde", "100017", "bsc", How::Abbreviation},
        {"abbreviation in a name, words typed", "nt2 leraar", "100019", "nt2", How::Abbreviation},
        {"filler words", "diploma opleiding vakopleiding kraamverzorgende", "100010", "vakopleiding",
         How::Exact},
        {"a word found nowhere", "vakopleiding kraamverzorgende xqzv", "100010", "kraamverzorgende",
         How::Exact},
        {"UTF-8", "Hbo pati\xC3\xABntenzorg", "100021", "patientenzorg", How::Exact},
    };
    for (const RuleCase& t : cases) {
        SCOPED_TRACE(std::string(t.rule) + ": " + t.typed);
        const std::vector<Matching::Candidate> ranked = index.Rank(t.typed);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(Number(ranked[0]), t.first);
        const std::vector<std::string> woorden = Matching::Words(t.typed);
        const auto typed = std::find(woorden.begin(), woorden.end(), t.word) - woorden.begin();
        ASSERT_LT(static_cast<size_t>(typed), woorden.size());
        const auto& m = ranked[0].matches;
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const Matching::WordMatch& w) {
            return w.typed == typed && w.how == t.how;
        }));
    }
}

// "kraamverzorgend" is a letter short of the name's last word, so it matches as a prefix.
TEST_F(MatcherTest, TheMatchesNameTheWordsOfTheName) {
    const std::vector<Matching::Candidate> ranked = index.Rank("mbo 4 kraamverzorgend");
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(c.moSynoniemList.Naam(ranked[0].education + 1), "Mbo 4 kraamverzorgende");
    // The places are those in the name, and the length is that of the name's whole word: 16 for
    // "kraamverzorgende", though 15 letters were typed.
    const std::vector<Matching::WordMatch> verwacht = {
        {0, false, 0, 3, How::Exact}, {1, false, 4, 1, How::Exact}, {2, false, 6, 16, How::Prefix}};
    EXPECT_EQ(ranked[0].matches, verwacht);
}

// The same education must stay first while its score drops at each step: the exact name, its words
// turned round, a letter missing, and a word too many.
TEST_F(MatcherTest, ScoresFallAsTheAnswerStraysFromTheName) {
    const char* steeds[] = {"Vakopleiding Kraamverzorgende", "Kraamverzorgende Vakopleiding",
                            "Vakopleiding Kraamverzorgnde", "Vakopleiding Kraamverzorgende xqzv"};
    // One above the highest score, so that the first text passes with 100.
    int32_t vorige = 101;
    for (const char* tekst : steeds) {
        SCOPED_TRACE(tekst);
        const auto ranked = index.Rank(tekst);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(Number(ranked[0]), "100010");
        EXPECT_LT(ranked[0].score, vorige);
        vorige = ranked[0].score;
    }
    // The exact name gets the full 100, while the same words in another order must stay below it.
    EXPECT_EQ(index.Rank("Vakopleiding Kraamverzorgende")[0].score, 100);
    EXPECT_LE(index.Rank("Kraamverzorgende Vakopleiding")[0].score, 99);
}

TEST_F(MatcherTest, OneRowPerEducationNumberWithItsBestName) {
    // Three names hold this word, but two of them belong to 100010, so two rows are expected. A
    // max of 0 therefore does not mean no rows.
    const std::vector<Matching::Candidate> ranked = index.Rank("kraamverzorgende", {0});
    std::vector<std::string> nummers;
    for (const auto& k : ranked)
        nummers.push_back(Number(k));
    EXPECT_EQ(std::set<std::string>(nummers.begin(), nummers.end()).size(), nummers.size());
    EXPECT_EQ(nummers.size(), 2u);
    // Both names of 100012 hold the word; the row must show the main one.
    const auto verpleeg = index.Rank("verpleegkunde");
    ASSERT_FALSE(verpleeg.empty());
    EXPECT_EQ(c.moSynoniemList.Naam(verpleeg[0].education + 1), "Hbo-bachelor Verpleegkunde");
    // The count covers the educations found, not the rows given: one row is asked for, yet 2 are
    // counted.
    EXPECT_EQ(index.RankCounted("kraamverzorgende", {1}).count, 2);
}

TEST_F(MatcherTest, TiesGoToTheMainNameThenToTheListsOrder) {
    // Both educations carry "Cursus bloemschikken"; for 100023 it is the main name.
    EXPECT_EQ(Numbers("cursus bloemschikken"), (std::vector<std::string>{"100023", "100024"}));
    // Equal scores show that the order above comes from the tie rule and not from a better score.
    const auto ranked = index.Rank("cursus bloemschikken");
    EXPECT_EQ(ranked[0].score, ranked[1].score);
    // The name covered most wins a tie of scores: 100024's own name says more.
    EXPECT_EQ(Numbers("bloemschikken", 2), (std::vector<std::string>{"100023", "100024"}));
}

// Both educations hold "kraamverzorgende", so the level words decide. "mbo 4" stands in a name of
// 100010, while "mbo 2" stands in no name and can point to 100011 only through its level.
TEST_F(MatcherTest, LevelWordsFavourTheirLevel) {
    EXPECT_EQ(Numbers("kraamverzorgende mbo 4", 1), std::vector<std::string>{"100010"});
    EXPECT_EQ(Numbers("kraamverzorgende mbo 2", 1), std::vector<std::string>{"100011"});
    EXPECT_EQ(Numbers("basisberoepsopleiding kraamverzorgende", 1), std::vector<std::string>{"100011"});
    // "mbo" never matches inside "vmbo", nor "hbo" a prefix of another word.
    for (const auto& k : index.Rank("mbo", {0}))
        EXPECT_NE(Number(k), "100014");
}

// Compares the fixture's index with one made without a document: vpk is known to the first alone,
// BSc to both.
TEST_F(MatcherTest, TheClassificationsAbbreviationsCountBesideTheCommonOnes) {
    const auto ranked = index.Rank("hbo vpk");
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(Number(ranked[0]), "100012");
    // Match 1 belongs to "vpk", the second typed word; at throws, and so fails the test, if there
    // is no such match.
    EXPECT_EQ(ranked[0].matches.at(1).how, How::Abbreviation);
    // Without the document "vpk" stands for nothing, and at 3 letters it is too short to pass as a
    // typo.
    const Matching::MatchIndex zonder(c);
    EXPECT_TRUE(zonder.Rank("vpk").empty());
    EXPECT_EQ(zonder.Rank("BSc natuurkunde").at(0).education, index.Rank("BSc natuurkunde").at(0).education);
}

TEST_F(MatcherTest, NothingToMatch) {
    // The first three texts hold no word at all, the last holds one that resembles nothing in the
    // names; both kinds give an empty ranking, not an error.
    for (const char* tekst : {"", "   ", ".,;:!?()[]-/", "xqzv"}) {
        SCOPED_TRACE(tekst);
        EXPECT_TRUE(index.Rank(tekst).empty());
    }
}

// Fills the text up to 1 MiB with words like "woord29" that occur in no name. The two words that
// count stand in front, and the filler must not push their education from the first place.
TEST_F(MatcherTest, AVeryLongTextIsLookedUpByItsFirstWords) {
    std::string tekst = "vakopleiding kraamverzorgende";
    while (tekst.size() < (1u << 20))
        tekst += " woord" + std::to_string(tekst.size() % 97);
    const auto ranked = index.Rank(tekst);
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(Number(ranked[0]), "100010");
}

// A suggestion keeps what was typed around the replaced word: "Fysioterapie, sport" keeps its
// comma and its capital. There is none when each word is found already, or when nothing resembles
// the unknown word, as with "xqzv".
TEST_F(MatcherTest, SuggestionReplacesTheWordsFoundNowhere) {
    EXPECT_EQ(index.Suggestion("hbo fysioteraphie"), "hbo fysiotherapie");
    EXPECT_EQ(index.Suggestion("Fysioterapie, sport"), "Fysiotherapie, sport");
    EXPECT_EQ(index.Suggestion("hbo patientenzorg"), std::nullopt); // found without its accents
    EXPECT_EQ(index.Suggestion("Vakopleiding Kraamverzorgende"), std::nullopt);
    EXPECT_EQ(index.Suggestion("xqzv"), std::nullopt);
    // Two words are replaced at once, one cut short and one with a letter missing; the second
    // keeps the accent as a Windows-1252 byte.
    EXPECT_EQ(index.Suggestion("kraamverzorgend pati\xEBntenzrg"), "kraamverzorgende pati\xEBntenzorg");
}

TEST_F(MatcherTest, AdmitsLimitsTheEducations) {
    Matching::RankOptions opties;
    opties.admits = [&](int32_t k) {
        return c.moSynoniemList.Opleidingsnummer(k + 1) != "100010";
    };
    const auto ranked = index.Rank("vakopleiding kraamverzorgende", opties);
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(Number(ranked[0]), "100011");
}

// The first text is not valid UTF-8, as 0xC9 would need a byte from 0x80 to 0xBF after it, so its
// bytes count as Windows-1252 letters and fold to "een". The second is valid, and its two bytes
// 0xC3 0xAB make one letter. A text of separators alone gives no words.
TEST(MatcherWords, SplitAsBothSidesAreCompared) {
    EXPECT_EQ(Matching::Words("Hbo-bachelor/Master (deeltijd), baby's \xC9\xE9n"),
              (std::vector<std::string>{"hbo", "bachelor", "master", "deeltijd", "babys", "een"}));
    EXPECT_EQ(Matching::Words("Pati\xC3\xABntenzorg"), std::vector<std::string>{"patientenzorg"});
    EXPECT_EQ(Matching::Words(" - , "), std::vector<std::string>{});
}

TEST(MatcherWords, TyposAllowedByLength) {
    struct Case {
        const char* a;
        const char* b;
        int afstand;
    } cases[] = {{"kas", "kat", 1},      {"glas", "gals", 1},
                 {"leraar", "lerar", 1}, {"fysiotherapie", "fysoiterapie", 2},
                 {"sport", "sport", 0},  {"abc", "xyz", 3}};
    for (const Case& t : cases)
        EXPECT_EQ(Matching::EditDistance(t.a, t.b, 3), t.afstand) << t.a << " " << t.b;
    EXPECT_EQ(Matching::EditDistance("abcdef", "ghijkl", 2), 3);
    const int toegestaan[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2};
    for (size_t n = 0; n < std::size(toegestaan); ++n)
        EXPECT_EQ(Matching::AllowedEdits(n), toegestaan[n]) << n;
    const std::vector<std::string_view> woorden = {"kat", "glas", "fysiotherapie", "sport", "spoor"};
    const Matching::TypoIndex typos(woorden);
    EXPECT_EQ(typos.Near("kas", woorden), (std::vector<std::pair<uint32_t, int>>{}));
    EXPECT_EQ(typos.Near("gals", woorden), (std::vector<std::pair<uint32_t, int>>{{1, 1}}));
    EXPECT_EQ(typos.Near("fysoiterapie", woorden), (std::vector<std::pair<uint32_t, int>>{{2, 2}}));
    EXPECT_EQ(typos.Near("spotr", woorden), (std::vector<std::pair<uint32_t, int>>{{3, 1}, {4, 1}}));
}

TEST(MatcherWords, PluralAndSingularForms) {
    const std::pair<const char*, const char*> paren[] = {
        {"leraar", "leraren"},       {"kas", "kassen"},         {"opleiding", "opleidingen"},
        {"manager", "managers"},     {"studie", "studies"},     {"baby", "babys"},
        {"reis", "reizen"},          {"bacterie", "bacterien"}, {"master", "masters"},
        {"notariaat", "notariaten"},
    };
    for (const auto& [enkel, meer] : paren) {
        const auto vanEnkel = Matching::NumberForms(enkel);
        const auto vanMeer = Matching::NumberForms(meer);
        EXPECT_NE(std::find(vanEnkel.begin(), vanEnkel.end(), meer), vanEnkel.end()) << enkel;
        EXPECT_NE(std::find(vanMeer.begin(), vanMeer.end(), enkel), vanMeer.end()) << meer;
    }
}

// A tab parts abbreviation and words as well as a run of spaces does. The heading gives no entry,
// and neither does "mbo middelbaar" with its single space, so three remain, in the document's
// order and in lower case.
TEST(MatcherWords, AbbreviationsOfADocument) {
    const auto lijst = Matching::AbbreviationsOfDocument(
        "Afkortingen in de VEM\r\n\r\nAd       Associate degree\r\nNT2\tNederlands als tweede taal\r\n"
        "mbo middelbaar\r\nISCED    International Standard\r\n");
    // Stops the test on another size, since the lines below read places 0 to 2.
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0].abbreviation, "ad");
    EXPECT_EQ(lijst[0].words, (std::vector<std::string>{"associate", "degree"}));
    EXPECT_EQ(lijst[1].abbreviation, "nt2");
    EXPECT_EQ(lijst[2].abbreviation, "isced");
}

TEST(MatcherDecide, StatusAtAThreshold) {
    const auto met = [](const std::vector<int32_t>& scores) {
        std::vector<Matching::Candidate> c;
        for (int32_t s : scores)
            c.push_back({0, s, {}});
        return c;
    };
    struct Case {
        std::vector<int32_t> scores;
        int32_t drempel;
        Matching::Status status;
    } cases[] = {
        {{}, 0, Matching::Status::Geen},
        {{80}, 80, Matching::Status::Automatisch},
        {{79}, 80, Matching::Status::Controleren},
        {{90, 80}, 80, Matching::Status::Automatisch},
        {{90, 81}, 80, Matching::Status::Controleren},
        {{100, 100}, 0, Matching::Status::Controleren},
    };
    for (const Case& t : cases)
        EXPECT_EQ(Matching::Decide(met(t.scores), t.drempel), t.status)
            << t.scores.size() << " " << t.drempel;
    EXPECT_EQ(Matching::StatusText(Matching::Status::Automatisch), "automatisch");
    EXPECT_EQ(Matching::StatusText(Matching::Status::Controleren), "controleren");
    EXPECT_EQ(Matching::StatusText(Matching::Status::Geen), "geen");
}

// Answers made of random words of the sample's names, some with a typo or a word found
// nowhere: the index ranks them exactly as a score of every name does.
TEST(MatcherIndex, RanksAsAScanOfEveryName) {
    SetProgramFolder(VEM_SAMPLE_DIR);
    const CReadIniFile ini;
    const Classification c = LoadClassification(ini);
    SetProgramFolder({});
    ASSERT_FALSE(c.loadError);
    const Matching::MatchIndex index(c, Matching::AbbreviationsDocument(ini));
    std::mt19937 rng(11);
    for (int n = 0; n < 300; ++n) {
        std::string tekst;
        const int woorden = 1 + static_cast<int>(rng() % 4);
        for (int w = 0; w < woorden; ++w) {
            const auto naam =
                Matching::Words(c.moSynoniemList.Naam(1 + static_cast<int32_t>(rng() % c.Count())));
            std::string woord = naam.empty() ? "x" : naam[rng() % naam.size()];
            if (rng() % 4 == 0 && woord.size() > 4)
                woord.erase(rng() % woord.size(), 1);
            if (rng() % 8 == 0)
                woord = "qq" + woord;
            tekst += woord + " ";
        }
        SCOPED_TRACE(tekst);
        Matching::RankOptions opties{10};
        const auto snel = index.RankCounted(tekst, opties);
        opties.everyName = true;
        const auto alles = index.RankCounted(tekst, opties);
        ASSERT_EQ(snel.first.size(), alles.first.size());
        EXPECT_EQ(snel.count, alles.count);
        for (size_t i = 0; i < snel.first.size(); ++i) {
            EXPECT_EQ(snel.first[i].education, alles.first[i].education) << i;
            EXPECT_EQ(snel.first[i].score, alles.first[i].score) << i;
        }
    }
}

} // namespace

namespace {

// Scores pinned for fixed answers: any change of the formula's weights or exponents shows.
TEST_F(MatcherTest, ScoresOfFixedAnswers) {
    const std::pair<const char*, int32_t> cases[] = {
        {"Vakopleiding Kraamverzorgende", 100},
        {"Kraamverzorgende Vakopleiding", 96},
        {"kraamverzorgende", 76},
        {"hbo fysioteraphie", 72},
        {"mbo 4 kraamverzorgend", 98},
        {"bloemschikken", 94},
        {"hbo vpk", 86},
        {"verpleegkunde", 74},
    };
    for (const auto& [tekst, score] : cases) {
        const auto ranked = index.Rank(tekst);
        ASSERT_FALSE(ranked.empty()) << tekst;
        EXPECT_EQ(ranked[0].score, score) << tekst;
    }
}

} // namespace

namespace {

// What people write beside the names' own words: each rule with the education expected
// first and how the telling typed word matched.
TEST_F(MatcherTest, WhatPeopleWriteFindsTheMeantEducationFirst) {
    const RuleCase cases[] = {
        {"glued level digit", "mbo2 kraamverzorgende", "100011", "mbo2", How::Level},
        {"glued level digit, niveau", "niveau4 kraamverzorgende", "100010", "niveau4", How::Compound},
        {"dotted abbreviation", "b.sc. natuurkunde", "100017", "b", How::Abbreviation},
        {"hyphenated abbreviation", "hbo-v", "100012", "hbo", How::Abbreviation},
        {"same level: niveau 2", "niveau 2 kraamverzorgende", "100011", "2", How::Level},
        {"same level: middenkaderopleiding", "middenkaderopleiding kraamverzorgende", "100010",
         "middenkaderopleiding", How::Level},
        {"compound split", "glas tuinbouw", "100018", "glas", How::Compound},
        {"compound joined", "helpendezorg mbo 1", "100015", "helpendezorg", How::Compound},
        {"English", "nursing bachelor's", "100012", "nursing", How::Translation},
        {"English filler word", "course bloemschikken", "100023", "course", How::Translation},
    };
    for (const RuleCase& t : cases) {
        SCOPED_TRACE(std::string(t.rule) + ": " + t.typed);
        const std::vector<Matching::Candidate> ranked = index.Rank(t.typed);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(Number(ranked[0]), t.first);
        const std::vector<std::string> woorden = Matching::Words(t.typed);
        const auto typed = std::find(woorden.begin(), woorden.end(), t.word) - woorden.begin();
        ASSERT_LT(static_cast<size_t>(typed), woorden.size());
        const auto& m = ranked[0].matches;
        EXPECT_TRUE(std::any_of(m.begin(), m.end(), [&](const Matching::WordMatch& w) {
            return w.typed == typed && w.how == t.how;
        }));
    }
}

TEST_F(MatcherTest, ALevelWordTheNameContradictsLowersTheScoreClearly) {
    const auto score = [&](const char* tekst, const char* nummer) {
        for (const auto& k : index.Rank(tekst, {0}))
            if (Number(k) == nummer)
                return k.score;
        return 0;
    };
    // 100012 is an hbo bachelor: "wo" and "master" name other levels, "hbo" its own.
    EXPECT_EQ(score("hbo verpleegkunde", "100012") > score("verpleegkunde", "100012"), true);
    for (const char* ander : {"wo verpleegkunde", "master verpleegkunde"})
        EXPECT_GE(score("verpleegkunde", "100012") - score(ander, "100012"), 10) << ander;
    // Pinned: each such word keeps a set share of the score.
    EXPECT_EQ(score("wo verpleegkunde", "100012"), 33);
    EXPECT_EQ(score("wo master verpleegkunde", "100012"), 20);
    // The kraamverzorgende of the level typed, not the other.
    EXPECT_EQ(Numbers("vakopleiding kraamverzorgende", 1), std::vector<std::string>{"100010"});
    EXPECT_EQ(Numbers("basisberoepsopleiding kraamverzorgende", 1), std::vector<std::string>{"100011"});
}

TEST(MatcherDecide, ADirectMatchIsCodedWhenNoOtherEducationHasThatName) {
    const auto met = [](const std::vector<int32_t>& scores) {
        std::vector<Matching::Candidate> c;
        for (int32_t s : scores)
            c.push_back({0, s, {}});
        return c;
    };
    struct Case {
        std::vector<int32_t> scores;
        bool direct;
        Matching::Status at100; // the status even at the highest threshold
    } cases[] = {
        {{100}, true, Matching::Status::Automatisch},
        {{100, 99}, true, Matching::Status::Automatisch},
        {{100, 100}, false, Matching::Status::Controleren},
        {{99, 80}, false, Matching::Status::Controleren},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(Matching::IsDirectMatch(met(t.scores)), t.direct) << t.scores.size() << " " << t.scores[0];
        EXPECT_EQ(Matching::Decide(met(t.scores), 100), t.at100) << t.scores.size() << " " << t.scores[0];
    }
}

} // namespace
