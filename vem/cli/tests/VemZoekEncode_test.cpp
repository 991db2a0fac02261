// vem-zoek --codeer run as a user runs it on the sample program folder: ranked lines with
// their scores, the status at a threshold, and input of any length or without an end.

#include "cli/tests/RunVemZoek.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList Lines(const QByteArray& uit) {
    return QString::fromUtf8(uit).split('\n', Qt::SkipEmptyParts);
}
QStringList Fields(const QString& regel) {
    return regel.split('\t');
}

TEST(VemZoekEncode, EachLineInOrderRankedWithScores) {
    const QByteArray invoer = "Leraar WISKUNDE\r\n"
                              "\n"
                              "x\n"
                              "specialisatie financi\xC3\xABn\n" // UTF-8
                              "specialisatie financi\xEBn\n"     // Windows-1252
                              "specialisatie financien\n"
                              "\x01\x02\xFF\xFE\tbinair" +
                              QByteArray("\x00\x7F\n", 3) + "xyzzyq leraar";
    const Outcome tsv = VemZoekOnSample({"--codeer", "-", "--max", "2"}, invoer);
    EXPECT_EQ(tsv.exitCode, 0) << tsv.fout.toStdString();
    EXPECT_EQ(tsv.fout, "vem-zoek: regel 7 bevat stuurtekens; die staan er als \\xNN.\n");
    const QStringList regels = QString::fromUtf8(tsv.uit).split('\n');
    ASSERT_EQ(regels.size(), 10) << tsv.uit.toStdString(); // header, 8 lines, the empty end
    EXPECT_EQ(regels[0], "regel\ttekst\taantal\tvemcode_1\topleidingsnummer_1\tnaam_1\tscore_1\tvemcode_2\t"
                         "opleidingsnummer_2\tnaam_2\tscore_2");
    for (int i = 1; i <= 8; ++i) {
        const QStringList velden = Fields(regels[i]);
        ASSERT_EQ(velden.size(), 11) << regels[i].toStdString();
        EXPECT_EQ(velden[0], QString::number(i));
    }
    const auto veld = [&](int regel, int i) {
        return Fields(regels[regel])[i];
    };
    const auto aantal = [&](int regel) {
        return veld(regel, 2).toInt();
    };
    EXPECT_GT(aantal(1), 2);
    EXPECT_TRUE(veld(1, 5).contains("wiskunde", Qt::CaseInsensitive)) << regels[1].toStdString();
    EXPECT_GE(veld(1, 6).toInt(), veld(1, 10).toInt()) << "best first";
    EXPECT_LE(veld(1, 6).toInt(), 100);
    EXPECT_EQ(aantal(2), 0) << "an empty line finds nothing";
    EXPECT_EQ(veld(2, 6), "") << "and has no score";
    EXPECT_GT(aantal(4), 0);
    for (int regel : {5, 6}) {
        EXPECT_EQ(aantal(regel), aantal(4)) << "Windows-1252 and accents left out read as UTF-8 does";
        EXPECT_EQ(veld(regel, 4), veld(4, 4));
        EXPECT_EQ(veld(regel, 6), veld(4, 6));
    }
    EXPECT_EQ(veld(5, 1), QString::fromUtf8("specialisatie financi\xC3\xABn"));
    // Control characters never go out raw.
    const QString binair = QString::fromUtf8("\\x01\\x02\xC3\xBF\xC3\xBE") + "%1binair\\x00\\x7F";
    EXPECT_EQ(veld(7, 1), QString(binair).replace("\\", "\\\\").arg("\\t"))
        << "the stream's backslash escaped";
    EXPECT_GT(aantal(8), 0) << "a word found nowhere lowers the score, it does not empty the result";
    EXPECT_LT(veld(8, 6).toInt(), veld(1, 6).toInt());

    const Outcome json = VemZoekOnSample({"--codeer", "-", "--formaat", "json"}, invoer);
    QJsonParseError fout;
    const QJsonArray lijst = QJsonDocument::fromJson(json.uit, &fout).array();
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << fout.errorString().toStdString();
    ASSERT_EQ(lijst.size(), 8);
    EXPECT_EQ(lijst[0]["regel"].toInt(), 1);
    EXPECT_EQ(lijst[0]["aantal"].toInt(), aantal(1));
    EXPECT_FALSE(lijst[0].toObject().contains("status"));
    const QJsonArray eerste = lijst[0]["opleidingen"].toArray();
    EXPECT_EQ(eerste.size(), std::min(5, aantal(1)));
    EXPECT_EQ(eerste[0]["opleidingsnummer"].toString(), veld(1, 4));
    EXPECT_EQ(eerste[0]["score"].toInt(), veld(1, 6).toInt());
    EXPECT_EQ(lijst[6]["tekst"].toString(), binair.arg("\t"));
}

