#include "rules/search/Overeenkomsten.h"
#include "rules/search/Patroon.h"

#include <gtest/gtest.h>

namespace {

using Delen = std::vector<Bereik>;

struct MarkeerGeval {
    const char* filter;
    bool accentenNegeren;
    KolomBereiken verwacht;
};

void PrintTo(const MarkeerGeval& g, std::ostream* os) {
    *os << '"' << g.filter << '"' << (g.accentenNegeren ? " accents ignored" : "");
}

class MarkeerTest : public ::testing::TestWithParam<MarkeerGeval> {};

// One education: code, number, sequence number, name, main name.
const RijKolommen kRij = {"421230", "200002", "02", "Caf\xE9-medewerker Caf\xE9 Belgi\xEB", "Horeca"};

TEST_P(MarkeerTest, MarksWhatEachWordMatchedInItsColumns) {
    const MarkeerGeval& g = GetParam();
    EXPECT_EQ(Overeenkomsten(kRij, VullenFilterArray(g.filter), FilterOpties{g.accentenNegeren}), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Woorden, MarkeerTest,
    ::testing::Values(
        MarkeerGeval{"", false, {}},
        MarkeerGeval{"caf\xE9", false, {Delen{}, {}, {}, {{0, 4}, {16, 4}}, {}}},
        MarkeerGeval{"CAF\xC9", false, {Delen{}, {}, {}, {{0, 4}, {16, 4}}, {}}},
        MarkeerGeval{"cafe", false, {}},
        MarkeerGeval{"cafe", true, {Delen{}, {}, {}, {{0, 4}, {16, 4}}, {}}},
        MarkeerGeval{"belgie", true, {Delen{}, {}, {}, {{21, 6}}, {}}},
        // codes and numbers are matched like the names; two words mark both
        MarkeerGeval{"4212 horeca", false, {Delen{{0, 4}}, {}, {}, {}, {{0, 6}}}},
        MarkeerGeval{"02", false, {Delen{}, {{4, 2}}, {{0, 2}}, {}, {}}},
        // patterns mark what they matched: the shortest stretch from the leftmost start
        MarkeerGeval{"m?de", false, {Delen{}, {}, {}, {{5, 4}}, {}}},
        MarkeerGeval{"c*f", false, {Delen{}, {}, {}, {{0, 3}, {16, 3}}, {}}},
        MarkeerGeval{"#2", false, {Delen{{0, 4}}, {{4, 2}}, {{0, 2}}, {}, {}}},
        MarkeerGeval{"[a-c]af", false, {Delen{}, {}, {}, {{0, 3}, {16, 3}}, {}}},
        // a match over the space between two columns marks its part of each
        MarkeerGeval{"30?2000", false, {Delen{{4, 2}}, {{0, 4}}, {}, {}, {}}},
        // overlapping and touching matches are joined; a word of stars marks nothing
        MarkeerGeval{"mede medewerker", false, {Delen{}, {}, {}, {{5, 10}}, {}}},
        MarkeerGeval{"med ewerker", false, {Delen{}, {}, {}, {{5, 10}}, {}}},
        MarkeerGeval{"e", false, {Delen{}, {}, {}, {{6, 1}, {8, 1}, {10, 1}, {13, 1}, {22, 1}}, {{3, 1}}}},
        MarkeerGeval{"*", false, {}}));

TEST(PatroonVindTest, TheLeftmostShortestMatchFromAPosition) {
    using Match = std::optional<std::pair<size_t, size_t>>;
    EXPECT_EQ(Patroon("bouw").Vind("wegenbouw bouw", 0), (Match{{5, 9}}));
    EXPECT_EQ(Patroon("bouw").Vind("wegenbouw bouw", 6), (Match{{10, 14}}));
    EXPECT_EQ(Patroon("b*w").Vind("xbouwbw", 0), (Match{{1, 5}}));
    EXPECT_EQ(Patroon("#?#").Vind("a1b2c3", 0), (Match{{1, 4}}));
    EXPECT_EQ(Patroon("[!a]x").Vind("axbx", 0), (Match{{2, 4}}));
    EXPECT_EQ(Patroon("*").Vind("ab", 1), (Match{{1, 1}}));
    EXPECT_EQ(Patroon("zz").Vind("ab", 0), Match{});
    EXPECT_EQ(Patroon("[]").Vind("ab", 0), (Match{{0, 0}})); // "[]" stands for nothing at all
}

} // namespace
