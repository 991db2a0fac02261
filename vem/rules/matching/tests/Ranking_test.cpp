// The ranking's order and bounds: the same head whatever the cap, the early stop against a
// scan of every name, ties, and a look-up whose work stays bounded for any typed word.

#include "rules/matching/Matcher.h"

#include "io/matching/AbbreviationsDocument.h"
#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/matching/TypoIndex.h"
#include "rules/matching/tests/Educations.h"
#include "rules/paths/ProgramFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using matchingtest::Name;

const Classification& Sample() {
    static const Classification c = [] {
        SetProgramFolder(VEM_SAMPLE_DIR);
        const CReadIniFile ini;
        Classification geladen = LoadClassification(ini);
        geladen.abbreviations = Matching::AbbreviationsDocument(ini);
        SetProgramFolder({});
        return geladen;
    }();
    return c;
}

std::string Number(const Classification& c, const Matching::Candidate& k) {
    return c.moSynoniemList.Opleidingsnummer(k.education + 1);
}

// What a ranking says: the educations and their scores, in order.
std::vector<std::pair<int32_t, int32_t>> Places(const std::vector<Matching::Candidate>& ranked) {
    std::vector<std::pair<int32_t, int32_t>> plaatsen;
    for (const Matching::Candidate& k : ranked)
        plaatsen.emplace_back(k.education, k.score);
    return plaatsen;
}

TEST(MatcherBounds, AWordLongerThanTheLongestPlusTwoFormsNoTypoVariant) {
    const std::vector<std::string_view> woorden = {"kat", "fysiotherapie"}; // the longest: 13 letters
    const Matching::TypoIndex typos(woorden);
    const std::string lang(64 * 1024, 'e');
    struct Case {
        std::string typed;
        std::vector<std::pair<uint32_t, int>> near;
        size_t mostForms; // variants a look-up may form: the word itself, one or two letters left out
    } cases[] = {
        {"fysiotherapiexx", {{1, 2}}, 1 + 15 + 15 * 14 / 2}, // 13 + 2 letters: still within two edits
        {"fysiotherapiexxx", {}, 0},
        {lang, {}, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.typed.size());
        size_t gevormd = 0;
        EXPECT_EQ(typos.Near(t.typed, woorden, &gevormd), t.near);
        EXPECT_LE(gevormd, t.mostForms);
        EXPECT_EQ(gevormd > 0, t.mostForms > 0);
    }
}

TEST(MatcherBounds, ALongWordIsLookedUpExactlyBesideTheOthers) {
    const Classification& c = Sample();
    const Matching::MatchIndex& index = Matching::IndexOf(c);
    const std::string lang(64 * 1024, 'q');
    const auto ranked = index.Rank(lang + " verpleegkunde");
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(index.Rank("verpleegkunde").at(0).education, ranked[0].education);
    EXPECT_TRUE(index.Rank(lang).empty());
    EXPECT_EQ(index.Suggestion(lang), std::nullopt);
    EXPECT_TRUE(index.RankEveryName(lang).empty());
}