// UTF-16 with its mark reads as the same text in UTF-8 does; a file that holds no text is
// refused before anything is coded.
TEST(VemZoekEncode, UnicodeFilesReadAsWrittenAndNoTextRefused) {
    const QString tekst = QString::fromUtf8("leraar wiskunde\r\nspecialisatie financi\xC3\xABn\r\n");
    const Outcome utf8 = VemZoekOnSample({"--codeer", "-", "--max", "2"}, tekst.toUtf8());
    ASSERT_EQ(utf8.exitCode, 0);
    for (QSysInfo::Endian volgorde : {QSysInfo::LittleEndian, QSysInfo::BigEndian}) {
        QByteArray utf16 =
            volgorde == QSysInfo::LittleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (QChar c : tekst) {
            const char hoog = static_cast<char>(c.unicode() >> 8),
                       laag = static_cast<char>(c.unicode() & 0xFF);
            utf16 += volgorde == QSysInfo::LittleEndian ? laag : hoog;
            utf16 += volgorde == QSysInfo::LittleEndian ? hoog : laag;
        }
        const Outcome gelezen = VemZoekOnSample({"--codeer", "-", "--max", "2"}, utf16);
        EXPECT_EQ(gelezen.exitCode, 0);
        EXPECT_EQ(gelezen.uit.toStdString(), utf8.uit.toStdString());
        EXPECT_TRUE(gelezen.fout.isEmpty()) << gelezen.fout.toStdString();
    }
    QTemporaryDir map;
    QFile pdf(map.filePath("antwoorden.txt"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.7\nleraar\n");
    pdf.close();
    const Outcome geweigerd = VemZoekOnSample({"--codeer", pdf.fileName()});
    EXPECT_NE(geweigerd.exitCode, 0);
    EXPECT_TRUE(geweigerd.uit.isEmpty());
    EXPECT_TRUE(geweigerd.fout.contains("bevat geen antwoorden om te coderen: het is een pdf-bestand."))
        << geweigerd.fout.toStdString();
}

TEST(VemZoekEncode, OneRowPerEducationNumber) {
    const Outcome tsv = VemZoekOnSample({"--codeer", "-", "--max", "20"}, "hbo fysiotherapie\nmbo 4\n");
    for (const QString& regel : Lines(tsv.uit).mid(1)) {
        const QStringList velden = Fields(regel);
        QStringList nummers;
        for (int j = 0; j < 20 && !velden[4 + 4 * j].isEmpty(); ++j)
            nummers << velden[4 + 4 * j];
        EXPECT_EQ(QSet<QString>(nummers.begin(), nummers.end()).size(), nummers.size())
            << regel.toStdString();
        EXPECT_EQ(nummers.size(), 20);
    }
}

// --codeer and --gelijkenis rank with one engine: a line's educations are the search's, in its order.
TEST(VemZoekEncode, RanksAsTheSearchOnLikeness) {
    for (const char* tekst :
         {"Leraar WISKUNDE", "hbo fysioteraphie", "BSc natuurkunde", "Vmbo bb helpende zorg"}) {
        SCOPED_TRACE(tekst);
        const Outcome codeer = VemZoekOnSample({"--codeer", "-", "--max", "3"}, QByteArray(tekst) + "\n");
        const QStringList velden = Fields(Lines(codeer.uit).at(1));
        const Outcome zoek = VemZoekOnSample({"--gelijkenis", "--formaat", "tsv", tekst});
        EXPECT_EQ(zoek.exitCode, 0);
        QStringList nummers, scores;
        for (const QString& rij : Lines(zoek.uit).mid(1)) {
            const QStringList z = Fields(rij);
            if (!nummers.contains(z[1])) {
                nummers << z[1];
                scores << z[5];
            }
        }
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(velden[4 + 4 * j], nummers.value(j)) << j;
            EXPECT_EQ(velden[6 + 4 * j], scores.value(j)) << j;
        }
    }
}

// At the VEM code (the default) names of the best one's code are no rivals: a line whose
// best names share their code is coded automatically, with the best one's number; at the
// education number it is to be checked. The level goes with --drempel only.
// A survey export: the answers from the column named (or numbered), the id carried in front
// of each line; a field over two lines is one answer. A column the table lacks, a file
// that is no table and json with carried columns are refused, naming the columns there are.
TEST(VemZoekEncode, ATablesColumnIsCodedWithItsIdInFront) {
    const QByteArray invoer =
        "respondent;leeftijd;opleiding\nR1;34;bachelor hotelmanagement\nR2;51;\"mbo 4\nict\"\n";
    for (const char* kolom : {"opleiding", "Opleiding", "3"}) {
        const Outcome u = VemZoekOnSample(
            {"--codeer", "-", "--kolom", kolom, "--behoud", "respondent", "--max", "1"}, invoer);
        ASSERT_EQ(u.exitCode, 0) << kolom << ": " << u.fout.toStdString();
        const QStringList regels = Lines(u.uit);
        ASSERT_EQ(regels.size(), 3) << kolom;
        EXPECT_TRUE(regels[0].startsWith("respondent\tregel\ttekst\taantal\tvemcode_1"))
            << regels[0].toStdString();
        EXPECT_EQ(Fields(regels[1]).mid(0, 3), (QStringList{"R1", "1", "bachelor hotelmanagement"}));
        EXPECT_EQ(Fields(regels[2]).mid(0, 3), (QStringList{"R2", "2", "mbo 4 ict"}));
    }
    const Outcome zonderBehoud = VemZoekOnSample({"--codeer", "-", "--kolom", "opleiding"}, invoer);
    EXPECT_TRUE(Lines(zonderBehoud.uit).value(0).startsWith("regel\ttekst"));

    const Outcome onbekend = VemZoekOnSample({"--codeer", "-", "--kolom", "beroep"}, invoer);
    EXPECT_EQ(onbekend.exitCode, 2);
    EXPECT_TRUE(onbekend.fout.contains("respondent, leeftijd, opleiding")) << onbekend.fout.toStdString();
    EXPECT_EQ(VemZoekOnSample({"--codeer", "-", "--behoud", "id"}, invoer).exitCode, 2);
    EXPECT_EQ(VemZoekOnSample({"--codeer", "-", "--kolom", "2"}, "kok\nbakker\n").exitCode, 2);
    EXPECT_EQ(VemZoekOnSample({"--codeer", "-", "--behoud", "1", "--formaat", "json"}, invoer).exitCode, 2);
    EXPECT_EQ(VemZoekOnSample({"--kolom", "2", "leraar"}).exitCode, 2);
}

TEST(VemZoekEncode, TheThresholdDecidesAtTheCodeOrTheEducationNumber) {
    const QByteArray invoer = "entreeopleiding autotechniek\nbachelor hotelmanagement\nkraamverzorgende\n";
    const std::pair<std::vector<QString>, std::vector<QString>> gevallen[] = {
        {{}, {"automatisch", "automatisch", "automatisch"}},
        {{"--niveau-van-codering", "code"}, {"automatisch", "automatisch", "automatisch"}},
        {{"--niveau-van-codering", "opleiding"}, {"controleren", "controleren", "automatisch"}},
    };
    QString nummerOpCode;
    for (const auto& [extra, statussen] : gevallen) {
        QStringList argumenten = {"--codeer", "-", "--max", "1", "--drempel", "80"};
        for (const QString& a : extra)
            argumenten << a;
        const Outcome u = VemZoekOnSample(argumenten, invoer);
        ASSERT_EQ(u.exitCode, 0) << u.fout.toStdString();
        const QStringList regels = Lines(u.uit);
        ASSERT_EQ(regels.size(), 4);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Fields(regels[i + 1])[3], statussen[static_cast<size_t>(i)])
                << regels[i + 1].toStdString() << " with " << argumenten.join(' ').toStdString();
        if (nummerOpCode.isEmpty())
            nummerOpCode = Fields(regels[1])[5];
        EXPECT_EQ(Fields(regels[1])[5], nummerOpCode) << "the best one's education number at either level";
    }
    EXPECT_EQ(VemZoekOnSample({"--codeer", "-", "--niveau-van-codering", "code"}, invoer).exitCode, 2);
    EXPECT_EQ(VemZoekOnSample({"--codeer", "-", "--drempel", "80", "--niveau-van-codering", "vem"}, invoer)
                  .exitCode,
              2);
    EXPECT_EQ(VemZoekOnSample({"--niveau-van-codering", "code", "leraar"}).exitCode, 2);
    EXPECT_TRUE(VemZoekOnSample({"--help"}).uit.contains("--niveau-van-codering"));
}

