#include "rules/classification/tests/FixtureClassification.h"
#include "testsupport/TempProgramFolder.h"

#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/matching/Matcher.h"

#include <vemkern/VemError.h>

#include "rules/text/Text.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vemkern/testing/Raised.h>

namespace {

TEST(LoadClassificationTest, TheMatchingIndexKnowsTheClassificationsOwnAbbreviations) {
    TempProgramFolder folder;
    folder.CopyFrom(QStringLiteral(VEM_SAMPLE_DIR));
    folder.Write("Documenten/Afkortingen.txt", "Afkortingen\r\n\r\nvpk      verpleegkunde\r\n");
    const Classification c = LoadClassification(CReadIniFile());
    ASSERT_FALSE(c.loadError.has_value());
    const std::vector<Matching::Candidate> gevonden = Matching::IndexOf(c).Rank("vpk ouderenzorg", {1, {}});
    ASSERT_EQ(gevonden.size(), 1u);
    EXPECT_EQ(c.moSynoniemList.Naam(gevonden[0].education + 1).substr(0, 20), "Cursus Verpleegkunde");
}

TEST(LoadClassificationTest, ReadsEveryRecordPastBlankLinesAndSkipsTheHeading) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    // The text after << is evaluated only when the assertion fails, so loadError is never
    // dereferenced while it is empty.
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    // An assertion that ends the test, since the look-ups by number below need six records.
    ASSERT_EQ(c.Count(), 6);
    EXPECT_EQ(c.moSynoniemList.SynCount(), 6);
    EXPECT_EQ(c.moSynoniemList.SynVEMCode(1), "310711");
    EXPECT_EQ(c.moSynoniemList.SynVEMCode(6), "311211"); // after the blank line
    EXPECT_EQ(c.levelLines, (std::vector<std::string>{"3 Mbo", "31 Mbo eerste", "4 Hbo"}));
    // The description comes back with its code in front, and the second argument picks the code
    // list: "1" is looked up among the sublevels here, "1211" among the rubrics below.
    EXPECT_EQ(c.moCodering.FindCodeOmschrijving("1", "subniveau"), "1 Eerste subniveau");
    EXPECT_EQ(c.moCodering.FindCodeOmschrijving("1211", "rubriek"), "1211 Constructie");
}

// The loader tells how far it has read the education file, every kVoortgangPer educations.
TEST(LoadClassificationTest, TellsTheEducationFileAndTheEducationsReadSoFar) {
    FixtureClassification fixture;
    std::string regels = "VEMcod OplCod vn Opleidingsbenaming\r\n";
    const int32_t aantal = 2 * kVoortgangPer + 5;
    for (int32_t i = 0; i < aantal; ++i)
        regels += EducationLine("310711", std::to_string(100000 + i % 900000), "01", "Havo", "Havo");
    fixture.folder.Write("opleidingen.txt", regels);
    std::vector<std::pair<QString, int32_t>> verteld;
    const Classification c =
        LoadClassification(fixture.Files(), "Sectoren",
                           [&](const QString& pad, int32_t gelezen) { verteld.emplace_back(pad, gelezen); });
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    EXPECT_EQ(c.Count(), aantal);
    const QString pad = fixture.Files().opleidingen;
    EXPECT_EQ(verteld,
              (std::vector<std::pair<QString, int32_t>>{{pad, kVoortgangPer}, {pad, 2 * kVoortgangPer}}));
}

// A line of spaces holds the separator, so the readers return it as a record with empty
// fields; the loader passes over it like an empty line.
TEST(LoadClassificationTest, PassesOverLinesOfSpaces) {
    FixtureClassification fixture;
    // The blank line stands between two records, so stopping at it would lose sector 10, and
    // taking it as a record would add a third sector.
    fixture.folder.Write("sector.txt", "05 Algemeen\r\n   \r\n10 Techniek\r\n");
    fixture.folder.Write("opleidingen.txt",
                         EducationLine("310711", "100001", "01", "Havo natuur", "Havo") +
                             std::string(205, ' ') + "\r\n" +
                             EducationLine("311211", "100006", "01", "Machinist", "Machinist"));
    const Classification c = fixture.Load();
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    EXPECT_EQ(c.Count(), 2);
    // The second education is the one after the blank line: the skipped line takes up no number.
    EXPECT_EQ(c.moSynoniemList.SynVEMCode(2), "311211");
    EXPECT_EQ(c.moTopNode->SubNodes().Count(), 2);
}

