#include "rules/conversion/EditionComparison.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Comparison;

namespace {

struct Record {
    const char* code;
    const char* nummer;
    const char* volg;
    const char* naam;
    const char* hoofdnaam;
};

// Makes an edition in the order given. The number and sequence number are joined into one further
// field, as in "10000401", and the last argument numbers the records from 1.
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
    // The order is by number and sequence number, although the old list starts with 100004.
    // 100001/01 is equal on both sides and leaves no entry. For 100002 only the main name differs,
    // which is enough for Renamed. 100004 has a new name and a new code, so it gives two entries
    // with the same sides, Renamed before Recoded.
    const std::vector<Difference> verwacht = {
        {Kind::Renamed, "100001", "02", {"311111", "Kok, bol", "Kok"}, {"311111", "Kok, bbl", "Kok"}},
        {Kind::Renamed,
         "100002",
         "01",
         {"421211", "Leraar", "Leraar"},
         {"421211", "Leraar", "Leraar basisonderwijs"}},
        {Kind::Removed, "100003", "01", {"421211", "Verpleegkunde", "Verpleegkunde"}, geen},
        {Kind::Renamed,
         "100004",
         "01",
         {"423811", "Bouwkunde", "Bouwkunde"},
         {"423812", "Bouwkunde, hbo", "Bouwkunde"}},
        {Kind::Recoded,
         "100004",
         "01",
         {"423811", "Bouwkunde", "Bouwkunde"},
         {"423812", "Bouwkunde, hbo", "Bouwkunde"}},
        {Kind::Added, "100005", "01", geen, {"311112", "Bakker", "Bakker"}},
    };
    EXPECT_EQ(r.verschillen, verwacht);
    // Counts differences and not educations: 100004 adds to two kinds, which brings the total to
    // six for five keys.
    EXPECT_EQ(r.CountPerKind(), (std::array<int64_t, 4>{1, 1, 3, 1}));
    EXPECT_EQ(CompareEditions(nieuw, nieuw).verschillen.size(), 0u);
}

// The first record with a key is the one compared. The new edition's repeats differ in code and
// name from its first, yet give no difference; they are only counted, as three records less one.
TEST(EditionComparison, ARepeatedKeyIsComparedOnceAndCounted) {
    const auto oud =
        List({{"311111", "100001", "01", "Kok", "Kok"}, {"311111", "100001", "01", "Kok", "Kok"}});
    const auto nieuw = List({{"311111", "100001", "01", "Kok", "Kok"},
                             {"311112", "100001", "01", "Bakker", "Bakker"},
                             {"311112", "100001", "01", "Bakker", "Bakker"}});
    const Result r = CompareEditions(oud, nieuw);
    EXPECT_TRUE(r.verschillen.empty());
    EXPECT_EQ(r.dubbelOud, 1);
    EXPECT_EQ(r.dubbelNieuw, 2);
}

} // namespace