TEST(VemZoekEncode, AThresholdGivesEachLineAStatusAndTheShareCodedAutomatically) {
    const QByteArray invoer = "Masters Accountancy\nleraar\n!!!\n";
    const Outcome tsv = VemZoekOnSample({"--codeer", "-", "--max", "1", "--drempel", "80"}, invoer);
    EXPECT_EQ(tsv.exitCode, 0) << tsv.fout.toStdString();
    const QStringList regels = Lines(tsv.uit);
    ASSERT_EQ(regels.size(), 4);
    EXPECT_EQ(regels[0], "regel\ttekst\taantal\tstatus\tvemcode_1\topleidingsnummer_1\tnaam_1\tscore_1");
    const QString statussen[] = {"automatisch", "controleren", "geen"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Fields(regels[i + 1])[3], statussen[i]) << regels[i + 1].toStdString();
    EXPECT_EQ(
        tsv.fout,
        "vem-zoek: 1 van 3 regels (33,3 %) automatisch gecodeerd bij drempel 80, beslist op de VEM-code.\n");

    const Outcome json = VemZoekOnSample({"--codeer", "-", "--formaat", "json", "--drempel", "80"}, invoer);
    const QJsonArray lijst = QJsonDocument::fromJson(json.uit).array();
    ASSERT_EQ(lijst.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lijst[i]["status"].toString(), statussen[i]);
    // At 0 an answer with a clear lead is coded whatever its score; at 100 only an exact name.
    const Outcome nul =
        VemZoekOnSample({"--codeer", "-", "--max", "0", "--drempel", "0"}, "Masters Accountancy\n");
    EXPECT_EQ(Fields(Lines(nul.uit).at(1))[3], "automatisch");
    const Outcome honderd = VemZoekOnSample({"--codeer", "-", "--drempel", "100"}, "Masters Accountancy\n");
    EXPECT_EQ(Fields(Lines(honderd.uit).at(1))[3], "controleren");
}

