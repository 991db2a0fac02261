// vem-zoek's conversions: the decoded code's ISCED level, aggregate and old field code,
// the new code of an old one, and two editions compared.

#include "cli/tests/RunVemZoek.h"
#include "testsupport/TempProgramFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs vem-zoek as a child process and checks the tables and JSON it prints for conversions and
// for the comparison of two editions. Output passes through two helpers, one parsing JSON and one
// cutting text into lines; both record a failure without ending the test, so the tests check sizes
// before they use positions. The comparison test works on an edition that its fixture generates in
// a temporary folder, together with the generator's own list of changes, which serves as the
// expected answer. Exit codes are part of what is checked: 0 for a result, 1 for none, 2 for wrong
// use or an unusable folder.
QJsonArray JsonArray(const Outcome& u) {
    QJsonParseError fout;
    const QJsonArray lijst = QJsonDocument::fromJson(u.uit, &fout).array();
    EXPECT_EQ(fout.error, QJsonParseError::NoError)
        << fout.errorString().toStdString() << u.uit.toStdString();
    return lijst;
}

// Splitting at line feeds leaves an empty piece after the last one: "a\nb\n" gives "a", "b" and
// "". That piece is checked and taken off. Empty lines in between stay, so an index is still a
// line number. Empty output gives an empty list and passes.
QStringList Lines(const QByteArray& uit) {
    QStringList regels = QString::fromUtf8(uit).split('\n');
    EXPECT_EQ(regels.takeLast(), "") << "the output ends in a line feed";
    return regels;
}

// The conversions hang on the last four characters: 423811 holds 3811, which replaced 3381, while
// 204311 holds 4311, which replaced nothing.
TEST(VemZoekConversions, DecodeAddsTheConversionsInTsvAndJson) {
    const Outcome json = VemZoekOnSample({"--decodeer", "--formaat", "json", "423811", "204311"});
    EXPECT_EQ(json.exitCode, 0) << json.fout.toStdString();
    EXPECT_TRUE(json.fout.isEmpty()) << json.fout.toStdString();
    const QJsonArray codes = JsonArray(json);
    ASSERT_EQ(codes.size(), 2);
    EXPECT_EQ(codes[0]["isced"].toString(), "6");
    EXPECT_EQ(codes[0]["aggregaat"].toString(), "Techniek");
    EXPECT_EQ(codes[0]["gewijzigd_van"].toString(), "3381");
    EXPECT_EQ(codes[1]["isced"].toString(), "2");
    EXPECT_EQ(codes[1]["gewijzigd_van"].toString(), "") << "4311 is no new code";
    // toString() gives an empty text for an absent key too, so only this check shows that the key
    // is there and holds a text.
    EXPECT_TRUE(codes[1]["gewijzigd_van"].isString());

    const Outcome tsv = VemZoekOnSample({"--decodeer", "--formaat", "tsv", "423811"});
    const QStringList regels = Lines(tsv.uit);
    ASSERT_EQ(regels.size(), 2);
    const QStringList kop = regels[0].split('\t');
    const QStringList velden = regels[1].split('\t');
    // Columns are found by their place in the header below, which holds only when header and row
    // are equally long.
    ASSERT_EQ(kop.size(), velden.size());
    EXPECT_EQ(kop.mid(0, 4), (QStringList{"vemcode", "bekend", "niveau_code", "niveau_omschrijving"}));
    // The conversions are the last three columns, so they are counted from the end and the columns
    // before them may grow in number.
    EXPECT_EQ(kop.mid(kop.size() - 3), (QStringList{"isced", "aggregaat", "gewijzigd_van"}));
    EXPECT_EQ(velden.mid(velden.size() - 3), (QStringList{"6", "Techniek", "3381"}));
    EXPECT_EQ(velden[kop.indexOf("rubriek_code")], "3811");
}

