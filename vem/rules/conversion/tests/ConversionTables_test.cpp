#include "io/conversion/LoadConversionTables.h"
#include "io/settings/CReadIniFile.h"
#include "rules/classification/tests/FixtureClassification.h"
#include "rules/conversion/ConversionTables.h"
#include "rules/conversion/ConversionTexts.h"
#include "testsupport/TempProgramFolder.h"

#include <vemkern/testing/Raised.h>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Conversion;
using vemkern::Raised;

namespace {

// A file that cannot be opened fails the test but does not stop it: ASSERT_TRUE needs a void
// function, so the caller goes on with an empty string.
std::string Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

const QString kDocumenten = QStringLiteral(VEM_SAMPLE_DIR "/Documenten/");

TEST(ConversionTables, ReadsTheSampleTables) {
    const LoadedTables geladen =
        LoadTables(kDocumenten + "ConversieVEM-ISCED.csv", kDocumenten + "Aggregatieschema.csv",
                   kDocumenten + "Wijzigingen.csv");
    // The streamed front() is evaluated only when the expectation fails, so an empty list is never
    // asked for its first message.
    EXPECT_TRUE(geladen.meldingen.empty()) << geladen.meldingen.front().toStdString();
    const Tables& t = geladen.tabellen;
    // An education code carries two keys: the first two digits give the level (42) and the last
    // four the field code (3811), from which the sector is derived.
    EXPECT_EQ(t.IscedOf("423811"), "6");
    EXPECT_EQ(t.IscedOf("533811"), "8");
    EXPECT_EQ(t.AggregaatOf("423811"), "Techniek"); // subsector 38: sector 35
    EXPECT_EQ(t.AggregaatOf("454511"), "Zorg en welzijn");
    // ChangesTo takes the six-digit education code and finds changes by their new code, here 3811;
    // ChangeOf below takes the four-digit old code itself.
    EXPECT_EQ(t.ChangesTo("423811"),
              (std::vector<Change>{{"3381", "3811", "Bouwkunde ondergebracht bij rubrieksgroep 381"}}));
    // A fatal assertion, because the next check dereferences the pointer.
    ASSERT_NE(t.ChangeOf("2723"), nullptr);
    EXPECT_EQ(t.ChangeOf("2723")->toelichting,
              "Financi\xEBle dienstverlening samengevoegd"); // Windows-1252 kept
    EXPECT_EQ(t.ChangeOf("3811"), nullptr);                  // a new code is no old code
}

TEST(ConversionTables, LinesThatDoNotFitAreSkippedAndCounted) {
    struct Case {
        const char* name;
        TableKind soort;
        const char* tekst;
        // The rows to be kept, in file order. For the ISCED and aggregate tables the description
        // is dropped: the third file column becomes the second field and the last field stays
        // empty.
        std::vector<Row> rijen;
        int32_t overgeslagen;
        // Counted from 1 over the lines of the file, header included, so the first data line under
        // a header is 2; 0 means that nothing was skipped.
        int32_t eersteOvergeslagen;
        bool zonderKopregel;
    };
    const Case cases[] = {
        {"short line",
         TableKind::Isced,
         "Niveau;Omschrijving;ISCED\r\n31;mbo 1\r\n32;mbo 2;3\r\n",
         {{"32", "3", ""}},
         1,
         2,
         false},
        {"non-numeric code",
         TableKind::Wijzigingen,
         "Oude code;Nieuwe code;Toelichting\r\n33x1;3811;a\r\n3381;38 1;b\r\n4623;4612;c\r\n",
         {{"4623", "4612", "c"}},
         2,
         2,
         false},
        {"non-numeric ISCED level", TableKind::Isced, "N;O;I\r\n31;mbo 1;drie\r\n", {}, 1, 2, false},
        {"empty aggregate",
         TableKind::Aggregaat,
         "S;O;A\n05;Algemeen;\n10;Onderwijs;Overig\n",
         {{"10", "Overig", ""}},
         1,
         2,
         false},
        {"repeated key: the first counts",
         TableKind::Aggregaat,
         "S;O;A\r\n05;a;Een\r\n05;a;Twee\r\n",
         {{"05", "Een", ""}},
         1,
         3,
         false},
        {"missing header: the first line is data",
         TableKind::Isced,
         "31;mbo 1;3\r\n42;hbo;6\r\n",
         {{"31", "3", ""}, {"42", "6", ""}},
         0,
         0,
         true},
        {"blank lines, quotes, lone CR, blanks",
         TableKind::Wijzigingen,
         "Oud;Nieuw;Toelichting\r\r\n \"3381\" ; 3811 ;\"a; \"\"b\"\"\"\r4623;4612;x;y\r\n",
         {{"3381", "3811", "a; \"b\""}, {"4623", "4612", "x;y"}},
         0,
         0,
         false},
        {"UTF-8 with its mark",
         TableKind::Wijzigingen,
         "\xEF\xBB\xBFOud;Nieuw;T\n2723;2721;Financi\xC3\xABle\n",
         {{"2723", "2721", "Financi\xEBle"}},
         0,
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedTable tabel = ParseTable(c.soort, c.tekst);
        EXPECT_EQ(tabel.rijen, c.rijen);
        EXPECT_EQ(tabel.overgeslagen, c.overgeslagen);
        EXPECT_EQ(tabel.eersteOvergeslagen, c.eersteOvergeslagen);
        EXPECT_EQ(tabel.zonderKopregel, c.zonderKopregel);
    }
}

// The content alone decides on a refusal, and the description of the error is the reason that
// later appears between brackets in the loading message.
TEST(ConversionTables, WhatIsNoSuchTextIsRefused) {
    const std::string pdf = Read(QStringLiteral(VEM_SAMPLE_DIR "/Documenten/PublicatieVEM.pdf"));
    const std::string docx = Read(QStringLiteral(VEM_SAMPLE_DIR "/Documenten/PublicatieVEM.docx"));
    // The case with a zero byte passes its length of 12, since a plain literal would end at that
    // byte and lose the very thing under test. In the case after it a semicolon in the second line
    // does not help: the first line must have one. A file with nothing but blanks and line ends
    // counts as empty.
    const std::pair<std::string, std::string> cases[] = {
        {pdf, "het is een pdf-bestand"},
        {docx, "het is een spreadsheet of ander zip-bestand"},
        {std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8),
         "het is een spreadsheet of ander Office-bestand"},
        {std::string("Oud;Nieuw\0;x", 12), "het bevat binaire gegevens"},
        {"Toelichting bij de applicatie VEM\r\nMet deze applicatie;\r\n",
         "de eerste regel is geen kopregel met kolommen gescheiden door ';'"},
        {"\r\n  \r\n", "het bestand is leeg"},
    };
    for (const auto& [bytes, reden] : cases) {
        SCOPED_TRACE(reden);
        const auto e = Raised([&] { ParseTable(TableKind::Wijzigingen, bytes); });
        EXPECT_EQ(e.Number(), vemkern::kErrInvalidArgument);
        EXPECT_EQ(e.Description(), reden);
    }
}

// Each table is read or left out on its own, with one line for standard error about
// each that is left out or had lines skipped.
TEST(ConversionTables, ATableLeftOutLeavesTheOthers) {
    TempProgramFolder folder;
    folder.Write("Documenten/isced.csv", Read(kDocumenten + "PublicatieVEM.pdf"));
    folder.Write("Documenten/wijzigingen.csv", "Oud;Nieuw;T\r\n3381;3811;a\r\n3382;\r\n");
    folder.Write("VEM.ini",
                 "[PADEN]\r\nPADTekstBestanden=\\Documenten\\\r\n[BESTANDEN]\r\nFileISCED=isced.csv\r\n"
                 "FileAggregatieschema=weg.csv\r\nFileWijzigingen=wijzigingen.csv\r\n");
    const LoadedTables geladen = LoadTables(CReadIniFile());
    EXPECT_FALSE(geladen.tabellen.HasTable(TableKind::Isced));
    EXPECT_FALSE(geladen.tabellen.HasTable(TableKind::Aggregaat));
    EXPECT_TRUE(geladen.tabellen.HasTable(TableKind::Wijzigingen));
    const QString doc = QDir::toNativeSeparators(folder.Folder() + "/Documenten/");
    ASSERT_EQ(geladen.meldingen.size(), 3u);
    EXPECT_EQ(geladen.meldingen[0],
              "Geen conversie via de conversie naar ISCED: het bestand " + doc +
                  "isced.csv is geen tekstbestand met kolommen gescheiden door ';' (het "
                  "is een pdf-bestand).");
    EXPECT_EQ(geladen.meldingen[1],
              "Geen conversie via het aggregatieschema: het bestand " + doc + "weg.csv ontbreekt.");
    EXPECT_EQ(geladen.meldingen[2],
              "Het bestand " + doc +
                  "wijzigingen.csv: 1 regel overgeslagen die niet in de tabel past (regel 3).");
    EXPECT_EQ(CurrentEducationText(geladen.tabellen, "423811"), "gewijzigd, was 3381 (a)");
}

// Why a table is left out, told by its cause; the skipped lines by their number.
TEST(ConversionTables, ATableLeftOutIsToldByItsCause) {
    TempProgramFolder folder;
    QFile groot(folder.Folder() + "/Documenten/groot.csv");
    ASSERT_TRUE(QDir().mkpath(folder.Folder() + "/Documenten/map.csv"));
    ASSERT_TRUE(groot.open(QIODevice::WriteOnly) &&
                groot.resize(int64_t(65) << 20)); // sparse: nothing written
    groot.close();
    folder.Write("Documenten/twee.csv", "Oud;Nieuw;T\r\n3381;3811;a\r\n3382;\r\n3383\r\n");
    const QString doc = QDir::toNativeSeparators(folder.Folder() + "/Documenten/");
    const LoadedTables geladen = LoadTables(doc + "groot.csv", doc + "map.csv", doc + "twee.csv");
    EXPECT_EQ(
        geladen.meldingen,
        (std::vector<QString>{
            "Geen conversie via de conversie naar ISCED: het bestand " + doc +
                "groot.csv is te groot (65 MB; hoogstens 64 MB).",
            "Geen conversie via het aggregatieschema: het bestand " + doc + "map.csv is geen gewoon bestand.",
            "Het bestand " + doc +
                "twee.csv: 2 regels overgeslagen die niet in de tabel passen (de eerste is regel 3)."}));
}

// Level 42 and sector 35 are the only ones known here. Two old codes lead to 3811, one of them
// without an explanation, so that several changes and an empty explanation can be tested on one
// education.
Tables SampleTables() {
    Tables t;
    t.SetTable(TableKind::Isced, ParseTable(TableKind::Isced, "N;O;I\n42;hbo;6\n"));
    t.SetTable(TableKind::Aggregaat, ParseTable(TableKind::Aggregaat, "S;O;A\n35;Techniek;Techniek\n"));
    t.SetTable(TableKind::Wijzigingen,
               ParseTable(TableKind::Wijzigingen,
                          "O;N;T\n3381;3811;Bouwkunde verplaatst\n3382;3811;\n4623;4612;x\n"));
    return t;
}

TEST(ConversionTexts, TheCurrentEducationsConversions) {
    const Tables t = SampleTables();
    // The parts follow a fixed order: level, aggregate, then the changes in table order. The
    // change from 3382 has no explanation and therefore gets no brackets.
    EXPECT_EQ(CurrentEducationText(t, "423811"), "ISCED-niveau 6; aggregaat Techniek; gewijzigd, was 3381 "
                                                 "(Bouwkunde verplaatst); gewijzigd, was 3382");
    // Field code 3711 also falls in sector 35, so it has the aggregate, but no old code was
    // changed into it.
    EXPECT_EQ(CurrentEducationText(t, "423711"), "ISCED-niveau 6; aggregaat Techniek");
    EXPECT_EQ(CurrentEducationText(t, "314612"), "gewijzigd, was 4623 (x)"); // level and sector not known
    EXPECT_EQ(CurrentEducationText(t, "314613"), "");
    EXPECT_EQ(CurrentEducationText(t, "3146"), ""); // the field code is positions 3 to 6, all four
    EXPECT_EQ(CurrentEducationText(t, "31"), "");
    EXPECT_EQ(CurrentEducationText(Tables(), "423811"), "");
}

TEST(ConversionTexts, AnOldCodeAmongTheFilterWords) {
    const Tables t = SampleTables();
    auto node = [](NodeRule::Kind soort, const char* code) {
        NodeRule regel;
        regel.kind = soort;
        regel.code = code;
        return regel;
    };
    const auto zoek = OldCodeSearchOf(t, node(NodeRule::Kind::Root, "0"), {"bouw", "3381", "4623"});
    ASSERT_TRUE(zoek);
    EXPECT_EQ(OldCodeText(zoek->wijziging), "3381 is nu 3811");
    EXPECT_EQ(zoek->woorden, (std::vector<std::string>{"bouw", "4623"}));
    ASSERT_TRUE(zoek->knoop);
    EXPECT_EQ(zoek->knoop->kind, NodeRule::Kind::Category);
    EXPECT_EQ(zoek->knoop->code, "3811");

    // The new code's educations only as far as the node holds them.
    const std::pair<NodeRule, bool> knopen[] = {
        {node(NodeRule::Kind::Sector, "35"), true},      {node(NodeRule::Kind::Sector, "30"), false},
        {node(NodeRule::Kind::Subsector, "38"), true},   {node(NodeRule::Kind::Subsector, "381"), true},
        {node(NodeRule::Kind::Subsector, "33"), false},  {node(NodeRule::Kind::Category, "3811"), true},
        {node(NodeRule::Kind::Category, "3381"), false}, {node(NodeRule::Kind::Nothing, ""), false},
    };
    for (const auto& [knoop, binnen] : knopen) {
        SCOPED_TRACE(knoop.code);
        EXPECT_EQ(OldCodeSearchOf(t, knoop, {"3381"})->knoop.has_value(), binnen);
    }
    EXPECT_FALSE(OldCodeSearchOf(t, node(NodeRule::Kind::Root, "0"), {"3811", "338*"}));
}

} // namespace

