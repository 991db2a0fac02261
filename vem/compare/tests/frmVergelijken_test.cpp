#include "compare/frmVergelijken.h"

#include "models/ComparisonModel.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <new>
#include <utility>

namespace {

// Being the fixture's first member, it clears the settings before the frame is built and again
// after the frame is gone, so stored options do not pass from one test to the next.
struct WithoutStoredOptions {
    WithoutStoredOptions() { QSettings("VEM", "VEM").clear(); }
    ~WithoutStoredOptions() { QSettings("VEM", "VEM").clear(); }
};

QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// This edition is the sample; the other one is the sample with one change of each kind:
// its first record left out (added here), a record of its own (removed here), its second
// record's name and its third record's code changed.
class ComparisonWindowTest : public ::testing::Test {
protected:
    ComparisonWindowTest() {
        ander.CopyFrom(VEM_SAMPLE_DIR);
        // Splitting at the newline leaves the carriage return of a CR LF line in place, which is
        // why the record added below ends in one.
        QList<QByteArray> regels = Read(ander.Full("Programma/opleidingen.txt")).split('\n');
        // A record has the code at 0 to 5, the education at 7 to 12, the sequence number at 14 and
        // 15 and the first name from 17; "100611 999990 01 " is those first 17 characters.
        eerste = regels[1].mid(7, 6) + '\t' + regels[1].mid(14, 2);
        regels[2].replace(17, 5, "Oude ");
        regels[3].replace(0, 6, regels[20].left(6));
        // Removed after the edits above, because their indexes count from the untouched list.
        regels.removeAt(1);
        // Goes in before the last element, which is the empty piece after the final newline if the
        // text ends in one; the two names are padded to 94 characters.
        regels.insert(regels.size() - 1, "100611 999990 01 " +
                                             QByteArray("Vervallen opleiding").leftJustified(94) +
                                             QByteArray("Vervallen opleiding").leftJustified(94) + "\r");
        ander.Write("Programma/opleidingen.txt", regels.join('\n').toStdString());
        folder.CopyFrom(VEM_SAMPLE_DIR);
        main.resize(1280, 800);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    // Gives null when no window came up; the window is found because the frame is its parent.
    frmVergelijken* CompareWith(const QString& map) {
        platform.folderAnswers.push_back(map);
        main.Menus().mnuVergelijken->trigger();
        return main.findChild<frmVergelijken*>();
    }
    static QStringList Column(const frmVergelijken& venster, int kolom) {
        QStringList waarden;
        for (int row = 0; row < venster.Model().rowCount(); ++row)
            waarden.push_back(venster.Model().index(row, kolom).data().toString());
        return waarden;
    }

    WithoutStoredOptions schoon;
    TempProgramFolder ander; // made before the program's own, which the frame then reads
    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    QByteArray eerste; // the first record's education and sequence number
};

TEST_F(ComparisonWindowTest, TheItemIsTheLastOfTheExtraMenuAndACancelledDialogDoesNothing) {
    EXPECT_EQ(main.Menus().mnuExtra->actions().back(), main.Menus().mnuVergelijken);
    EXPECT_EQ(main.Menus().mnuVergelijken->text(),
              QString::fromUtf8("Verge&lijken met een andere editie\u2026"));
    main.Menus().mnuVergelijken->trigger();
    ASSERT_EQ(platform.folderRequests.size(), 1u);
    EXPECT_EQ(platform.folderRequests[0].title, "Map van de andere editie kiezen");
    EXPECT_EQ(main.findChild<frmVergelijken*>(), nullptr);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ComparisonWindowTest, TheDifferencesListedSortedAndFilteredByKind) {
    frmVergelijken* venster = CompareWith(ander.Folder());
    ASSERT_NE(venster, nullptr);
    EXPECT_TRUE(venster->isVisible());
    QAbstractItemModelTester tester(&venster->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Before a header click the rows follow education and sequence number, so the kinds are in no
    // order of their own.
    EXPECT_EQ(Column(*venster, 0), (QStringList{"toegevoegd", "hernoemd", "hergecodeerd", "verwijderd"}));
    EXPECT_EQ(venster->Model().index(0, 1).data().toString() + '\t' +
                  venster->Model().index(0, 2).data().toString(),
              QString(eerste));
    EXPECT_TRUE(venster->Model().index(1, 4).data().toString().startsWith("Oude "))
        << "the other edition's name";
    EXPECT_TRUE(
        venster->lblEdities->text().endsWith("1 toegevoegd, 1 verwijderd, 1 hernoemd, 1 hergecodeerd"));

    venster->cboSoort->setCurrentIndex(venster->cboSoort->findText("hernoemd (1)"));
    EXPECT_EQ(Column(*venster, 0), QStringList{"hernoemd"});
    venster->cboSoort->setCurrentIndex(0);
    EXPECT_EQ(venster->cboSoort->currentText(), "Alle soorten (4)");
    QHeaderView* kop = venster->lvVerschillen->header();
    // A point five pixels inside the first header, in the viewport's coordinates, since the click
    // goes to the viewport.
    const QPoint soortKop(kop->sectionViewportPosition(0) + 5, kop->height() / 2);
    QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, soortKop);
    EXPECT_EQ(Column(*venster, 0), (QStringList{"hergecodeerd", "hernoemd", "toegevoegd", "verwijderd"}));
    QTest::mouseClick(kop->viewport(), Qt::LeftButton, {}, soortKop);
    EXPECT_EQ(Column(*venster, 0), (QStringList{"verwijderd", "toegevoegd", "hernoemd", "hergecodeerd"}));
    EXPECT_TRUE(platform.messages.empty());
}

// A column's order is made once, through the painted wait; one whose making failed is told,
// leaves the rows as they were, and is made again at the next sort instead of kept as failed.
TEST(ComparisonModelSort, AColumnOrderThatFailedIsMadeAgainAtTheNextSort) {
    RecordingPlatform platform;
    auto uitkomst = std::make_shared<Comparison::Result>();
    uitkomst->verschillen = {{Comparison::Kind::Added, "100002", "01", {}, {"311111", "B", "B"}},
                             {Comparison::Kind::Added, "100001", "01", {}, {"311111", "A", "A"}}};
    std::vector<int> made;
    bool fail = true;
    ComparisonModel model(uitkomst, nullptr, [&](const Comparison::Result& r, int column) {
        made.push_back(column);
        if (std::exchange(fail, false))
            throw std::bad_alloc();
        return Comparison::ColumnRanks(r, column);
    });
    model.sort(7);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown,
              "De verschillen kunnen niet worden gesorteerd.\r\nOnvoldoende geheugen om dit uit te voeren.");
    EXPECT_EQ(model.index(0, 7).data().toString(), "B") << "unsorted as before";
    model.sort(7);
    EXPECT_EQ(model.index(0, 7).data().toString(), "A");
    model.sort(7, Qt::DescendingOrder);
    model.SetKind(Comparison::Kind::Added);
    EXPECT_EQ(model.index(0, 7).data().toString(), "B");
    EXPECT_EQ(made, (std::vector<int>{7, 7})) << "made again after the failure, then kept";
    EXPECT_EQ(platform.waits, 2) << "each making waits painted";
    EXPECT_EQ(platform.messages.size(), 1u);
}

// What is shown is saved, as csv or tsv by the name's extension, through the export's
// writer: an existing file only after a Yes.
TEST_F(ComparisonWindowTest, SavedAsShownInCsvAndTsv) {
    frmVergelijken* venster = CompareWith(ander.Folder());
    ASSERT_NE(venster, nullptr);
    venster->cboSoort->setCurrentIndex(venster->cboSoort->findText("verwijderd (1)"));
    const QString csv = folder.Full("verschillen.csv");
    platform.saveAnswers.push_back(csv);
    venster->cmdOpslaan->click();
    const QByteArray kop =
        "soort;opleidingsnummer;volgnummer;oud_vemcode;oud_naam;oud_hoofdnaam;nieuw_vemcode;"
        "nieuw_naam;nieuw_hoofdnaam\r\n";
    EXPECT_EQ(Read(csv), kop + "verwijderd;999990;01;100611;Vervallen opleiding;Vervallen opleiding;;;\r\n");
    EXPECT_EQ(venster->lblStatus->text(), "Opgeslagen: " + QDir::toNativeSeparators(csv));

    venster->cboSoort->setCurrentIndex(0);
    const QString tsv = folder.Full("verschillen.tsv");
    platform.saveAnswers.push_back(tsv);
    venster->cmdOpslaan->click();
    const QList<QByteArray> regels = Read(tsv).split('\n');
    ASSERT_EQ(regels.size(), 6);
    EXPECT_EQ(regels[0], QByteArray(kop).replace(';', '\t').chopped(1));
    EXPECT_TRUE(regels[1].startsWith("toegevoegd\t" + eerste + "\t\t\t\t"));

    platform.saveAnswers.push_back(csv);
    platform.answers.push_back(MsgAnswer::No);
    venster->cmdOpslaan->click();
    EXPECT_EQ(Read(csv).count('\n'), 2) << "No keeps the file";
    platform.saveAnswers.push_back(folder.Full("verschillen.txt"));
    venster->cmdOpslaan->click();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_TRUE(platform.messages.back().text.find("moet eindigen op .csv") != std::string::npos);
    EXPECT_FALSE(QFile::exists(folder.Full("verschillen.txt")));

    const QString zonderMap = folder.Full("weg/verschillen.csv");
    platform.saveAnswers.push_back(zonderMap);
    venster->cmdOpslaan->click();
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().shown,
              "De vergelijking is niet opgeslagen.\r\nHet bestand " + QDir::toNativeSeparators(zonderMap) +
                  " kan niet worden gemaakt: het bestand of de map erheen bestaat niet.");
}