// A table whose document is missing or is no such text gives empty fields, and one line
// on standard error; the decoding itself goes on.
TEST(VemZoekConversions, AbsentTablesGiveEmptyFields) {
    TempProgramFolder folder;
    folder.CopyFrom(VEM_SAMPLE_DIR);
    folder.Remove("Documenten/ConversieVEM-ISCED.csv");
    folder.Write("Documenten/Aggregatieschema.csv", "%PDF-1.4\n");
    folder.Write("Documenten/Wijzigingen.csv",
                 "Oude code;Nieuwe code;Toelichting\r\n3381;3811;x\r\nkapot\r\n");
    const Outcome u = VemZoek({"--map", folder.Folder(), "--decodeer", "--formaat", "tsv", "423811"});
    EXPECT_EQ(u.exitCode, 0);
    const QStringList velden = Lines(u.uit).value(1).split('\t');
    EXPECT_EQ(velden.mid(velden.size() - 3), (QStringList{"", "", "3381"}));
    const QStringList fout = Lines(u.fout);
    ASSERT_EQ(fout.size(), 3) << u.fout.toStdString();
    EXPECT_TRUE(fout[0].startsWith("vem-zoek: Geen conversie via de conversie naar ISCED"))
        << fout[0].toStdString();
    EXPECT_TRUE(fout[1].endsWith("(het is een pdf-bestand).")) << fout[1].toStdString();
    EXPECT_TRUE(fout[2].endsWith("1 regel overgeslagen die niet in de tabel past (regel 3)."))
        << fout[2].toStdString();
}

TEST(VemZoekConversions, TheNewCodeOfAnOldOne) {
    const Outcome tekst = VemZoekOnSample({"--oude-code", "3381"});
    EXPECT_EQ(tekst.exitCode, 0);
    EXPECT_EQ(tekst.uit, "3811 Bouwkunde ondergebracht bij rubrieksgroep 381\n");
    // One old code gives one JSON object, not an array. Comparing whole objects also catches a key
    // too many.
    const Outcome json = VemZoekOnSample({"--oude-code", "2723", "--formaat", "json"});
    EXPECT_EQ(
        QJsonDocument::fromJson(json.uit).object(),
        (QJsonObject{{"oude_code", "2723"},
                     {"nieuwe_code", "2721"},
                     {"toelichting", QString::fromUtf8("Financi\xC3\xABle dienstverlening samengevoegd")}}));
    // 3811 occurs as a new code only, 9999 not at all, and 33 is just the start of 3381: a code
    // must match whole and on the old side.
    for (const char* onbekend : {"3811", "9999", "33"}) {
        const Outcome u = VemZoekOnSample({"--oude-code", onbekend});
        EXPECT_EQ(u.exitCode, 1) << onbekend;
        EXPECT_EQ(u.uit, "");
        EXPECT_EQ(u.fout, QByteArray("vem-zoek: '") + onbekend +
                              "' is geen oude code in de wijzigingen t.o.v. de vorige editie.\n");
    }
    // Exit code 2 marks wrong use, apart from the 1 of a code that was not found.
    EXPECT_EQ(VemZoekOnSample({"--oude-code", "3381", "leraar"}).exitCode, 2) << "no search words";
}

// A next edition of the sample as the generator makes it, and what it says it changed.
class NextEdition : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here keeps the test body from running, so the test never sees a
    // half-made edition.
    void SetUp() override {
        const QString python = QStandardPaths::findExecutable("python3");
        if (python.isEmpty())
            GTEST_SKIP() << "no python3 to run the generator";
        QProcess generator;
        // The sample folder is a string literal joined to the text after it. Four changes are
        // asked for, and the comparison must find four of each of its kinds, 16 rows in all.
        generator.start(python, {VEM_SAMPLE_DIR "/../tools/gen_sample.py", "--next-edition-of",
                                 VEM_SAMPLE_DIR, "--changes", "4", "--seed", "3", "--out", map.path()});
        ASSERT_TRUE(generator.waitForFinished(120000));
        ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
        veranderd = Lines(generator.readAllStandardOutput());
    }

    // Every test gets a fixture of its own, hence a folder of its own, which is removed with the
    // fixture.
    QTemporaryDir map;
    QStringList veranderd; // kind, education number, sequence number
};