TEST(VemZoekEncode, MaxZeroWritesTheCountsOnly) {
    const Outcome tsv = VemZoekOnSample({"--codeer", "-", "--max", "0"}, "leraar wiskunde\nxqzvw\n");
    EXPECT_EQ(tsv.exitCode, 0);
    const QStringList regels = Lines(tsv.uit);
    ASSERT_EQ(regels.size(), 3);
    EXPECT_EQ(regels[0], "regel\ttekst\taantal");
    EXPECT_EQ(Fields(regels[1]).size(), 3);
    EXPECT_GT(Fields(regels[1])[2].toInt(), 0);
    // A line without results keeps its number and text and gets the count 0.
    EXPECT_EQ(regels[2], "2\txqzvw\t0");
}

TEST(VemZoekEncode, ManyLinesOnManyThreadsComeOutInInputOrder) {
    QByteArray invoer;
    const char* woorden[] = {"leraar", "xyzzyq", "basisonderwijs", "verpleegkunde", "wiskunde"};
    // The words repeat after 5 lines and the numbers after 7, which gives 35 different lines, and
    // neighbours always differ.
    for (int i = 0; i < 10000; ++i)
        invoer += QByteArray(woorden[i % 5]) + " " + QByteArray::number(i % 7) + "\n";
    const Outcome een = VemZoekOnSample({"--codeer", "-", "--draden", "1"}, invoer);
    const Outcome acht = VemZoekOnSample({"--codeer", "-", "--draden", "8"}, invoer);
    EXPECT_EQ(een.exitCode, 0);
    // 10,000 rows and the header.
    EXPECT_EQ(een.uit.count('\n'), 10001);
    // The outputs are compared as one truth value, since EXPECT_EQ would print both in full on a
    // difference.
    EXPECT_TRUE(een.uit == acht.uit);
    EXPECT_TRUE(acht.fout.isEmpty()) << "no progress bar when standard error is no terminal";
}