namespace {

TEST(EditionComparison, TheSavedFileInCsvAndTsv) {
    const Difference hernoemd{
        Kind::Renamed, "100001", "02", {"311111", "Kok; bol", "=Kok"}, {"311111", "Kok\tbbl", "Kok"}};
    const Difference nieuw{Kind::Added, "100005", "01", {}, {"311112", "Bakker \"junior\"", "Bakker"}};
    const std::vector<const Difference*> rijen = {&hernoemd, &nieuw};
    const std::string kop =
        "soort;opleidingsnummer;volgnummer;oud_vemcode;oud_naam;oud_hoofdnaam;nieuw_vemcode;"
        "nieuw_naam;nieuw_hoofdnaam\r\n";
    std::string csv;
    WriteFile(FileFormat::Csv, rijen, [&](std::string_view b) { csv += b; });
    EXPECT_EQ(csv, kop + "hernoemd;100001;02;311111;\"Kok; bol\";'=Kok;311111;Kok\tbbl;Kok\r\n"
                         "toegevoegd;100005;01;;;;311112;\"Bakker \"\"junior\"\"\";Bakker\r\n");
    std::string tsv;
    WriteFile(FileFormat::Tsv, rijen, [&](std::string_view b) { tsv += b; });
    std::string tsvKop = kop;
    std::replace(tsvKop.begin(), tsvKop.end(), ';', '\t');
    // The tsv by the same rule as the csv: guarded, and a tab kept inside quotes.
    EXPECT_EQ(tsv, tsvKop + "hernoemd\t100001\t02\t311111\tKok; bol\t'=Kok\t311111\t\"Kok\tbbl\"\tKok\r\n"
                            "toegevoegd\t100005\t01\t\t\t\t311112\t\"Bakker \"\"junior\"\"\"\tBakker\r\n");
    EXPECT_EQ(FileFormatOfPath("/a/verschillen.TSV"), FileFormat::Tsv);
    EXPECT_EQ(FileFormatOfPath("verschillen.csv"), FileFormat::Csv);
    EXPECT_EQ(FileFormatOfPath("verschillen.txt"), std::nullopt);
}

} // namespace

namespace {

TEST(EditionComparison, TheRowsShownByKindAndColumn) {
    Result r;
    r.verschillen = {
        {Kind::Renamed, "100001", "01", {"311111", "Kok", "Kok"}, {"311111", "Kok, bol", "Kok"}},
        {Kind::Removed, "100002", "01", {"421211", "Leraar", "Leraar"}, {}},
        {Kind::Renamed, "100003", "01", {"421211", "Bakker", "Bakker"}, {"421211", "Bakker, bol", "Bakker"}},
        {Kind::Added, "100004", "01", {}, {"311112", "Kapper", "Kapper"}},
    };
    // Without a sort column the rows keep the order of the differences; a filter leaves out rows
    // but keeps their original indexes.
    EXPECT_EQ(ShownRows(r, std::nullopt), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(ShownRows(r, Kind::Renamed), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(ShownRows(r, Kind::Recoded), (std::vector<int32_t>{}));
    // Columns count from 0 in the order of the saved file, so 4 is oud_naam. The added row has no
    // old name and comes first, followed by Bakker, Kok and Leraar.
    EXPECT_EQ(ShownRows(r, std::nullopt, 4), (std::vector<int32_t>{3, 2, 0, 1}))
        << "by old name, empty first";
    // Descending applies to the column only: rows 0 and 2 are of equal kind and still stand in
    // ascending order of number.
    EXPECT_EQ(ShownRows(r, std::nullopt, 0, true), (std::vector<int32_t>{1, 3, 0, 2}))
        << "by kind descending, equal kinds by number";
    // Column 7 is nieuw_naam, where "Kok, bol" precedes "Bakker, bol" in descending order.
    EXPECT_EQ(ShownRows(r, Kind::Renamed, 7, true), (std::vector<int32_t>{0, 2}));
}

// Names that agree in their first bytes, a name that is the start of another, letters
// beyond ASCII (after z in Windows-1252) and equal names, in both directions.
TEST(EditionComparison, RowsSortOnTheWholeFieldByteForByte) {
    const char* namen[] = {"Verpleegkunde B",
                           "Verpleegkunde A",
                           "Verpleeg",
                           "\xC9"
                           "cole",
                           "zon",
                           "Verpleegkunde A",
                           "",
                           "Verpleegkunde",
                           "Verpleegkunde\x01"};
    Result r;
    for (const char* naam : namen)
        r.verschillen.push_back({Kind::Added, "100001", "01", {}, {"311111", naam, "x"}});
    EXPECT_EQ(ShownRows(r, std::nullopt, 7), (std::vector<int32_t>{6, 2, 7, 8, 1, 5, 0, 4, 3}));
    EXPECT_EQ(ShownRows(r, std::nullopt, 7, true), (std::vector<int32_t>{3, 4, 0, 1, 5, 8, 7, 2, 6}))
        << "descending, equal names still by number";
}

} // namespace