TEST(LoadClassificationTest, KeepsTheRecordTextsInLowerCase) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    // The searchable text joins code, number, sequence number, name and main name with single
    // spaces, without the padding of the columns.
    EXPECT_EQ(c.Text(0), "310711 100001 01 havo natuur havo");
    // \xE9 is the small e with acute accent in Windows-1252: the accent is kept in this text, and
    // ignoring accents is left to the search.
    EXPECT_EQ(c.Text(2), "411112 100003 01 wegenbouw \xE9-klasse wegenbouw");
    EXPECT_EQ(c.keys[3].Code(), "421211");
    // The sector is a number derived from the code: 421211 has subsector 12 after its two level
    // digits, which rounds down to 10.
    EXPECT_EQ(c.keys[3].sector, 10);
}

TEST(LoadClassificationTest, PlacesSubsectorsUnderTheirSectorAndLeavesOrphansOut) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    // Each depth is indented by three more spaces, and lines are separated by CR LF with none
    // after the last. A code without a parent in the tree would show up here as an extra line.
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
    // A level occurs once however many educations have it: 310711 and 311211 both bring N31 to the
    // root.
    EXPECT_EQ(c.moTopNode->NiveauSubNiveau(), "N31N32N41N42N51");
    // The order is that of the educations, not of the codes: 421211 is the fourth record and
    // 311211 the sixth, so N42 comes before N31.
    EXPECT_EQ(c.moTopNode->FindNode("12")->NiveauSubNiveau(), "N42N31");
    EXPECT_EQ(c.moTopNode->FindNode("0711")->NiveauSubNiveau(), "N31");
}

TEST(LoadClassificationTest, AMissingSectorIsReportedWithTheFileAndTheWindowKeepsWhatWasLoaded) {
    FixtureClassification fixture;
    fixture.folder.Write("subsector.txt", "07 Voortgezet\r\n22 Zonder sector\r\n");
    const Classification c = fixture.Load();
    ASSERT_TRUE(c.loadError);
    EXPECT_TRUE(c.loadError->contains("Sector 20 of subsector 22 is not in the tree in file: " +
                                      fixture.Files().subsector))
        << c.loadError->toStdString();
    EXPECT_TRUE(c.loadError->contains(
        "\r\nVEMAPP.frmZoeken..BepalenTreeEnListInfo \r\n\tEr is een fout opgetreden bij "
        "het samenstellen van de treeview of de listview."));
    EXPECT_EQ(c.levelLines.size(), 3u);
    EXPECT_EQ(c.moTopNode->SubNodes().Count(), 2);
    EXPECT_EQ(c.Count(), 0);
}

TEST(LoadClassificationTest, AnEducationOutsideTheTreeNamesItsCodeAndFile) {
    FixtureClassification fixture;
    // The first education has its place in the tree; the second has rubric 9999, which no list
    // contains. The failure must therefore name the second code.
    fixture.folder.Write("opleidingen.txt",
                         EducationLine("310711", "100001", "01", "Havo", "Havo") +
                             EducationLine("319999", "100002", "01", "Nergens", "Nergens"));
    const Classification c = fixture.Load();
    ASSERT_TRUE(c.loadError);
    EXPECT_TRUE(c.loadError->contains("(VEM-code 319999 in " + fixture.Files().opleidingen + ")"))
        << c.loadError->toStdString();
    EXPECT_EQ(c.Count(), 2); // the list stays usable for fills
    // The code book is still empty when the educations fail to fit the tree, so codes cannot be
    // decoded from this result.
    EXPECT_EQ(c.moCodering.Count(), 0);
}

TEST(LoadClassificationTest, AMissingFileIsReported) {
    FixtureClassification fixture;
    fixture.folder.Remove("rubriek.txt");
    const Classification c = fixture.Load();
    ASSERT_TRUE(c.loadError);
    EXPECT_TRUE(c.loadError->contains("Failed to open file: " + fixture.Files().rubriek))
        << c.loadError->toStdString();
}