// Of a long line only the first 64 KiB are looked up and written back, and the user is told;
// the lines after it are coded as ever.
TEST(VemZoekEncode, ALongLineIsLookedUpByItsFirst64KiB) {
    QByteArray lang = "hbo fysiotherapie";
    while (lang.size() < (1 << 20))
        lang += " woord";
    const QByteArray invoer = "leraar\n" + lang + "\r\nmbo 4 autotechniek\n";
    const Outcome tsv = VemZoekOnSample({"--codeer", "-", "--max", "1"}, invoer);
    EXPECT_EQ(tsv.exitCode, 0);
    EXPECT_EQ(tsv.fout,
              "vem-zoek: regel 2 is langer dan 64 KiB; alleen de eerste 64 KiB worden opgezocht.\n");
    const QStringList regels = Lines(tsv.uit);
    ASSERT_EQ(regels.size(), 4);
    const QStringList tweede = Fields(regels[2]);
    EXPECT_EQ(tweede[1].size(), 64 * 1024);
    EXPECT_TRUE(tweede[5].contains("fysiotherapie", Qt::CaseInsensitive)) << tweede[5].toStdString();
    EXPECT_TRUE(Fields(regels[3])[5].contains("autotechniek", Qt::CaseInsensitive));
    // A UTF-8 character is never cut in two.
    const QByteArray accenten =
        QByteArray("a").repeated(64 * 1024 - 1) + QByteArray("\xC3\xAB").repeated(10) + "\n";
    const Outcome utf8 = VemZoekOnSample({"--codeer", "-", "--max", "0"}, accenten);
    EXPECT_EQ(Fields(Lines(utf8.uit).at(1))[1], QString(64 * 1024 - 1, 'a'));
}

