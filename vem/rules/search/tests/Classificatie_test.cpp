/*
 * Loads a small classification from text files and checks the result: the education list, the
 * level lines, the code book and the tree of sectors. Tests that need other input overwrite or
 * remove a file in the fixture's folder first and call Laad afterwards, since the files are read
 * during that call. Load failures are not thrown to the test; they arrive as text in laadFout,
 * next to whatever part was loaded. The last tests check RequireSectorCode, which derives a sector
 * from a subsector and raises an error for a code that is no number.
 */
#include "rules/search/tests/FixtureClassificatie.h"

#include "rules/common/MErrorHandler.h"

#include <vemkern/VemError.h>

#include <gtest/gtest.h>
#include <vemkern/testing/Raised.h>

namespace {

TEST(LaadClassificatieTest, ReadsEveryRecordPastBlankLinesAndSkipsTheHeading) {
    FixtureClassificatie fixture;
    const Classificatie c = fixture.Laad();
    // The message is streamed only when the assertion fails, so laadFout is dereferenced only when
    // it holds a text.
    ASSERT_FALSE(c.laadFout) << *c.laadFout;
    ASSERT_EQ(c.Aantal(), 6);
    EXPECT_EQ(c.moSynoniemList.SynCount(), 6);
    // SynVEMCode counts from 1, while Tekst and sleutels, used further on, count from 0.
    EXPECT_EQ(c.moSynoniemList.SynVEMCode(1), "310711");
    EXPECT_EQ(c.moSynoniemList.SynVEMCode(6), "311211"); // after the blank line
    EXPECT_EQ(c.niveauRegels, (std::vector<std::string>{"3 Mbo", "31 Mbo eerste", "4 Hbo"}));
    EXPECT_EQ(c.moCodering.FindCodeOmschrijving("1", "subniveau"), "1 Eerste subniveau");
    EXPECT_EQ(c.moCodering.FindCodeOmschrijving("1211", "rubriek"), "1211 Constructie");
}

// A line of spaces holds the separator, so the readers return it as a record with empty
// fields; the loader passes over it like an empty line.
TEST(LaadClassificatieTest, PassesOverLinesOfSpaces) {
    FixtureClassificatie fixture;
    fixture.folder.Write("sector.txt", "05 Algemeen\r\n   \r\n10 Techniek\r\n");
    // The middle line is 205 spaces wide. It must not take up a number in the list, so the
    // Machinist becomes education 2 and not 3.
    fixture.folder.Write("opleidingen.txt",
                         OpleidingRegel("310711", "100001", "01", "Havo natuur", "Havo") +
                             std::string(205, ' ') + "\r\n" +
                             OpleidingRegel("311211", "100006", "01", "Machinist", "Machinist"));
    const Classificatie c = fixture.Laad();
    ASSERT_FALSE(c.laadFout) << *c.laadFout;
    EXPECT_EQ(c.Aantal(), 2);
    EXPECT_EQ(c.moSynoniemList.SynVEMCode(2), "311211");
    EXPECT_EQ(c.moTopNode->SubNodes().Count(), 2);
}

TEST(LaadClassificatieTest, KeepsTheRecordTextsInLowerCase) {
    FixtureClassificatie fixture;
    const Classificatie c = fixture.Laad();
    EXPECT_EQ(c.Tekst(0), "310711 100001 01 havo natuur havo");
    // The capital accented letter is lowered too, as the single byte E9; the fields are joined
    // with one space and their padding is gone.
    EXPECT_EQ(c.Tekst(2), "411112 100003 01 wegenbouw \xE9-klasse wegenbouw");
    EXPECT_EQ(c.sleutels[3].Code(), "421211");
    // The sector is not stored in the code itself: characters 3 and 4 of 421211 give subsector 12,
    // which rounds down to sector 10.
    EXPECT_EQ(c.sleutels[3].sector, 10);
}

TEST(LaadClassificatieTest, PlacesSubsectorsUnderTheirSectorAndLeavesOrphansOut) {
    FixtureClassificatie fixture;
    const Classificatie c = fixture.Laad();
    // Each level is indented three spaces further. A subsector hangs under the sector its number
    // rounds down to (07 under 05, 11 and 12 under 10), whereas the deeper codes extend their
    // parent's code: 071 under 07, 0711 under 071.
    EXPECT_EQ(c.moTopNode->Show(0), "0 Sectoren\r\n"
                                    "   05 Algemeen\r\n"
                                    "      07 Voortgezet\r\n"
                                    "         071 Havo vwo\r\n"
                                    "            0711 Havo\r\n"
                                    "   10 Techniek\r\n"
                                    "      11 Bouw\r\n"
                                    "         111 Bouwkunde\r\n"
                                    "            1111 Burgerlijke bouwkunde\r\n"
                                    "            1112 Wegenbouw\r\n"
                                    "      12 Werktuigbouw\r\n"
                                    "         121 Machinebouw\r\n"
                                    "            1211 Constructie");
    // A node collects "N" plus the first two digits of the educations below it, each pair once and
    // in order of first appearance, not sorted. Under node 12 the education 421211 comes before
    // 311211 in the list, hence N42 before N31; at the root the second 31 adds nothing.
    EXPECT_EQ(c.moTopNode->NiveauSubNiveau(), "N31N32N41N42N51");
    EXPECT_EQ(c.moTopNode->FindNode("12")->NiveauSubNiveau(), "N42N31");
    EXPECT_EQ(c.moTopNode->FindNode("0711")->NiveauSubNiveau(), "N31");
}

TEST(LaadClassificatieTest, AMissingSectorIsReportedWithTheFileAndTheWindowKeepsWhatWasLoaded) {
    FixtureClassificatie fixture;
    // Subsector 22 rounds down to sector 20, which the sector file does not have.
    fixture.folder.Write("subsector.txt", "07 Voortgezet\r\n22 Zonder sector\r\n");
    const Classificatie c = fixture.Laad();
    ASSERT_TRUE(c.laadFout);
    EXPECT_NE(
        c.laadFout->find("Sector 20 of subsector 22 is not in the tree in file: " + fixture.Bestanden().subsector),
        std::string::npos)
        << *c.laadFout;
    EXPECT_NE(
        c.laadFout->find("\r\nVEMAPP.frmZoeken..BepalenTreeEnListInfo \r\n\tEr is een fout opgetreden bij "
                         "het samenstellen van de treeview of de listview."),
        std::string::npos);
    // The level lines and both sectors survive the failure, but the education list is empty,
    // unlike in the next test, where the failure concerns an education.
    EXPECT_EQ(c.niveauRegels.size(), 3u);
    EXPECT_EQ(c.moTopNode->SubNodes().Count(), 2);
    EXPECT_EQ(c.Aantal(), 0);
}

TEST(LaadClassificatieTest, AnEducationOutsideTheTreeNamesItsCodeAndFile) {
    FixtureClassificatie fixture;
    // 319999 would need rubriek 9999, which the tree lacks. The error has to name both the code
    // and the file, so that the faulty record can be found.
    fixture.folder.Write("opleidingen.txt",
                         OpleidingRegel("310711", "100001", "01", "Havo", "Havo") +
                             OpleidingRegel("319999", "100002", "01", "Nergens", "Nergens"));
    const Classificatie c = fixture.Laad();
    ASSERT_TRUE(c.laadFout);
    EXPECT_NE(c.laadFout->find("(VEM-code 319999 in " + fixture.Bestanden().opleidingen + ")"),
              std::string::npos)
        << *c.laadFout;
    // Both educations count, including the one without a place in the tree; the code book,
    // however, stays empty.
    EXPECT_EQ(c.Aantal(), 2); // the list stays usable for fills
    EXPECT_EQ(c.moCodering.Count(), 0);
}

TEST(LaadClassificatieTest, AMissingFileIsReported) {
    FixtureClassificatie fixture;
    fixture.folder.Remove("rubriek.txt");
    const Classificatie c = fixture.Laad();
    ASSERT_TRUE(c.laadFout);
    EXPECT_NE(c.laadFout->find("Failed to open file: " + fixture.Bestanden().rubriek), std::string::npos)
        << *c.laadFout;
}

struct SectorGeval {
    const char* subsector;
    const char* sector;
};

// The input alone identifies a case, so only the subsector is printed.
void PrintTo(const SectorGeval& g, std::ostream* os) {
    *os << g.subsector;
}

class BepaalSectorCodeTest : public ::testing::TestWithParam<SectorGeval> {};

// The result keeps two digits: "07" gives "05" and "04" gives "00", so it can be compared with
// sector codes as text.
TEST_P(BepaalSectorCodeTest, RoundsDownToAMultipleOfFive) {
    EXPECT_EQ(RequireSectorCode(GetParam().subsector), GetParam().sector);
}

INSTANTIATE_TEST_SUITE_P(Codes, BepaalSectorCodeTest,
                         ::testing::Values(SectorGeval{"12", "10"}, SectorGeval{"07", "05"},
                                           SectorGeval{"15", "15"}, SectorGeval{"04", "00"},
                                           SectorGeval{"99", "95"}));

// The value cases run under the prefix Codes/, so this plain TEST forms a suite of its own in
// spite of the shared name. An empty code is refused like one with letters; it does not count as
// 0.
TEST(BepaalSectorCodeTest, ACodeThatIsNotANumberIsATypeMismatch) {
    for (const char* code : {"1a", "", "ab"}) {
        EXPECT_EQ(vemkern::Raised([&] { RequireSectorCode(code); }, code).Number(),
                  MErrorHandler::kErrTypeMismatch);
    }
}

} // namespace