// Random texts of words the rules treat apart (level words, digits, abbreviations, fillers)
// and words of the sample's names: the first N of the ranking capped at N are the first N
// of the uncapped one, for every N.
TEST(MatcherRanking, ACappedRankingIsTheHeadOfTheUncappedOne) {
    const Classification& c = Sample();
    const Matching::MatchIndex& index = Matching::IndexOf(c);
    const std::vector<std::string> apart = {"lbo", "tl", "bb",       "kb",        "vmbo",   "mbo",
                                            "hbo", "wo", "bachelor", "master",    "niveau", "2",
                                            "4",   "ad", "bsc",      "opleiding", "en",     "cursus"};
    std::mt19937 rng(31);
    std::vector<std::string> teksten = {"lbo tl", "tl lbo", "mbo 4", "hbo bachelor"};
    for (int n = 0; n < 150; ++n) {
        std::string tekst;
        for (int w = 1 + static_cast<int>(rng() % 4); w > 0; --w) {
            if (rng() % 2) {
                tekst += apart[rng() % apart.size()];
            } else {
                const auto naam =
                    Matching::Words(c.moSynoniemList.Naam(1 + static_cast<int32_t>(rng() % c.Count())));
                tekst += naam.empty() ? "x" : naam[rng() % naam.size()];
            }
            tekst += ' ';
        }
        teksten.push_back(tekst);
    }
    for (const std::string& tekst : teksten) {
        SCOPED_TRACE(tekst);
        const auto alles = Places(index.Rank(tekst, {0}));
        const auto geteld = index.RankCounted(tekst, {0}).count;
        for (const size_t max : {1u, 2u, 3u, 5u, 10u, 25u}) {
            const Matching::Ranking kop = index.RankCounted(tekst, {max});
            const auto verwacht = std::vector(alles.begin(), alles.begin() + std::min(max, alles.size()));
            ASSERT_EQ(Places(kop.first), verwacht) << max;
            EXPECT_EQ(kop.count, geteld) << max;
        }
    }
}

TEST(MatcherRanking, EveryNameOfAnEducationTogetherItsBestFirst) {
    const Classification& c = Sample();
    const Matching::MatchIndex& index = Matching::IndexOf(c);
    for (const char* tekst : {"lbo tl", "verpleegkunde", "hbo bachelor ict", "kraamverzorgende mbo 3"}) {
        SCOPED_TRACE(tekst);
        const auto groepen = index.RankEveryName(tekst, {0});
        std::vector<Matching::Candidate> koppen;
        for (const auto& groep : groepen) {
            ASSERT_FALSE(groep.empty());
            koppen.push_back(groep[0]);
            for (size_t i = 1; i < groep.size(); ++i) {
                EXPECT_EQ(Number(c, groep[i]), Number(c, groep[0]));
                EXPECT_LE(groep[i].score, groep[i - 1].score);
            }
        }
        EXPECT_EQ(Places(koppen), Places(index.Rank(tekst, {0})));
        EXPECT_EQ(index.RankEveryName(tekst, {3}).size(), std::min<size_t>(3, groepen.size()));
        // Every name of a listed education that matches at all is listed.
        for (size_t g = 0; g < groepen.size() && g < 5; ++g) {
            size_t namen = 0;
            for (int32_t r = 0; r < c.Count(); ++r)
                if (c.moSynoniemList.Opleidingsnummer(r + 1) == Number(c, groepen[g][0]))
                    namen += !index
                                  .Rank(tekst, {1,
                                                [r](int32_t i) {
                                                    return i == r;
                                                }})
                                  .empty();
            EXPECT_EQ(groepen[g].size(), namen) << g;
        }
    }
}

// Names made for the order of equal scores and the early stop.
const Name kTies[] = {
    {"704111", "200001", "Tuinbouw", nullptr},
    {"704112", "200002", "Akkerbouw", nullptr},
    {"704113", "200003", "Zaaien planten snoeien oogsten bemesten wieden enten maaien van", nullptr},
    {"704114", "200004", "Kwekerij", nullptr},
    {"704114", "200004", "Zaaien planten snoeien oogsten bemesten wieden enten maaien", "Kwekerij"},
    {"704115", "200005", "Fruitteelt van appels", nullptr},
    {"704116", "200006", "Bloemen van kassen", nullptr},
    {"524611", "200007", "Postdoc onderwijskunde", nullptr},
    {"704117", "200008", "Bouwkunde van de kust", nullptr},
    {"704118", "200009", "Hoveniers van parken", nullptr},
    {"704119", "200010", "Imkers van bijen", nullptr},
};
const std::vector<std::string> kTieLevels = {"5 Wetenschappelijk onderwijs", "52 Wo master",
                                             "7 Cursussen en contractonderwijs"};