// Only CR LF and a lone CR end a line: a stray LF inside a CR LF line loads as part of it
// (the windows show it as a space, and the search finds it as one).
TEST(LoadClassificationTest, AStrayLineFeedStaysInItsLine) {
    FixtureClassification fixture;
    fixture.folder.Write("sector.txt", "05 Algemeen\nvervolg\r\n10 Techniek\r\n");
    fixture.folder.Write("opleidingen.txt",
                         EducationLine("310711", "100001", "01", "Havo\nnatuur", "Havo") +
                             EducationLine("311211", "100006", "01", "Machinist", "Machinist"));
    const Classification c = fixture.Load();
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    ASSERT_EQ(c.Count(), 2);
    EXPECT_EQ(c.moSynoniemList.Naam(1), "Havo\nnatuur");
    EXPECT_EQ(c.Text(0), "310711 100001 01 havo natuur havo");
    EXPECT_EQ(c.moTopNode->FindNode("05")->Omschrijving(), "Algemeen\nvervolg");
    EXPECT_EQ(c.moCodering.FindCodeOmschrijving("05", "sector"), "05 Algemeen\nvervolg");
    EXPECT_EQ(ToQtLine(c.moSynoniemList.Naam(1)), "Havo natuur");
}

// A data file in UTF-8 (with or without its byte-order mark) is read in Windows-1252;
// characters Windows-1252 lacks become "?" and are reported once per file, with the line
// of the first. A UTF-8 mark before bytes that are no valid UTF-8 was put in front of a
// Windows-1252 file: the file is read as it is, without the mark.
TEST(LoadClassificationTest, AUtf8FileIsReadInWindows1252) {
    // Three educations, with "~" (line 2) and "^" (line 3) to become the characters given.
    const std::string kEducations =
        EducationLine("310711", "100001", "01", "Havo natuur", "Havo") +
        EducationLine("411112", "100003", "01", "Wegenbouw \xC9-klasse~", "Wegenbouw") +
        EducationLine("311211", "100006", "01", "Machinist^", "Machinist");
    const auto utf8 = [&](const char* mark, const char* tilde, const char* caret) {
        return mark + ToQt(kEducations).toUtf8().replace("~", tilde).replace("^", caret).toStdString();
    };
    const std::string asWritten =
        ToQt(kEducations).toLatin1().replace("~", " ").replace("^", " ").toStdString();
    const struct {
        const char* name;
        std::string bytes;
        std::string naam2; // the second education's name as loaded
        std::string naam3;
        int verliesRegel; // 0: nothing reported
    } cases[] = {
        {"Windows-1252 as it is", asWritten, "Wegenbouw \xC9-klasse", "Machinist", 0},
        {"UTF-8", utf8("", " ", " "), "Wegenbouw \xC9-klasse", "Machinist", 0},
        {"UTF-8 with its mark", utf8("\xEF\xBB\xBF", " ", " "), "Wegenbouw \xC9-klasse", "Machinist", 0},
        {"a UTF-8 mark before Windows-1252", "\xEF\xBB\xBF" + asWritten, "Wegenbouw \xC9-klasse", "Machinist",
         0},
        {"UTF-8 with the euro sign", utf8("", "\xE2\x82\xAC", "\xE2\x82\xAC"), "Wegenbouw \xC9-klasse\x80",
         "Machinist\x80", 0},
        {"UTF-8 beyond Windows-1252", utf8("", "\xC5\x81", "\xC5\x81"), "Wegenbouw \xC9-klasse?",
         "Machinist?", 2},
        {"beyond Windows-1252 in the last line only", utf8("", " ", "\xE6\x97\xA5"), "Wegenbouw \xC9-klasse",
         "Machinist?", 3},
    };
    for (const auto& c : cases) {
        FixtureClassification fixture;
        fixture.folder.Write("opleidingen.txt", c.bytes);
        const Classification loaded = fixture.Load();
        ASSERT_FALSE(loaded.loadError) << c.name << ": " << loaded.loadError->toStdString();
        ASSERT_EQ(loaded.Count(), 3) << c.name;
        EXPECT_EQ(loaded.moSynoniemList.SynVEMCode(1), "310711")
            << c.name << ": no mark before the first code";
        EXPECT_EQ(loaded.moSynoniemList.Naam(2), c.naam2) << c.name;
        EXPECT_EQ(loaded.moSynoniemList.Naam(3), c.naam3) << c.name;
        EXPECT_EQ(loaded.moSynoniemList.Hoofdnaam(3), "Machinist") << c.name << ": the columns stay in place";
        const std::vector<QString> expected =
            c.verliesRegel == 0 ? std::vector<QString>{}
                                : std::vector<QString>{
                                      "Het bestand " + fixture.Files().opleidingen +
                                      " bevat tekens die in Windows-1252 niet bestaan (het eerste in regel " +
                                      QString::number(c.verliesRegel) + "); ze worden als \"?\" getoond."};
        EXPECT_EQ(loaded.loadNotices, expected) << c.name;
    }
}

