// vem-zoek with the answer book and the quality figures, run as a user runs it on the
// sample program folder.

#include "cli/tests/RunVemZoek.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Fields(const QByteArray& output, int line) {
    return QString::fromUtf8(output).split('\n').at(line).split('\t');
}

constexpr const char* kHeader = "antwoord\topleidingsnummer\tVEM-code\taantal\tgewijzigd\n";

// A result's choices go into a new book; coding with it takes the book's decision first: a
// hit automatisch at 100 "uit antwoordenboek", two numbers for one answer to be checked.
TEST(VemZoekBook, LearnedThenLookedUpFirst) {
    QTemporaryDir map;
    const QString resultaat = map.filePath("resultaat.csv"), boek = map.filePath("boek.tsv");
    WriteAll(resultaat, "regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"
                        "1;Kok!;335111;100463;Vakopleiding Kok en keuken;75;gekozen\r\n"
                        "2;leraar;701221;105357;Cursus Leraar wiskunde;97;automatisch\r\n");
    const Outcome geleerd = VemZoekOnSample({"--leer", resultaat, "--antwoordenboek", boek});
    ASSERT_EQ(geleerd.exitCode, 0) << geleerd.fout.toStdString();
    EXPECT_TRUE(geleerd.fout.startsWith("vem-zoek: 1 gekozen regel opgenomen in"))
        << geleerd.fout.toStdString();
    const QByteArray inhoud = ReadAll(boek);
    EXPECT_TRUE(inhoud.startsWith(QByteArray(kHeader) + "kok\t100463\t335111\t1\t")) << inhoud.toStdString();

    const Outcome gecodeerd =
        VemZoekOnSample({"--codeer", "-", "--antwoordenboek", boek, "--max", "2"}, "kok\nleraar\n");
    ASSERT_EQ(gecodeerd.exitCode, 0) << gecodeerd.fout.toStdString();
    EXPECT_EQ(Fields(gecodeerd.uit, 0).mid(0, 6),
              (QStringList{"regel", "tekst", "aantal", "status", "bron", "vemcode_1"}));
    EXPECT_EQ(Fields(gecodeerd.uit, 1).mid(3, 6),
              (QStringList{"automatisch", "uit antwoordenboek", "335111", "100463",
                           "Vakopleiding Kok en keuken", "100"}));
    EXPECT_EQ(Fields(gecodeerd.uit, 2)[4], "") << "not in the book: the engine's";

    WriteAll(boek, QByteArray(kHeader) +
                       "kok\t100463\t335111\t1\t2027-01-05\nkok\t106868\t335111\t2\t2027-01-05\n");
    const Outcome tweeErin =
        VemZoekOnSample({"--codeer", "-", "--antwoordenboek", boek, "--formaat", "json"}, "kok\n");
    ASSERT_EQ(tweeErin.exitCode, 0);
    EXPECT_TRUE(tweeErin.uit.contains("\"status\":\"controleren\",\"bron\":\"uit antwoordenboek\""))
        << tweeErin.uit.toStdString();
    EXPECT_TRUE(tweeErin.uit.contains("100463") && tweeErin.uit.contains("106868"));
}

// What is no book is refused with the reason, and nothing is written over it; a merge
// lists the answers the books decide apart.
TEST(VemZoekBook, NoBookRefusedAndConflictsOfAMergeListed) {
    QTemporaryDir map;
    const QString boek = map.filePath("boek.tsv"), ander = map.filePath("ander.tsv"),
                  resultaat = map.filePath("r.csv");
    WriteAll(boek, "regel;antwoord\r\n1;kok\r\n");
    WriteAll(resultaat, "regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n");
    const Outcome geweigerd = VemZoekOnSample({"--leer", resultaat, "--antwoordenboek", boek});
    EXPECT_EQ(geweigerd.exitCode, 2);
    EXPECT_TRUE(geweigerd.fout.contains("is geen antwoordenboek: de eerste regel is niet"))
        << geweigerd.fout.toStdString();
    EXPECT_EQ(ReadAll(boek), "regel;antwoord\r\n1;kok\r\n");

    WriteAll(boek, QByteArray(kHeader) + "kok\t100463\t335111\t3\t2027-01-02\n");
    WriteAll(ander, QByteArray(kHeader) + "kok\t106868\t335111\t1\t2027-01-04\n");
    const Outcome samen = VemZoekOnSample({"--samenvoegen", ander, "--antwoordenboek", boek});
    ASSERT_EQ(samen.exitCode, 0) << samen.fout.toStdString();
    EXPECT_EQ(ReadAll(boek), QByteArray(kHeader) +
                                 "kok\t100463\t335111\t3\t2027-01-02\nkok\t106868\t335111\t1\t2027-01-04\n");
    EXPECT_TRUE(samen.fout.contains("1 antwoord met meer dan \xC3\xA9\xC3\xA9n opleidingsnummer:"))
        << samen.fout.toStdString();
    EXPECT_TRUE(samen.fout.contains("\"kok\": 100463, 106868"));
    const Outcome zonderBoek = VemZoekOnSample({"--leer", resultaat});
    EXPECT_EQ(zonderBoek.exitCode, 2);
    EXPECT_TRUE(zonderBoek.fout.contains("--leer verwacht ook --antwoordenboek BOEK."))
        << zonderBoek.fout.toStdString();
}

// The quality figures of a small file: one answer the engine puts right first, one it
// cannot know.
TEST(VemZoekBook, QualityOfAFileWithTheRightNumbers) {
    QTemporaryDir map;
    const QString bekend = map.filePath("bekend.csv");
    WriteAll(bekend, "antwoord;opleidingsnummer\nverpleegkunde hbo;107983\nkok;999999\n");
    const Outcome tabel = VemZoekOnSample({"--kwaliteit", bekend});
    ASSERT_EQ(tabel.exitCode, 0) << tabel.fout.toStdString();
    EXPECT_TRUE(tabel.uit.startsWith(
        "2 antwoorden; de juiste opleiding als eerste: 50,0 %, bij de eerste drie: 50,0 %."))
        << tabel.uit.toStdString();
    const Outcome tsv = VemZoekOnSample({"--kwaliteit", bekend, "--formaat", "tsv"});
    EXPECT_EQ(QString::fromUtf8(tsv.uit).split('\n').size(), 13) << "a header, 11 thresholds and the end";
}

} // namespace