namespace {

// The old code 9999 is now 1211 (Constructie): the fixture's educations 4 (421211) and
// 6 (311211) are under it; education 2 (321111) holds "9999" nowhere.
TEST(ConversionTexts, AFillWithAnOldCodeListsTheEducationsUnderItsNewCode) {
    const FixtureClassification fixture;
    const Classification c = fixture.Load();
    ASSERT_FALSE(c.loadError) << c.loadError->toStdString();
    Tables t;
    t.SetTable(TableKind::Wijzigingen, ParseTable(TableKind::Wijzigingen, "O;N;T\n9999;1211;samengevoegd\n"));
    // The flags run parallel to the level names, and the first stands for all levels. The second
    // choice below leaves only codes that start with 4.
    const LevelChoice alle{{"Alle niveaus", "3 Mbo", "4 Hbo"}, {true, false, false}};
    const LevelChoice hbo{{"Alle niveaus", "3 Mbo", "4 Hbo"}, {false, false, true}};
    NodeRule root;
    root.kind = NodeRule::Kind::Root;
    NodeRule sector05;
    sector05.kind = NodeRule::Kind::Sector;
    sector05.code = "05";
    // The node and choice are references to the locals above, which outlive the table.
    const struct {
        const char* naam;
        const NodeRule& knoop;
        const LevelChoice& keuze;
        std::vector<std::string> woorden;
        std::vector<int32_t> rijen;
    } gevallen[] = {
        {"the old code alone", root, alle, {"9999"}, {3, 5}},
        {"with another word", root, alle, {"machinist", "9999"}, {5}},
        {"by the levels", root, hbo, {"9999"}, {3}},
        {"outside the node", sector05, alle, {"9999"}, {}},
    };
    // Rows count from 0, so educations 4 and 6 are rows 3 and 5. "machinist" leaves row 5, and the
    // hbo choice leaves row 3 (421211). Sector 05 does not hold 1211, which gives no rows, but the
    // message is still returned.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto extra = FillOldCode(c, t, g.knoop, g.keuze, g.woorden, {});
        ASSERT_TRUE(extra);
        EXPECT_EQ(extra->rijen, g.rijen);
        EXPECT_EQ(extra->tekst, "9999 is nu 1211");
    }
    // A new code is no old code, so there is nothing to add to the ordinary search.
    EXPECT_FALSE(FillOldCode(c, t, root, alle, {"1211"}, {}));
}

} // namespace