TEST(MatcherRanking, TiesAndTheEarlyStop) {
    const Classification c = matchingtest::ClassificationOf(kTies, kTieLevels);
    const Matching::MatchIndex index(c);
    const auto nummers = [&](const std::string& tekst, size_t max) {
        std::vector<std::string> n;
        for (const auto& k : index.Rank(tekst, {max}))
            n.push_back(Number(c, k));
        return n;
    };
    // Both words weigh alike: "akkerbouw" goes first and finds a name scoring what a name of
    // "tuinbouw" alone may score; the scan goes on, and the tie goes to the list's order.
    const auto tie = index.Rank("akkerbouw tuinbouw", {0});
    ASSERT_EQ(tie.size(), 2u);
    EXPECT_EQ(tie[0].score, tie[1].score);
    EXPECT_EQ(nummers("akkerbouw tuinbouw", 1), std::vector<std::string>{"200001"});
    Matching::RankOptions alles{1};
    alles.everyName = true;
    EXPECT_EQ(Places(index.Rank("akkerbouw tuinbouw", {1})), Places(index.Rank("akkerbouw tuinbouw", alles)));
    // A fully covered synonym before a main name with a word left over, at the same score.
    const auto gelijk = index.Rank("maaien enten wieden bemesten oogsten snoeien planten zaaien", {2});
    ASSERT_EQ(gelijk.size(), 2u);
    EXPECT_EQ(gelijk[0].score, gelijk[1].score);
    EXPECT_EQ(Number(c, gelijk[0]), "200004");
    EXPECT_EQ(Number(c, gelijk[1]), "200003");
}

TEST(MatcherRanking, PrefixesFromFourLettersAndLongLevelWordsWithATypo) {
    const Classification c = matchingtest::ClassificationOf(kTies, kTieLevels);
    const Matching::MatchIndex index(c);
    struct Case {
        const char* typed;
        const char* first; // nullptr: nothing found
        Matching::How how;
    } cases[] = {
        {"bou", nullptr, Matching::How::Prefix},
        {"bouw", "200008", Matching::How::Prefix},
        {"postdok", "200007", Matching::How::Typo}, // a level word of 7 letters may hold a typo
        {"postdoc", "200007", Matching::How::Exact},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.typed);
        const auto ranked = index.Rank(t.typed);
        if (!t.first) {
            EXPECT_TRUE(ranked.empty());
            continue;
        }
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(Number(c, ranked[0]), t.first);
        ASSERT_FALSE(ranked[0].matches.empty());
        EXPECT_EQ(ranked[0].matches[0].how, t.how);
    }
}

// A word the engine cannot read may be a level word it does not know: it never lets a
// course ("Cursus X", whose own word tells little) win over the other levels' names; a
// course still comes first when the answer names one, or when nothing is left unread.
TEST(MatcherRanking, AnUnreadLevelWordDoesNotMakeACourseWin) {
    const Classification& c = Sample();
    const Matching::MatchIndex& index = Matching::IndexOf(c);
    struct Case {
        const char* typed;
        const char* first; // the education number expected first
    } cases[] = {
        {"mbo-x beeldhouwkunst", "104210"},                      // Bachelor Beeldhouwkunst
        {"lvl 3 tandheelkunde", "106024"},                       // Propedeuse tandheelkunde
        {"lvl 3 verpleegkunde, richting ouderenzorg", "103592"}, // mbo niveau 3-4
        {"beeldhouwkunst", "100227"},                            // Cursus Beeldhouwkunst
        {"cursus beeldhouwkunst", "100227"},
        {"training beeldhouwkunst xqz", "100227"},
        {"course tandheelkunde", "100055"}, // Cursus Tandheelkunde
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.typed);
        const auto ranked = index.Rank(t.typed);
        ASSERT_FALSE(ranked.empty());
        EXPECT_EQ(Number(c, ranked[0]), t.first);
    }
}

} // namespace
