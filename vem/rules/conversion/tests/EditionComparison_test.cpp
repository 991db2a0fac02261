#include "rules/conversion/EditionComparison.h"

#include <gtest/gtest.h>

using namespace Comparison;

namespace {

struct Record {
    const char* code;
    const char* nummer;
    const char* volg;
    const char* naam;
    const char* hoofdnaam;
};

vemkern::CSynoniemList List(std::initializer_list<Record> records) {
    vemkern::CSynoniemList lijst;
    int32_t k = 0;
    for (const Record& r : records)
        lijst.Add(r.code, r.nummer, r.volg, r.naam, r.hoofdnaam, std::string(r.nummer) + r.volg, "", ++k);
    return lijst;
}

TEST(EditionComparison, EachKindWithBothSides) {
    // The other edition out of key order, and a record renamed and recoded at once.
    const auto oud = List({{"423811", "100004", "01", "Bouwkunde", "Bouwkunde"},
                           {"311111", "100001", "01", "Kok", "Kok"},
                           {"311111", "100001", "02", "Kok, bol", "Kok"},
                           {"421211", "100002", "01", "Leraar", "Leraar"},
                           {"421211", "100003", "01", "Verpleegkunde", "Verpleegkunde"}});
    const auto nieuw = List({{"311111", "100001", "01", "Kok", "Kok"},
                             {"311111", "100001", "02", "Kok, bbl", "Kok"},
                             {"421211", "100002", "01", "Leraar", "Leraar basisonderwijs"},
                             {"423812", "100004", "01", "Bouwkunde, hbo", "Bouwkunde"},
                             {"311112", "100005", "01", "Bakker", "Bakker"}});
    const Result r = CompareEditions(oud, nieuw);
    const Side geen;
    const std::vector<Difference> verwacht = {
        {Kind::Renamed, "100001", "02", {"311111", "Kok, bol", "Kok"}, {"311111", "Kok, bbl", "Kok"}},
        {Kind::Renamed, "100002", "01", {"421211", "Leraar", "Leraar"}, {"421211", "Leraar", "Leraar basisonderwijs"}},
        {Kind::Removed, "100003", "01", {"421211", "Verpleegkunde", "Verpleegkunde"}, geen},
        {Kind::Renamed, "100004", "01", {"423811", "Bouwkunde", "Bouwkunde"}, {"423812", "Bouwkunde, hbo", "Bouwkunde"}},
        {Kind::Recoded, "100004", "01", {"423811", "Bouwkunde", "Bouwkunde"}, {"423812", "Bouwkunde, hbo", "Bouwkunde"}},
        {Kind::Added, "100005", "01", geen, {"311112", "Bakker", "Bakker"}},
    };
    EXPECT_EQ(r.verschillen, verwacht);
    EXPECT_EQ(r.CountPerKind(), (std::array<int64_t, 4>{1, 1, 3, 1}));
    EXPECT_EQ(CompareEditions(nieuw, nieuw).verschillen.size(), 0u);
}

TEST(EditionComparison, ARepeatedKeyIsComparedOnceAndCounted) {
    const auto oud = List({{"311111", "100001", "01", "Kok", "Kok"}, {"311111", "100001", "01", "Kok", "Kok"}});
    const auto nieuw = List({{"311111", "100001", "01", "Kok", "Kok"},
                             {"311112", "100001", "01", "Bakker", "Bakker"},
                             {"311112", "100001", "01", "Bakker", "Bakker"}});
    const Result r = CompareEditions(oud, nieuw);
    EXPECT_TRUE(r.verschillen.empty());
    EXPECT_EQ(r.dubbelOud, 1);
    EXPECT_EQ(r.dubbelNieuw, 2);
}

} // namespace