// The code lists are read twice (tree and code book): a file is reported once.
TEST(LoadClassificationTest, LostCharactersAreReportedOncePerFile) {
    FixtureClassification fixture;
    fixture.folder.Write("sector.txt", "05 Algemeen \xC5\x81\r\n10 Techniek \xC5\x81\r\n");
    fixture.folder.Write("rubriek.txt",
                         "0711 Havo\r\n1111 Burgerlijke bouwkunde\r\n1112 Wegenbouw \xE6\x97\xA5\r\n"
                         "1211 Constructie\r\n");
    const Classification c = fixture.Load();
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    ASSERT_EQ(c.loadNotices.size(), 2u);
    EXPECT_TRUE(c.loadNotices[0].contains(fixture.Files().sector + " bevat") &&
                c.loadNotices[0].contains("regel 1)"));
    EXPECT_TRUE(c.loadNotices[1].contains(fixture.Files().rubriek + " bevat") &&
                c.loadNotices[1].contains("regel 3)"));
    EXPECT_EQ(c.moTopNode->FindNode("05")->Omschrijving(), "Algemeen ?");
    EXPECT_EQ(c.moCodering.FindCodeOmschrijving("1112", "rubriek"), "1112 Wegenbouw ?");
}

// Only a regular file is read: a FIFO would block the load for good, a device never ends.
TEST(LoadClassificationTest, ADataFileThatIsNoRegularFileFailsAsUnopenable) {
    for (const char* name : {"fifo", "device"}) {
        FixtureClassification fixture;
        // The sample file has to go first: neither a FIFO nor a link can be made at a path that
        // already exists.
        fixture.folder.Remove("rubriek.txt");
        // The device is reached through a symbolic link, so the check has to look at the link's
        // target and not at the link itself.
        if (std::string(name) == "fifo")
            ASSERT_EQ(mkfifo(QFile::encodeName(fixture.Files().rubriek).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link("/dev/zero", fixture.Files().rubriek));
        const Classification c = fixture.Load();
        ASSERT_TRUE(c.loadError) << name;
        EXPECT_TRUE(c.loadError->contains("Failed to open file: " + fixture.Files().rubriek)) << name;
    }
}

// A subsector code and the sector code expected for it, both as two-digit text.
struct SectorCase {
    const char* subsector;
    const char* sector;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without
// it, the raw bytes of the struct would be printed.
void PrintTo(const SectorCase& g, std::ostream* os) {
    *os << g.subsector;
}

class SectorCodeTest : public ::testing::TestWithParam<SectorCase> {};

// The result stays two digits wide: 07 gives "05" and 04 gives "00", not "0". A multiple of five,
// such as 15, is its own sector.
TEST_P(SectorCodeTest, RoundsDownToAMultipleOfFive) {
    EXPECT_EQ(RequireSectorCode(GetParam().subsector), GetParam().sector);
}

INSTANTIATE_TEST_SUITE_P(Codes, SectorCodeTest,
                         ::testing::Values(SectorCase{"12", "10"}, SectorCase{"07", "05"},
                                           SectorCase{"15", "15"}, SectorCase{"04", "00"},
                                           SectorCase{"99", "95"}));

TEST(SectorCodeTest, ACodeThatIsNotANumberIsATypeMismatch) {
    // "1a" starts with a digit, so reading only the leading digits would wrongly accept it; the
    // empty text must not count as 0.
    for (const char* code : {"1a", "", "ab"}) {
        // Raised runs the call and hands back the error it raised, so its number can be compared;
        // the code serves as the label.
        EXPECT_EQ(vemkern::Raised([&] { RequireSectorCode(code); }, code).Number(),
                  MErrorHandler::kErrTypeMismatch);
    }
}

} // namespace