TEST_F(NextEdition, TheComparisonFindsExactlyTheGeneratedChanges) {
    // --map names the new edition and --vergelijk the old one; swapping them turns added into
    // removed.
    const Outcome tsv = VemZoek({"--map", map.path(), "--vergelijk", VEM_SAMPLE_DIR});
    EXPECT_EQ(tsv.exitCode, 0);
    // The totals go to standard error, so standard output holds nothing but the table.
    EXPECT_EQ(tsv.fout, "vem-zoek: 4 toegevoegd, 4 verwijderd, 4 hernoemd, 4 hergecodeerd\n");
    QStringList regels = Lines(tsv.uit);
    ASSERT_FALSE(regels.isEmpty());
    // Taking the header off makes row i of the table the same change as element i of the JSON
    // array below.
    EXPECT_EQ(regels.takeFirst(),
              "soort\topleidingsnummer\tvolgnummer\toud_vemcode\toud_naam\toud_hoofdnaam\t"
              "nieuw_vemcode\tnieuw_naam\tnieuw_hoofdnaam");
    QStringList gevonden;
    for (const QString& regel : regels) {
        const QStringList velden = regel.split('\t');
        ASSERT_EQ(velden.size(), 9) << regel.toStdString();
        // The first three columns are kind, education number and sequence number, joined just as
        // the generator prints them.
        gevonden.push_back(velden.mid(0, 3).join('\t'));
        // Columns 3 to 5 describe the old side and 6 to 8 the new one. An added education has no
        // old code and a removed one no new code; the other kinds have both.
        const bool oud = !velden[3].isEmpty(), nieuw = !velden[6].isEmpty();
        EXPECT_EQ(oud, velden[0] != "toegevoegd") << regel.toStdString();
        EXPECT_EQ(nieuw, velden[0] != "verwijderd") << regel.toStdString();
        // A renamed education keeps its code and a recoded one its name, so a row shows one kind
        // of change at a time.
        if (velden[0] == "hernoemd") {
            EXPECT_TRUE(velden[7].endsWith("(herzien)") && velden[3] == velden[6]) << regel.toStdString();
        } else if (velden[0] == "hergecodeerd") {
            EXPECT_TRUE(velden[3] != velden[6] && velden[4] == velden[7]) << regel.toStdString();
        }
    }
    // Comparing lists compares their order too, so the rows must come in the generator's order.
    EXPECT_EQ(gevonden, veranderd);

    const QJsonArray json =
        JsonArray(VemZoek({"--map", map.path(), "--vergelijk", VEM_SAMPLE_DIR, "--formaat", "json"}));
    ASSERT_EQ(json.size(), regels.size());
    for (int i = 0; i < json.size(); ++i) {
        const QStringList velden = regels[i].split('\t');
        EXPECT_EQ(json[i]["soort"].toString(), velden[0]);
        // A side that does not exist reads as an empty text here, just like the empty column in
        // the table.
        EXPECT_EQ(json[i]["oud"]["naam"].toString(), velden[4]);
        EXPECT_EQ(json[i]["nieuw"]["vemcode"].toString(), velden[6]);
    }

    // The other way round the added are the removed.
    const Outcome omgekeerd = VemZoekOnSample({"--vergelijk", map.path()});
    QStringList verwijderd;
    // Each removed row is rewritten as an added one with the same two numbers, so that it can be
    // compared with the generator's lines.
    for (const QString& regel : Lines(omgekeerd.uit).filter(QRegularExpression("^verwijderd\t")))
        verwijderd.push_back("toegevoegd\t" + regel.section('\t', 1, 2));
    EXPECT_EQ(verwijderd, veranderd.filter(QRegularExpression("^toegevoegd\t")));
}

TEST(VemZoekCompare, AnEditionAgainstItselfAndAgainstABrokenFolder) {
    const Outcome zelf = VemZoekOnSample({"--vergelijk", VEM_SAMPLE_DIR});
    EXPECT_EQ(zelf.exitCode, 1) << "no differences";
    EXPECT_EQ(Lines(zelf.uit).size(), 1) << "the header only";
    EXPECT_EQ(zelf.fout, "vem-zoek: 0 toegevoegd, 0 verwijderd, 0 hernoemd, 0 hergecodeerd\n");

    TempProgramFolder kapot;
    kapot.CopyFrom(VEM_SAMPLE_DIR);
    kapot.Remove("Programma/opleidingen.txt");
    QTemporaryDir leeg;
    const std::pair<QString, QString> mappen[] = {
        {kapot.Folder(), QDir::toNativeSeparators(kapot.Full("Programma/opleidingen.txt"))},
        {leeg.path(), "In de map " + QDir::toNativeSeparators(leeg.path()) + " staat geen VEM.ini."},
        {"/nonexistent/vem",
         "In de map " + QDir::toNativeSeparators("/nonexistent/vem") + " staat geen VEM.ini."},
    };
    for (const auto& [map, reden] : mappen) {
        SCOPED_TRACE(map.toStdString());
        const Outcome u = VemZoekOnSample({"--vergelijk", map});
        EXPECT_EQ(u.exitCode, 2);
        EXPECT_EQ(u.uit, "");
        const QString fout = QString::fromUtf8(u.fout);
        EXPECT_TRUE(fout.startsWith("vem-zoek: De editie in '" + map + "' kan niet worden vergeleken: "))
            << u.fout.toStdString();
        EXPECT_TRUE(fout.contains(reden)) << u.fout.toStdString();
    }
}

} // namespace