// Each line is answered while the input goes on: a line typed into a pipe comes back before
// the next is written.
TEST(VemZoekEncode, OutputFollowsTheInputAsItComes) {
    // The VemZoek helper closes the input before it reads anything, so this test has to drive the
    // process itself.
    QProcess proces;
    proces.start(VEM_ZOEK_EXE, {"--map", VEM_SAMPLE_DIR, "--codeer", "-", "--max", "1"});
    ASSERT_TRUE(proces.waitForStarted());
    QByteArray uit;
    for (const char* regel : {"leraar wiskunde\n", "hbo fysiotherapie\n"}) {
        proces.write(regel);
        // The first line brings two line feeds, those of the header and its row, and the second
        // line one more: three in all.
        const int voor = uit.count('\n');
        while (uit.count('\n') < voor + (voor == 0 ? 2 : 1) && proces.waitForReadyRead(30000))
            uit += proces.readAllStandardOutput();
    }
    EXPECT_EQ(uit.count('\n'), 3) << uit.toStdString();
    // The input is still open here, so both answers came without waiting for its end.
    EXPECT_EQ(proces.state(), QProcess::Running);
    // Closing the input is what ends the program.
    proces.closeWriteChannel();
    EXPECT_TRUE(proces.waitForFinished(30000));
    EXPECT_EQ(proces.exitCode(), 0);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines a macro for the address sanitizer, while Clang is asked through __has_feature. That
// question has a nested #if of its own, because a compiler without __has_feature could not parse
// it.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// vem-zoek under a limit of its address space (ulimit -v, in kB) far below what reading a
// whole line or input would take, on two threads (each thread reserves address space of
// its own, whatever it uses).
constexpr int kAddressSpaceKb = 600000;

// The shell sets the limit and whatever it starts inherits it; through && nothing runs when the
// limit cannot be set. The command is filled in last, so a percent sign in it is left alone.
QString Limited(const QString& opdracht) {
    return QString("ulimit -v %1 && %2").arg(kAddressSpaceKb).arg(opdracht);
}

TEST(VemZoekEncode, ALineOf100MegabytesInBoundedMemory) {
    if (kSanitized)
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
    QProcess sh;
    sh.start(
        "sh",
        {"-c",
         Limited("{ yes 'leraar wiskunde hbo' | tr -d '\\n' | head -c 100000000; "
                 "printf '\\nmbo 4 autotechniek\\n'; } | \"$0\" --map \"$1\" --codeer - --max 1 --draden 2"),
         VEM_ZOEK_EXE, VEM_SAMPLE_DIR});
    ASSERT_TRUE(sh.waitForFinished(120000));
    EXPECT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().toStdString();
    EXPECT_EQ(sh.readAllStandardError(),
              "vem-zoek: regel 1 is langer dan 64 KiB; alleen de eerste 64 KiB worden opgezocht.\n");
    const QStringList regels = Lines(sh.readAllStandardOutput());
    ASSERT_EQ(regels.size(), 3);
    EXPECT_TRUE(Fields(regels[2])[5].contains("autotechniek", Qt::CaseInsensitive));
}

TEST(VemZoekEncode, AnEndlessInputInBoundedMemoryWithOutputBeforeItsEnd) {
    if (kSanitized)
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
    // Lines without end: the input goes on until 20,000 lines have come back.
    QProcess proces;
    proces.start("sh", {"-c", Limited("exec \"$0\" --map \"$1\" --codeer - --max 1 --draden 2"), VEM_ZOEK_EXE,
                        VEM_SAMPLE_DIR});
    ASSERT_TRUE(proces.waitForStarted());
    QByteArray blok;
    for (int i = 0; blok.size() < (1 << 16); ++i)
        blok += "leraar wiskunde " + QByteArray::number(i % 100) + "\n";
    qint64 geschreven = 0, regelsTerug = 0;
    while (regelsTerug < 20000 && proces.state() == QProcess::Running) {
        proces.write(blok);
        geschreven += blok.size();
        while (proces.bytesToWrite() > (1 << 20) && proces.waitForBytesWritten(30000))
            regelsTerug += proces.readAllStandardOutput().count('\n');
        proces.waitForReadyRead(10);
        regelsTerug += proces.readAllStandardOutput().count('\n');
    }
    EXPECT_EQ(proces.state(), QProcess::Running) << proces.readAllStandardError().toStdString();
    EXPECT_GE(regelsTerug, 20000) << "output came while the input went on";
    proces.kill();
    proces.waitForFinished();

    // One line without end: /dev/zero. The user is told at once; memory stays put.
    QProcess nul;
    nul.start("sh", {"-c", Limited("exec \"$0\" --map \"$1\" --codeer /dev/zero --draden 2"), VEM_ZOEK_EXE,
                     VEM_SAMPLE_DIR});
    ASSERT_TRUE(nul.waitForStarted());
    nul.setReadChannel(QProcess::StandardError);
    QByteArray fout;
    while (!fout.contains('\n') && nul.waitForReadyRead(30000))
        fout += nul.readAllStandardError();
    EXPECT_EQ(fout, "vem-zoek: regel 1 is langer dan 64 KiB; alleen de eerste 64 KiB worden opgezocht.\n");
    EXPECT_FALSE(nul.waitForFinished(2000)) << "still reading after two seconds: " << nul.exitCode();
    EXPECT_EQ(nul.state(), QProcess::Running);
    nul.kill();
    nul.waitForFinished();
}

TEST(VemZoekEncode, AProgressBarOnATerminalForMoreThanAThousandLines) {
    if (QStandardPaths::findExecutable("script").isEmpty())
        GTEST_SKIP() << "no script(1) to give vem-zoek a terminal";
    QTemporaryDir map;
    // The two sizes lie on either side of the limit: at 1000 lines there is no bar, at 1001 there
    // is.
    for (int regels : {1000, 1001}) {
        SCOPED_TRACE(regels);
        // Opening for writing empties the file of the round before.
        QFile invoer(map.filePath("invoer.txt"));
        ASSERT_TRUE(invoer.open(QIODevice::WriteOnly));
        for (int i = 0; i < regels; ++i)
            invoer.write("leraar wiskunde\n");
        // Closing brings the buffered lines to disk before vem-zoek reads the file.
        invoer.close();
        // script runs the command on a terminal of its own and copies what it shows.
        QProcess terminal;
        // With -e script returns the command's exit code. The table goes to /dev/null, so the
        // terminal shows standard error only; the last argument is where script would keep its own
        // copy.
        terminal.start("script", {"-qec",
                                  QString("'%1' --map '%2' --codeer '%3' > /dev/null")
                                      .arg(VEM_ZOEK_EXE, VEM_SAMPLE_DIR, invoer.fileName()),
                                  "/dev/null"});
        ASSERT_TRUE(terminal.waitForFinished(60000));
        EXPECT_EQ(terminal.exitCode(), 0);
        const QByteArray getoond = terminal.readAllStandardOutput();
        // Both sides are truth values: the final bar must be there for 1001 lines and must be
        // absent for 1000.
        EXPECT_EQ(getoond.contains("100% " + QByteArray::number(regels) + " regels"), regels > 1000)
            << getoond.toStdString();
    }
}

} // namespace