TEST_F(ComparisonWindowTest, AFolderWithoutAnEditionIsToldAndOpensNothing) {
    ander.Remove("Programma/sector.txt");
    TempProgramFolder zonderOpleidingen;
    zonderOpleidingen.CopyFrom(VEM_SAMPLE_DIR);
    zonderOpleidingen.Write("Programma/opleidingen.txt", "\r\n");
    SetProgramFolder(folder.Folder());
    QTemporaryDir leeg;
    const std::pair<QString, QString> mappen[] = {
        {ander.Folder(), "sector.txt"},
        {leeg.path(), "geen VEM.ini"},
        {zonderOpleidingen.Folder(),
         "\r\nHet bestand " + QDir::toNativeSeparators(zonderOpleidingen.Full("Programma/opleidingen.txt")) +
             " bevat geen opleidingen."}};
    for (const auto& [map, reden] : mappen) {
        SCOPED_TRACE(map.toStdString());
        platform.messages.clear();
        EXPECT_EQ(CompareWith(map), nullptr);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(platform.messages[0].shown.startsWith("De editie in " + QDir::toNativeSeparators(map) +
                                                          " kan niet worden vergeleken:"))
            << platform.messages[0].text;
        EXPECT_TRUE(platform.messages[0].shown.contains(reden)) << platform.messages[0].text;
        EXPECT_FALSE(platform.messages[0].shown.contains("VEMAPP")) << platform.messages[0].text;
    }
}

} // namespace
