#include "coding/frmCoderen.h"
#include "rules/coding/SampleCheck.h"

#include "export/tests/FileSizeLimit.h"
#include "io/coding/StoredThreshold.h"
#include "rules/coding/DecisionLevel.h"
#include "rules/matching/Matcher.h"
#include "rules/text/Text.h"
#include "rules/threads/WorkPool.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/DialogFolderStore.h"
#include "testsupport/PaintCount.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <future>

namespace {

using Coding::LineStatus;

// Empties the stored settings on both sides of a test, so that a threshold left by one test does
// not decide the statuses in the next.
struct WithoutStoredSettings {
    WithoutStoredSettings() { QSettings("VEM", "VEM").clear(); }
    ~WithoutStoredSettings() { QSettings("VEM", "VEM").clear(); }
};

// The coding window, opened from the frame's Extra menu over the sample classification.
class CodingWindowTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the sample arrives after main is constructed
    // but before the search window is asked for. That window has to come first, because C() reads
    // its classification.
    CodingWindowTest() {
        folder.CopyFrom(VEM_SAMPLE_DIR);
        main.resize(1024, 700);
        main.show();
        main.EnsureSearchWindow();
        venster = OpenWindow();
    }

    // The check is EXPECT and not ASSERT because a fatal googletest assertion needs a function
    // that returns void; a null pointer therefore still goes back to the caller.
    frmCoderen* OpenWindow() {
        main.Menus().mnuCoderen->trigger();
        frmCoderen* geopend = main.CodingWindow();
        EXPECT_NE(geopend, nullptr);
        return geopend;
    }
    const Classification& C() { return main.SearchWindow()->LoadedClassification(); }

    QString Write(const char* naam, std::string_view bytes) {
        folder.Write(naam, bytes);
        return folder.Full(naam);
    }
    void WaitUntilCoded() {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                venster->TakeCoded();
                return !venster->IsCoding();
            },
            120000));
    }
    void SetLevel(Coding::DecisionLevel niveau) {
        venster->cboNiveau->setCurrentIndex(venster->cboNiveau->findData(static_cast<int>(niveau)));
    }
    // The current line's candidates (or a search's) have arrived from the worker pool.
    void WaitForCandidates() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !venster->IsLookingUp(); }, 120000));
    }
    std::vector<int32_t> CandidateEducations() const {
        std::vector<int32_t> uit;
        for (const Matching::Candidate& kandidaat : venster->Candidates())
            uit.push_back(kandidaat.education);
        return uit;
    }
    std::vector<int32_t> RankedEducations(std::string_view tekst) {
        std::vector<int32_t> uit;
        for (const Matching::Candidate& kandidaat : Matching::IndexOf(C()).Rank(tekst, {10, {}}))
            uit.push_back(kandidaat.education);
        return uit;
    }
    std::vector<std::string> Answers() const {
        std::vector<std::string> uit;
        for (const Coding::CodedLine& regel : venster->Model().Lines())
            uit.push_back(regel.antwoord);
        return uit;
    }
    const Coding::CodedLine& Line(size_t plek) const { return venster->Model().Line(plek); }
    void Key(Qt::Key toets) { QTest::keyClick(venster->tblRegels, toets); }
    std::optional<size_t> FirstWith(LineStatus status) const {
        const auto& regels = venster->Model().Lines();
        for (size_t i = 0; i < regels.size(); ++i)
            if (regels[i].status == status)
                return i;
        return std::nullopt;
    }

    // Declared first, so it is built before main and destroyed after it: the settings are empty
    // before the frame can read them, and what the frame writes while closing is cleared too. For
    // the same reason folder and platform stand above main.
    WithoutStoredSettings schoon;
    TempProgramFolder folder;
    RecordingPlatform platform;
    MDIVEM main;
    // Not owned here. A closed window is deleted later, so a test that opens another has to put
    // the new pointer in this field.
    frmCoderen* venster = nullptr;
};

// The first answer is no name of the sample word for word (that would be a direct match, coded at
// any threshold): at threshold 100 it is to be checked.
const char* const kAntwoorden[] = {"wo-master in farmacie", "farmacie", "basisschool", "qqqq xxxx", "dans"};

std::string AnswerLines() {
    std::string tekst;
    for (const char* antwoord : kAntwoorden)
        tekst += std::string(antwoord) + "\r\n";
    return tekst;
}

// UTF-8 and Windows-1252 are told apart, and a table with a header gives its second column.
TEST_F(CodingWindowTest, AnswerFilesInBothEncodingsAndATableWithAHeader) {
    // C3 A9 is the UTF-8 form of the letter that Windows-1252 writes as the single byte E9, so the
    // bytes in the model differ from those in the file.
    ASSERT_TRUE(venster->OpenFile(Write("utf8.txt", "caf\xC3\xA9 kok\nbakker\n")));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"caf\xE9 kok", "bakker"}));
    EXPECT_TRUE(venster->StatusText().startsWith("Gelezen als UTF-8"));
    // E9 followed by a space is not valid UTF-8, which is what gives this file away as
    // Windows-1252.
    ASSERT_TRUE(venster->OpenFile(Write("ansi.txt", "caf\xE9 kok\r\nbakker\r\n")));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"caf\xE9 kok", "bakker"}));
    EXPECT_TRUE(venster->StatusText().startsWith("Gelezen als Windows-1252"));
    ASSERT_TRUE(venster->OpenFile(Write("tabel.tsv", "id\tberoep\n7\tkok\n8\tbakker\n")));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"kok", "bakker"}));
    EXPECT_EQ(Line(1).regel, 3);
    EXPECT_TRUE(venster->StatusText().contains("tweede kolom (\"beroep\")"));
    EXPECT_TRUE(venster->windowTitle().endsWith("tabel.tsv"));

    // pasted lines go to the end, numbered on, and are coded too
    venster->PasteLines("kok\n\nbakker\n");
    // Numbering goes on from 3: the first pasted line becomes 4, the empty one uses up 5 without
    // becoming an answer, and the last gets 6.
    EXPECT_EQ(Answers(), (std::vector<std::string>{"kok", "bakker", "kok", "bakker"}));
    EXPECT_EQ(Line(2).regel, 4);
    EXPECT_EQ(Line(3).regel, 6);
    EXPECT_EQ(venster->StatusText(), "2 regels geplakt.");
    WaitUntilCoded();
    EXPECT_NE(Line(3).status, LineStatus::Open);

    EXPECT_FALSE(venster->OpenFile(folder.Full("bestaat-niet.txt")));
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_NE(platform.messages.back().shown.indexOf("bestaat-niet.txt"), -1);
}

// Each line gets the engine's status at the threshold and the decision level; another
// threshold decides again (and is remembered), as does another level, which the status bar names.
TEST_F(CodingWindowTest, AutomaticCodingAtTheThresholdAndTheLevel) {
    EXPECT_EQ(venster->spnDrempel->value(), 80) << "the threshold with nothing stored";
    EXPECT_EQ(venster->cboNiveau->currentText(), "VEM-code") << "the level with nothing stored";
    const Matching::MatchIndex& index = Matching::IndexOf(C());
    venster->spnDrempel->setValue(100);
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", AnswerLines())));
    for (Coding::DecisionLevel niveau : {Coding::DecisionLevel::Opleiding, Coding::DecisionLevel::Code}) {
        SetLevel(niveau);
        WaitUntilCoded();
        for (int32_t drempel : {100, 50, 0}) {
            venster->spnDrempel->setValue(drempel);
            for (size_t i = 0; i < std::size(kAntwoorden); ++i) {
                const Matching::Status verwacht = Matching::Decide(
                    Coding::Contenders(index.Rank(kAntwoorden[i], {Coding::RankDepth(niveau), {}}), niveau,
                                       Coding::CodesOf(C().moSynoniemList)),
                    drempel);
                EXPECT_EQ(Coding::StatusText(Line(i).status), Matching::StatusText(verwacht))
                    << kAntwoorden[i] << " at " << drempel << " on " << Coding::LevelText(niveau);
            }
        }
        EXPECT_TRUE(
            venster->StatusText().endsWith(QString::fromUtf8(Coding::LevelDescription(niveau).data())));
    }
    EXPECT_EQ(Line(3).status, LineStatus::Geen);
    EXPECT_EQ(Coding::ReadThreshold(), 0);
    EXPECT_EQ(Coding::ReadLevel(), Coding::DecisionLevel::Code);
    EXPECT_TRUE(venster->StatusText().startsWith("5 regels: "));
}

// Keyboard only: a digit picks that candidate, Enter the current one, 0 says none; each
// goes on to the next line to check, as F3 does.
TEST_F(CodingWindowTest, PickingByKeyboard) {
    SetLevel(Coding::DecisionLevel::Opleiding); // for more lines to check
    venster->spnDrempel->setValue(100);
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", AnswerLines())));
    WaitUntilCoded();
    venster->SelectLine(0);
    WaitForCandidates();
    ASSERT_EQ(Line(0).status, LineStatus::Controleren);
    ASSERT_GE(venster->Candidates().size(), 2u);
    const int32_t tweede = venster->Candidates()[1].education;
    venster->tblRegels->setFocus();
    Key(Qt::Key_2);
    EXPECT_EQ(Line(0).status, LineStatus::Gekozen);
    EXPECT_EQ(Line(0).opleiding, tweede);
    EXPECT_TRUE(venster->HasUnsavedDecisions());
    const std::optional<size_t> volgende = venster->CurrentLine();
    ASSERT_TRUE(volgende);
    EXPECT_EQ(Line(*volgende).status, LineStatus::Controleren);

    WaitForCandidates();
    const int32_t eerste = venster->Candidates().at(0).education;
    Key(Qt::Key_Return);
    EXPECT_EQ(Line(*volgende).status, LineStatus::Gekozen);
    EXPECT_EQ(Line(*volgende).opleiding, eerste);

    const std::optional<size_t> derde = venster->CurrentLine();
    ASSERT_TRUE(derde);
    Key(Qt::Key_0);
    EXPECT_EQ(Line(*derde).status, LineStatus::Geen);
    EXPECT_TRUE(Line(*derde).doorPersoon);

    // the search box fills the candidates; the list takes the keys as the table does
    venster->SelectLine(3);
    QTest::keyClicks(venster->txtZoeken, "basisschool");
    QTest::keyClick(venster->txtZoeken, Qt::Key_Return);
    WaitForCandidates();
    ASSERT_FALSE(venster->Candidates().empty());
    const int32_t gezocht = venster->Candidates()[0].education;
    QTest::keyClick(venster->lstKandidaten, Qt::Key_1);
    EXPECT_EQ(Line(3).opleiding, gezocht);
    EXPECT_EQ(Line(3).status, LineStatus::Gekozen);

    const size_t teControleren = static_cast<size_t>(
        std::count_if(venster->Model().Lines().begin(), venster->Model().Lines().end(), Coding::IsToCheck));
    venster->chkTeControleren->setChecked(true);
    EXPECT_EQ(static_cast<size_t>(venster->Model().rowCount()), teControleren);
}

// Saved, and opened again in a new window: the same decisions, in the chosen encoding.
TEST_F(CodingWindowTest, SaveAndReopenWithTheSameDecisions) {
    main.SetOption(Option::SaveUtf8, true);
    venster->spnDrempel->setValue(100);
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", AnswerLines() + "caf\xE9\r\n")));
    WaitUntilCoded();
    venster->SelectLine(0);
    venster->tblRegels->setFocus();
    WaitForCandidates();
    Key(Qt::Key_1);
    venster->SelectLine(1);
    Key(Qt::Key_0);
    const std::vector<Coding::CodedLine> voor = venster->Model().Lines();
    const QString pad = folder.Full("resultaat.csv");
    platform.saveAnswers.push_back(pad);
    ASSERT_TRUE(venster->SaveAs());
    EXPECT_FALSE(venster->HasUnsavedDecisions());
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBFregel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"));
    EXPECT_TRUE(bytes.contains("caf\xC3\xA9"));

    venster->close();
    venster = OpenWindow();
    ASSERT_TRUE(venster->OpenFile(pad));
    WaitUntilCoded();
    ASSERT_EQ(venster->Model().Lines().size(), voor.size());
    for (size_t i = 0; i < voor.size(); ++i) {
        EXPECT_EQ(Line(i).antwoord, voor[i].antwoord);
        EXPECT_EQ(Line(i).status, voor[i].status) << i;
        EXPECT_EQ(Line(i).opleiding, voor[i].opleiding) << i;
    }
    EXPECT_TRUE(Line(0).doorPersoon && Line(1).doorPersoon);
    EXPECT_FALSE(venster->HasUnsavedDecisions());
    Key(Qt::Key_0);
    EXPECT_TRUE(venster->Save()); // to the same file, without asking
    EXPECT_TRUE(platform.saveRequests.size() == 1u);
}

// The open and save dialogs start in the folders last used for answers and for results;
// "Opslaan als" on a reopened result does not add the suffix again; the title follows the
// file saved to.
TEST_F(CodingWindowTest, DialogsStartWhereTheLastFilesWentAndTheTitleFollowsTheFile) {
    DialogFolderStore folders;
    ASSERT_TRUE(QDir().mkpath(folder.Full("antwoorden")) && QDir().mkpath(folder.Full("codes")));
    platform.openAnswers.push_back(Write("antwoorden/a.txt", AnswerLines()));
    venster->findChild<QAction*>("mnuCodOpenen")->trigger();
    WaitUntilCoded();
    const QString resultaat = folder.Full("codes/a-gecodeerd.csv");
    platform.saveAnswers.push_back(resultaat);
    ASSERT_TRUE(venster->SaveAs());
    EXPECT_TRUE(venster->windowTitle().endsWith(" - a-gecodeerd.csv"))
        << venster->windowTitle().toStdString();
    ASSERT_TRUE(venster->OpenFile(resultaat));
    WaitUntilCoded();
    EXPECT_FALSE(venster->SaveAs()) << "cancelled";
    venster->findChild<QAction*>("mnuCodOpenen")->trigger(); // cancelled
    ASSERT_EQ(platform.openRequests.size(), 2u);
    ASSERT_EQ(platform.saveRequests.size(), 2u);
    EXPECT_EQ(platform.openRequests[0].initialFolder, folders.Documents());
    EXPECT_EQ(platform.saveRequests[0].initialFolder, folders.Documents());
    EXPECT_EQ(platform.saveRequests[0].initialFileName, "a-gecodeerd.csv");
    EXPECT_EQ(platform.saveRequests[1].initialFolder, folder.Full("codes"));
    EXPECT_EQ(platform.saveRequests[1].initialFileName, "a-gecodeerd.csv");
    EXPECT_EQ(platform.openRequests[1].initialFolder, folder.Full("antwoorden"));
}

// Closing with decisions not saved asks first: Annuleren keeps the window (and the program),
// Nee closes without saving.
TEST_F(CodingWindowTest, ClosingWithUnsavedDecisionsAsksFirst) {
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", AnswerLines())));
    WaitUntilCoded();
    venster->show();
    venster->SelectLine(0);
    venster->tblRegels->setFocus();
    Key(Qt::Key_0);
    // Used up in order: the first close of the window, the close of the whole program, and the
    // second close of the window.
    platform.answers = {MsgAnswer::Cancel, MsgAnswer::Cancel, MsgAnswer::No};
    const size_t gevraagd = platform.messages.size();
    EXPECT_FALSE(venster->close());
    EXPECT_TRUE(venster->isVisible());
    EXPECT_EQ(platform.messages.size(), gevraagd + 1);
    EXPECT_EQ(platform.messages.back().buttons, MsgButtons::YesNoCancel);
    EXPECT_FALSE(main.close()); // the program does not end either
    EXPECT_EQ(main.CodingWindow(), venster);
    EXPECT_TRUE(venster->close());
    // The closed window is deleted through a deferred event, which waits for a running event loop.
    // Sending it by hand lets the frame drop its pointer before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.CodingWindow(), nullptr);
}

// The number makes each answer different: for i = 7 the text is "basisschool 7", as 7 % 5 = 2.
std::string ManyAnswers(size_t aantal) {
    std::string tekst;
    for (size_t i = 0; i < aantal; ++i)
        tekst += std::string(kAntwoorden[i % std::size(kAntwoorden)]) + " " + std::to_string(i) + "\r\n";
    return tekst;
}

// 100,000 answers: every line shown at once, the progress on view, the window answering
// the keyboard while the workers code; a cancel keeps what was coded and leaves the rest open.
TEST_F(CodingWindowTest, AHundredThousandAnswersStayResponsiveAndCancelHalfway) {
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster));
    ASSERT_TRUE(venster->OpenFile(Write("veel.txt", ManyAnswers(100000))));
    EXPECT_EQ(venster->Model().rowCount(), 100000);
    EXPECT_TRUE(venster->IsCoding());
    EXPECT_TRUE(venster->prgVoortgang->isVisible());
    EXPECT_TRUE(venster->cmdAnnuleren->isVisible());
    // Nothing here calls TakeCoded, so the progress can only move through the window's own timer,
    // run by this wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return venster->prgVoortgang->value() > 0; }, 30000));
    venster->SelectLine(0);
    venster->tblRegels->setFocus();
    QTest::keyClick(venster->tblRegels, Qt::Key_Down);
    QTest::keyClick(venster->tblRegels, Qt::Key_Down);
    EXPECT_EQ(venster->CurrentLine(), 2u);
    // The run must still be going after the key presses, or they would not show that the window
    // answers during coding.
    EXPECT_TRUE(venster->IsCoding());
    EXPECT_LT(venster->prgVoortgang->value(), 100000);

    QTest::mouseClick(venster->cmdAnnuleren, Qt::LeftButton);
    // There is no wait after the click: the cancel has to be complete when the button's handler
    // returns.
    EXPECT_FALSE(venster->IsCoding());
    EXPECT_FALSE(venster->prgVoortgang->isVisible());
    EXPECT_TRUE(venster->StatusText().startsWith("Coderen afgebroken; 100.000 regels: "));
    EXPECT_TRUE(FirstWith(LineStatus::Open));
    const auto& regels = venster->Model().Lines();
    EXPECT_NE(regels[0].status, LineStatus::Open);
    EXPECT_TRUE(venster->StatusText().contains("nog te coderen"));
}

// A person's choice for a line the workers have not reached yet stays when they reach it.
TEST_F(CodingWindowTest, AChoiceForALateLineStaysWhileALargeRunCodes) {
    ASSERT_TRUE(venster->OpenFile(Write("veel.txt", ManyAnswers(100000))));
    const size_t laat = 99990;
    ASSERT_TRUE(venster->IsCoding());
    ASSERT_EQ(Line(laat).status, LineStatus::Open);
    venster->SelectLine(laat);
    WaitForCandidates();
    ASSERT_FALSE(venster->Candidates().empty());
    const int32_t gekozen = venster->Candidates()[0].education;
    venster->tblRegels->setFocus();
    Key(Qt::Key_1);
    ASSERT_TRUE(venster->IsCoding()) << "the run ended before the choice; the test shows nothing";
    WaitUntilCoded();
    EXPECT_EQ(Line(laat).status, LineStatus::Gekozen);
    EXPECT_EQ(Line(laat).opleiding, gekozen);
    EXPECT_TRUE(Line(laat).doorPersoon);
}

// Ctrl+V pastes answer lines wherever the focus is, the threshold box included; in the
// search box it pastes text, as a person means there.
TEST_F(CodingWindowTest, CtrlVPastesAnswerLinesExceptInTheSearchBox) {
    venster->show();
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster));
    QGuiApplication::clipboard()->setText("kok\nbakker\n");
    QWidget* plekken[] = {venster->spnDrempel, venster->chkTeControleren, venster->tblRegels,
                          venster->lstKandidaten};
    for (QWidget* plek : plekken) {
        const size_t voor = venster->Model().Lines().size();
        plek->setFocus();
        QTest::keyClick(plek, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(venster->Model().Lines().size(), voor + 2) << plek->objectName().toStdString();
    }
    const size_t regels = venster->Model().Lines().size();
    EXPECT_EQ(venster->spnDrempel->value(), 80);
    venster->txtZoeken->setFocus();
    QTest::keyClick(venster->txtZoeken, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(venster->Model().Lines().size(), regels);
    EXPECT_TRUE(venster->txtZoeken->text().startsWith("kok"));
}

// Letters that form no word of the classification, the same on every run.
std::string RandomLetters(size_t aantal) {
    std::string letters;
    uint32_t toestand = 12345;
    for (size_t i = 0; i < aantal; ++i) {
        toestand = toestand * 1103515245u + 12345u;
        letters += static_cast<char>('a' + (toestand >> 16) % 26);
    }
    return letters;
}

// One word of 64 KiB (letters that form no word), as the first line and as a line chosen
// later: its candidates are looked up on the worker pool while the window goes on: another
// line, Esc and closing each take effect at once, and an answer overtaken by a newer one is
// not shown.
TEST_F(CodingWindowTest, AWordOf64KiBNeverHoldsTheWindow) {
    venster->show();
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster));
    const std::string woord = RandomLetters(65536);
    ASSERT_TRUE(venster->OpenFile(Write("lang.txt", woord + "\r\nwo-master farmacie\r\nbasisschool\r\n")));
    EXPECT_EQ(venster->CurrentLine(), 0u);
    EXPECT_TRUE(venster->IsLookingUp());
    venster->tblRegels->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(venster->CurrentLine(), 1u);
    WaitForCandidates();
    WaitUntilCoded();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(CandidateEducations(), RankedEducations("wo-master farmacie"));

    venster->SelectLine(0);
    ASSERT_TRUE(venster->IsLookingUp());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(venster->IsLookingUp());
    EXPECT_EQ(venster->StatusText(), "Zoeken naar kandidaten afgebroken.");
    EXPECT_TRUE(venster->Candidates().empty());

    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(venster->CurrentLine(), 2u);
    venster->SelectLine(0);
    EXPECT_TRUE(venster->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.CodingWindow(), nullptr);
}

// Identical answers are one decision: a choice for one codes its group, one Ctrl+Z undoes it
// for all and Ctrl+Y does it again; the chosen candidate is marked in the list; the table
// shows the groups, the largest first, or the lines, and sorts by a column.
TEST_F(CodingWindowTest, IdenticalAnswersAreDecidedAndUndoneTogether) {
    venster->show();
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster));
    SetLevel(Coding::DecisionLevel::Opleiding);
    venster->spnDrempel->setValue(100);
    ASSERT_TRUE(venster->OpenFile(
        Write("g.txt",
              "farmacie\r\nbasisschool\r\nFarmacie.\r\nfarmacie\r\ndans\r\nbasisschool\r\nfarmacie \r\n")));
    WaitUntilCoded();
    const std::vector<size_t> farmacie = {0, 2, 3, 6};
    const std::vector<Coding::CodedLine> voor = venster->Model().Lines();
    venster->SelectLine(2);
    WaitForCandidates();
    ASSERT_GE(venster->Candidates().size(), 2u);
    const int32_t tweede = venster->Candidates()[1].education;
    venster->tblRegels->setFocus();
    Key(Qt::Key_2);
    for (size_t plek : farmacie) {
        EXPECT_EQ(Line(plek).status, LineStatus::Gekozen) << plek;
        EXPECT_EQ(Line(plek).opleiding, tweede) << plek;
    }
    EXPECT_EQ(Line(1).status, voor[1].status);
    EXPECT_TRUE(venster->StatusText().startsWith("gekozen (4 regels); 7 regels: 0 automatisch, 4 gekozen, "))
        << venster->StatusText().toStdString();

    venster->SelectLine(6);
    WaitForCandidates();
    ASSERT_GE(venster->lstKandidaten->topLevelItemCount(), 2);
    EXPECT_EQ(venster->lstKandidaten->topLevelItem(1)->text(0), "2 \u2713");
    EXPECT_EQ(venster->lstKandidaten->topLevelItem(0)->text(0), "1");

    venster->spnDrempel->setFocus(); // the window's keys wherever the focus is
    QTest::keyClick(venster->spnDrempel, Qt::Key_Z, Qt::ControlModifier);
    for (size_t plek = 0; plek < voor.size(); ++plek) {
        EXPECT_EQ(Line(plek).status, voor[plek].status) << plek;
        EXPECT_EQ(Line(plek).opleiding, voor[plek].opleiding) << plek;
        EXPECT_EQ(Line(plek).doorPersoon, voor[plek].doorPersoon) << plek;
    }
    EXPECT_TRUE(venster->StatusText().startsWith("Ongedaan gemaakt voor 4 regels; "));
    EXPECT_EQ(venster->spnDrempel->value(), 100);
    QTest::keyClick(venster->spnDrempel, Qt::Key_Y, Qt::ControlModifier);
    for (size_t plek : farmacie)
        EXPECT_EQ(Line(plek).status, LineStatus::Gekozen) << plek;
    EXPECT_FALSE(venster->findChild<QAction*>("mnuCodOpnieuw")->isEnabled());
    EXPECT_TRUE(venster->findChild<QAction*>("mnuCodOngedaan")->isEnabled());

    venster->chkGroepen->setChecked(true);
    const CodingModel& model = venster->Model();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(CodingModel::Regel, Qt::Horizontal, Qt::DisplayRole).toString(), "Aantal");
    auto cel = [&](int row, int kolom) {
        return model.data(model.index(row, kolom), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(cel(0, CodingModel::Regel), "4");
    EXPECT_EQ(cel(0, CodingModel::Antwoord), "farmacie");
    EXPECT_EQ(cel(1, CodingModel::Antwoord), "basisschool");
    EXPECT_EQ(cel(2, CodingModel::Antwoord), "dans");
    EXPECT_EQ(venster->CurrentLine(), 0u) << "the current line's group stays current";

    venster->tblRegels->sortByColumn(CodingModel::Antwoord, Qt::AscendingOrder);
    EXPECT_EQ(cel(0, CodingModel::Antwoord), "basisschool");
    EXPECT_EQ(cel(2, CodingModel::Antwoord), "farmacie");
    EXPECT_EQ(venster->CurrentLine(), 0u);
    venster->chkGroepen->setChecked(false);
    ASSERT_EQ(model.rowCount(), 7);
    venster->tblRegels->sortByColumn(CodingModel::Regel, Qt::DescendingOrder);
    EXPECT_EQ(cel(0, CodingModel::Regel), "7");
    EXPECT_EQ(model.LineAt(0), 6u);
    EXPECT_EQ(model.RowOf(0), 6);
}

// Every column header of the table and of the candidate list can be brought into view, and
// the short columns (line, code, score, status) show their header whole.
void EveryHeaderIsReachable(QAbstractItemView& view, QHeaderView& kop, std::initializer_list<int> kort) {
    ASSERT_GT(view.model()->rowCount(), 0);
    for (int kolom = 0; kolom < kop.count(); ++kolom) {
        view.scrollTo(view.model()->index(0, kolom));
        QApplication::processEvents();
        const int links = kop.sectionViewportPosition(kolom);
        const QString koptekst = view.model()->headerData(kolom, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_GE(links, 0) << koptekst.toStdString();
        EXPECT_LE(links + std::min(kop.sectionSize(kolom), kop.viewport()->width()), kop.viewport()->width())
            << koptekst.toStdString() << " out of reach";
        if (std::find(kort.begin(), kort.end(), kolom) != kort.end()) {
            EXPECT_GE(kop.sectionSize(kolom), kop.fontMetrics().horizontalAdvance(koptekst))
                << koptekst.toStdString();
        }
    }
}

// At 1024 x 768 (and at scale 2, as ctest runs it once more) the columns give way in turn and
// every header can be reached; a long answer is read whole in a tooltip and above the
// candidates; the window opens again where it was left.
TEST_F(CodingWindowTest, TheWindowFitsAt1024By768) {
    // sized to its screen (the test platform's at scale 2 is narrower than the window can be)
    const QRect scherm = venster->screen()->availableGeometry();
    EXPECT_LE(venster->width(), std::max(scherm.width(), venster->minimumSizeHint().width()));
    EXPECT_LE(venster->height(), std::max(scherm.height(), venster->minimumSizeHint().height()));
    venster->show();
    venster->resize(1024, 768);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster));
    EXPECT_LE(venster->minimumSizeHint().width(), 1024);
    const std::string lang =
        "wo-master farmacie met een heel lang antwoord dat niet in de kolom past en meer";
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", lang + "\r\n" + AnswerLines())));
    WaitUntilCoded();
    venster->SelectLine(0);
    WaitForCandidates();
    QApplication::processEvents();
    EveryHeaderIsReachable(
        *venster->tblRegels, *venster->tblRegels->horizontalHeader(),
        {CodingModel::Regel, CodingModel::VEMCode, CodingModel::Score, CodingModel::Status});
    EveryHeaderIsReachable(*venster->lstKandidaten, *venster->lstKandidaten->header(), {0, 1, 2});

    EXPECT_EQ(venster->txtAntwoord->toPlainText().toStdString(), lang);
    const QModelIndex antwoord = venster->Model().index(0, CodingModel::Antwoord);
    EXPECT_EQ(venster->Model().data(antwoord, Qt::ToolTipRole).toString().toStdString(), lang);

    if (venster->minimumSizeHint().width() > scherm.width() - 40)
        return; // no geometry that fits its screen to remember
    venster->setGeometry(QRect(scherm.topLeft() + QPoint(20, 20), scherm.size() - QSize(40, 40)));
    const QRect plek = venster->normalGeometry();
    venster->close();
    venster = OpenWindow();
    EXPECT_EQ(venster->normalGeometry().size(), plek.size());
    EXPECT_LE((venster->normalGeometry().topLeft() - plek.topLeft()).manhattanLength(), 8)
        << "a frame's width at most";
}

// A survey export: the column box lists each column with its first value; another column is
// read at once, and chosen again for the next file with that header. What the status bar
// says of the file stays there while the lines are coded.
TEST_F(CodingWindowTest, TheAnswersColumnIsChosenAndRememberedByItsHeader) {
    const QString pad =
        Write("enquete.csv", "respondent;leeftijd;opleiding\r\nR1;34;mbo 4 ict\r\nR2;51;havo\r\n");
    ASSERT_TRUE(venster->OpenFile(pad));
    WaitUntilCoded();
    EXPECT_TRUE(venster->StatusText().startsWith("Gelezen als")) << venster->StatusText().toStdString();
    ASSERT_TRUE(venster->cboKolom->isVisibleTo(venster));
    ASSERT_EQ(venster->cboKolom->count(), 3);
    EXPECT_EQ(venster->cboKolom->itemText(0), "respondent (R1)");
    EXPECT_EQ(venster->cboKolom->itemText(2), "opleiding (mbo 4 ict)");
    EXPECT_EQ(Answers(), (std::vector<std::string>{"34", "51"}));

    venster->cboKolom->setCurrentIndex(2);
    emit venster->cboKolom->activated(2);
    EXPECT_EQ(Answers(), (std::vector<std::string>{"mbo 4 ict", "havo"}));
    EXPECT_TRUE(venster->StatusText().contains("opleiding"));

    venster->close();
    venster = OpenWindow();
    ASSERT_TRUE(venster->OpenFile(Write("enquete2.csv", "respondent;leeftijd;opleiding\r\nR7;29;kok\r\n")));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"kok"}));
    EXPECT_EQ(venster->cboKolom->currentIndex(), 2);
    ASSERT_TRUE(venster->OpenFile(Write("gewoon.txt", "kok\r\n")));
    EXPECT_FALSE(venster->cboKolom->isVisibleTo(venster));
}

// Opening a table asks which column holds the answers before any is coded: cancelling opens
// nothing, the column chosen is coded, and the next table with that header is not asked again.
TEST_F(CodingWindowTest, OpeningATableAsksForTheAnswersColumn) {
    ASSERT_TRUE(venster->OpenFile(Write("gewoon.txt", "kok\r\n")));
    EXPECT_TRUE(platform.columnRequests.empty());
    const QString pad =
        Write("enquete.csv", "respondent;leeftijd;opleiding\r\nR1;34;mbo 4 ict\r\nR2;51;havo\r\n");

    platform.columnAnswers.push_back(std::nullopt);
    EXPECT_FALSE(venster->OpenFile(pad));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"kok"}));
    EXPECT_TRUE(venster->windowTitle().endsWith("gewoon.txt"));

    platform.columnAnswers.push_back(size_t{2});
    ASSERT_TRUE(venster->OpenFile(pad));
    ASSERT_EQ(platform.columnRequests.size(), 2u);
    const AnswerColumnRequest& vraag = platform.columnRequests[1];
    EXPECT_EQ(vraag.headers, (std::vector<QString>{"respondent", "leeftijd", "opleiding"}));
    EXPECT_EQ(vraag.firstValues, (std::vector<QString>{"R1", "34", "mbo 4 ict"}));
    EXPECT_EQ(vraag.offered, 1u);
    EXPECT_EQ(Answers(), (std::vector<std::string>{"mbo 4 ict", "havo"}));
    EXPECT_EQ(venster->cboKolom->currentIndex(), 2);

    ASSERT_TRUE(venster->OpenFile(Write("enquete2.csv", "respondent;leeftijd;opleiding\r\nR7;29;kok\r\n")));
    EXPECT_EQ(platform.columnRequests.size(), 2u);
    EXPECT_EQ(Answers(), (std::vector<std::string>{"kok"}));
}

// The respondent's id carried into the result: it stands first in the saved file, beside
// each line's own answer, and a result opened again keeps it.
TEST_F(CodingWindowTest, AnIdIsCarriedIntoTheResult) {
    const QString pad = Write("enquete.csv", "respondent;leeftijd;opleiding\r\nR1;34;kok\r\nR2;51;havo\r\n");
    ASSERT_TRUE(venster->OpenFile(pad));
    venster->cboKolom->setCurrentIndex(2);
    emit venster->cboKolom->activated(2);
    ASSERT_TRUE(venster->cmdBehoud->isVisibleTo(venster));
    ASSERT_EQ(venster->cmdBehoud->menu()->actions().size(), 3);
    venster->cmdBehoud->menu()->actions()[0]->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Line(0).behouden.empty(); }, 10000));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"kok", "havo"}));
    EXPECT_EQ(Line(1).behouden, (std::vector<std::string>{"R2"}));
    WaitUntilCoded();
    const QString uit = folder.Full("enquete-gecodeerd.csv");
    platform.saveAnswers.push_back(uit);
    ASSERT_TRUE(venster->SaveAs());
    QFile bestand(uit);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QList<QByteArray> regels = bestand.readAll().split('\n');
    ASSERT_GE(regels.size(), 3);
    EXPECT_TRUE(
        regels[0].endsWith("respondent;regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r"));
    EXPECT_TRUE(regels[1].startsWith("R1;2;kok;"));
    EXPECT_TRUE(regels[2].startsWith("R2;3;havo;"));

    venster->close();
    venster = OpenWindow();
    ASSERT_TRUE(venster->OpenFile(uit));
    EXPECT_EQ(Line(0).behouden, (std::vector<std::string>{"R1"}));
    ASSERT_TRUE(venster->OpenFile(pad));
    EXPECT_EQ(Answers(), (std::vector<std::string>{"kok", "havo"})) << "the choice kept for the header";
    EXPECT_EQ(Line(0).behouden, (std::vector<std::string>{"R1"}));
}

// A write that fails half-way (the disk full) says so and leaves the file saved before whole.
TEST_F(CodingWindowTest, AFailedWriteLeavesTheEarlierFileWhole) {
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", AnswerLines())));
    WaitUntilCoded();
    const QString pad = folder.Full("resultaat.csv");
    platform.saveAnswers.push_back(pad);
    ASSERT_TRUE(venster->SaveAs());
    QFile eerder(pad);
    ASSERT_TRUE(eerder.open(QIODevice::ReadOnly));
    const QByteArray oud = eerder.readAll();
    eerder.close();

    venster->PasteLines(QString::fromStdString(ManyAnswers(2000)));
    venster->CancelCoding();
    venster->SelectLine(0);
    venster->tblRegels->setFocus();
    Key(Qt::Key_0);
    const size_t meldingen = platform.messages.size();
    {
        const FileSizeLimit vol(static_cast<rlim_t>(oud.size() + 100));
        EXPECT_FALSE(venster->Save());
    }
    ASSERT_EQ(platform.messages.size(), meldingen + 1);
    EXPECT_EQ(platform.messages.back().icon, MsgIcon::Critical);
    EXPECT_NE(platform.messages.back().shown.indexOf("resultaat.csv"), -1);
    EXPECT_NE(platform.messages.back().shown.indexOf(
                  "resultaat.csv kan niet worden geschreven: het bestand wordt te groot."),
              -1)
        << platform.messages.back().shown.toStdString();
    EXPECT_EQ(platform.messages.back().shown.indexOf("Cannot"), -1) << "the cause in Dutch";
    EXPECT_TRUE(venster->HasUnsavedDecisions());
    ASSERT_TRUE(eerder.open(QIODevice::ReadOnly));
    EXPECT_EQ(eerder.readAll(), oud);
}

// The menus list every command with its key; Tab goes through the controls in reading order.
TEST_F(CodingWindowTest, MenusShortcutsAndFocusOrder) {
    const std::pair<const char*, const char*> sneltoetsen[] = {
        {"mnuCodOpenen", "Ctrl+O"}, {"mnuCodOpslaan", "Ctrl+S"}, {"mnuCodOpslaanAls", "Ctrl+Shift+S"},
        {"mnuCodVolgende", "F3"},   {"mnuCodZoeken", "Ctrl+F"},  {"mnuCodAlleenTeControleren", "Ctrl+L"},
        {"mnuCodPlakken", "Ctrl+V"}};
    for (const auto& [naam, toets] : sneltoetsen) {
        auto* action = venster->findChild<QAction*>(naam);
        ASSERT_NE(action, nullptr) << naam;
        EXPECT_EQ(action->shortcut().toString(), toets) << naam;
    }
    EXPECT_TRUE(venster->findChild<QAction*>("mnuCodKiezen")->text().endsWith("\tEnter, 1\u20139"));
    EXPECT_TRUE(venster->findChild<QAction*>("mnuCodGeen")->text().endsWith("\t0"));
    venster->show();
    venster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(venster));
    QWidget* volgorde[] = {venster->spnDrempel, venster->cboNiveau,     venster->chkTeControleren,
                           venster->tblRegels,  venster->lstKandidaten, venster->txtZoeken};
    venster->spnDrempel->setFocus();
    for (size_t i = 1; i < std::size(volgorde); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), volgorde[i]) << i;
    }
    for (QWidget* control : volgorde)
        EXPECT_FALSE(control->accessibleName().isEmpty() && !qobject_cast<QCheckBox*>(control))
            << control->objectName().toStdString();
}

// Opens a file while the worker pool is busy with other work until a release 900 ms
// later: the window paints meanwhile, with the wait pointer, and then codes.
void OpensWhileTheWindowPaints(frmCoderen& venster, const QString& pad) {
    std::promise<void> vrij;
    std::shared_future<void> vrijGegeven = vrij.get_future().share();
    std::vector<std::future<void>> bezig;
    for (std::size_t t = 0; t < WorkPool::MaxThreads(); ++t)
        bezig.push_back(WorkPool::Async([vrijGegeven] { vrijGegeven.wait(); }));
    QObject timers;
    bool vrijgegeven = false;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    QTimer::singleShot(700, &timers, [&] { pointer = venster.cursor().shape(); });
    QTimer::singleShot(900, &timers, [&] {
        vrijgegeven = true;
        vrij.set_value();
    });
    QTimer opnieuw;
    QObject::connect(&opnieuw, &QTimer::timeout, [&] { venster.tblRegels->viewport()->update(); });
    opnieuw.start(10);
    PaintCount count(*venster.tblRegels->viewport());

    const bool geopend = venster.OpenFile(pad);

    opnieuw.stop();
    if (!vrijgegeven)
        vrij.set_value();
    EXPECT_TRUE(geopend);
    EXPECT_GE(count.paints, 10) << "the answers' table painted while the window waited";
    EXPECT_EQ(pointer, Qt::WaitCursor);
    EXPECT_NE(venster.cursor().shape(), Qt::WaitCursor);
    for (auto& b : bezig)
        b.get();
}

// The first coding makes the matching index, which takes long on a large classification.
TEST_F(CodingWindowTest, TheIndexIsMadeWhileTheWindowPaints) {
    OpensWhileTheWindowPaints(*venster, Write("a.txt", AnswerLines()));
    WaitUntilCoded();
    EXPECT_NE(Line(0).status, LineStatus::Open);
}

// A large answers file is read on the worker pool (here the index is made already).
TEST_F(CodingWindowTest, TheFileIsReadWhileTheWindowPaints) {
    Matching::IndexOf(C());
    OpensWhileTheWindowPaints(*venster, Write("a.txt", AnswerLines()));
    EXPECT_EQ(Answers().size(), std::size(kAntwoorden));
    WaitUntilCoded();
}

// The answer book chosen by its menu command (made when new) takes each saved choice, once,
// and a later coding takes the book's decision before the engine's: automatisch at 100.
TEST_F(CodingWindowTest, TheAnswerBookLearnsOnSaveAndDecidesFirst) {
    const auto nummer = [&](int32_t opleiding) {
        return C().moSynoniemList.View(opleiding + 1, vemkern::CSynoniemList::Field::Opleidingsnummer);
    };
    const QString boek = folder.Full("boek.tsv");
    platform.saveAnswers.push_back(boek);
    venster->findChild<QAction*>("mnuCodAntwoordenboek")->trigger();
    EXPECT_TRUE(venster->StatusText().startsWith("Antwoordenboek")) << venster->StatusText().toStdString();
    const QString antwoorden = Write("a.txt", "farmacie\r\nqqqq xxxx\r\n");
    ASSERT_TRUE(venster->OpenFile(antwoorden));
    WaitUntilCoded();
    venster->SelectLine(0);
    venster->tblRegels->setFocus();
    WaitForCandidates();
    Key(Qt::Key_2); // not the engine's best, so that only the book can give it
    ASSERT_EQ(Line(0).status, LineStatus::Gekozen);
    const int32_t gekozen = Line(0).opleiding;
    ASSERT_NE(nummer(gekozen), nummer(RankedEducations("farmacie").front()));
    platform.saveAnswers.push_back(folder.Full("resultaat.csv"));
    ASSERT_TRUE(venster->SaveAs());
    EXPECT_TRUE(venster->StatusText().endsWith("; 1 in het antwoordenboek opgenomen"))
        << venster->StatusText().toStdString();
    QFile bestand(boek);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray inhoud = bestand.readAll();
    EXPECT_TRUE(inhoud.startsWith("antwoord\topleidingsnummer\tVEM-code\taantal\tgewijzigd\nfarmacie\t"))
        << inhoud.toStdString();
    EXPECT_EQ(inhoud.count('\n'), 2);
    ASSERT_TRUE(venster->Save());
    EXPECT_FALSE(venster->StatusText().contains("antwoordenboek")) << "nothing new to take";

    ASSERT_TRUE(venster->OpenFile(antwoorden));
    WaitUntilCoded();
    EXPECT_EQ(Line(0).status, LineStatus::Automatisch);
    EXPECT_EQ(nummer(Line(0).opleiding), nummer(gekozen)) << "the book keeps the education number";
    EXPECT_EQ(Line(0).score, 100);
    EXPECT_NE(Line(1).status, LineStatus::Automatisch);
}

// A book that holds two numbers for an answer leaves the line to be checked and shows both
// numbers first in its candidate list, each "uit antwoordenboek", the engine's after them.
TEST_F(CodingWindowTest, ABookConflictShowsBothNumbersAsCandidates) {
    const auto nummer = [&](int32_t opleiding) {
        return std::string(
            C().moSynoniemList.View(opleiding + 1, vemkern::CSynoniemList::Field::Opleidingsnummer));
    };
    std::vector<std::string> nummers; // the engine's numbers for the answer, worst first
    for (const int32_t opleiding : RankedEducations("farmacie"))
        if (std::ranges::find(nummers, nummer(opleiding)) == nummers.end())
            nummers.insert(nummers.begin(), nummer(opleiding));
    ASSERT_GE(nummers.size(), 3u);
    const QString boek = Write("boek.tsv", "antwoord\topleidingsnummer\tVEM-code\taantal\tgewijzigd\n"
                                           "farmacie\t" +
                                               nummers[0] +
                                               "\tx\t1\t2027-01-05\n"
                                               "farmacie\t" +
                                               nummers[1] + "\tx\t1\t2027-01-05\n");
    platform.saveAnswers.push_back(boek);
    venster->findChild<QAction*>("mnuCodAntwoordenboek")->trigger();
    ASSERT_TRUE(venster->StatusText().startsWith("Antwoordenboek")) << venster->StatusText().toStdString();
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", "farmacie\r\n")));
    WaitUntilCoded();
    EXPECT_EQ(Line(0).status, LineStatus::Controleren);
    venster->SelectLine(0);
    WaitForCandidates();
    ASSERT_GT(venster->Candidates().size(), 2u);
    EXPECT_EQ((std::vector<std::string>{nummer(venster->Candidates()[0].education),
                                        nummer(venster->Candidates()[1].education)}),
              (std::vector<std::string>{std::min(nummers[0], nummers[1]), std::max(nummers[0], nummers[1])}))
        << "by number, as the book sorts them";
    const QTreeWidget& lijst = *venster->lstKandidaten;
    EXPECT_EQ(lijst.topLevelItem(0)->text(5), "uit antwoordenboek");
    EXPECT_EQ(lijst.topLevelItem(1)->text(5), "uit antwoordenboek");
    EXPECT_NE(lijst.topLevelItem(2)->text(5), "uit antwoordenboek");
    EXPECT_EQ(lijst.topLevelItem(2)->text(1), QString::number(venster->Candidates()[2].score));
}

// A book entry whose education is gone is followed through the changes table the window
// was given, and the status line says where it went.
TEST_F(CodingWindowTest, AGoneEducationInTheBookIsFollowedThroughTheChanges) {
    venster->SetChangesSource([] {
        Conversion::Tables changes;
        changes.SetTable(Conversion::TableKind::Wijzigingen,
                         Conversion::ParseTable(Conversion::TableKind::Wijzigingen,
                                                "Oud;Nieuw;Toelichting\r\n3381;3811;x\r\n"));
        return changes;
    });
    platform.saveAnswers.push_back(Write("boek.tsv",
                                         "antwoord\topleidingsnummer\tVEM-code\taantal\tgewijzigd\n"
                                         "kok\t999999\t333381\t1\t2027-01-05\n"));
    venster->findChild<QAction*>("mnuCodAntwoordenboek")->trigger();
    EXPECT_TRUE(venster->StatusText().endsWith(
        ": 1 regels, 1 met een opleidingsnummer dat niet meer bestaat; 1 daarvan heeft volgens de "
        "wijzigingentabel een nieuwe code (3381 is nu 3811)."))
        << venster->StatusText().toStdString();
}

// The sample check goes through the drawn automatisch lines; Enter on each keeps the engine's
// education, so every one is right, and the end says so with the interval.
TEST_F(CodingWindowTest, TheSampleCheckGoesThroughTheDrawnLines) {
    venster->findChild<QAction*>("mnuCodSteekproef")->trigger();
    EXPECT_EQ(venster->StatusText(), "Er zijn geen automatisch gecodeerde regels om te controleren.");
    venster->spnDrempel->setValue(0);
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", AnswerLines())));
    WaitUntilCoded();
    size_t automatisch = 0;
    for (const Coding::CodedLine& regel : venster->Model().Lines())
        automatisch += regel.status == LineStatus::Automatisch ? 1 : 0;
    ASSERT_GT(automatisch, 0u);
    venster->findChild<QAction*>("mnuCodSteekproef")->trigger();
    ASSERT_TRUE(venster->StatusText().startsWith("Steekproef (zaad ")) << venster->StatusText().toStdString();
    for (size_t i = 0; i < automatisch; ++i) {
        const std::optional<size_t> huidig = venster->CurrentLine();
        ASSERT_TRUE(huidig);
        EXPECT_EQ(Line(*huidig).status, LineStatus::Automatisch);
        WaitForCandidates();
        Key(Qt::Key_Return);
    }
    const QString einde = venster->StatusText();
    EXPECT_TRUE(einde.contains(QString(" %1 van %1 juist: precisie 100,0 % (95 %: ").arg(automatisch)))
        << einde.toStdString();
}

// The size and seed the coder gives draw the same lines as the rule's draw for that seed, in
// its order; the dialog offers 50 lines at most and no more than there are automatisch lines.
// Cancelling draws nothing.
TEST_F(CodingWindowTest, TheSampleCheckDrawsTheChosenSizeFromTheChosenSeed) {
    venster->spnDrempel->setValue(0);
    ASSERT_TRUE(venster->OpenFile(Write("a.txt", AnswerLines() + AnswerLines() + AnswerLines())));
    WaitUntilCoded();
    size_t automatisch = 0;
    for (const Coding::CodedLine& regel : venster->Model().Lines())
        automatisch += regel.status == LineStatus::Automatisch ? 1 : 0;
    ASSERT_GE(automatisch, 3u);
    const std::vector<size_t> getrokken = Coding::DrawSample(venster->Model().Lines(), 2, 4711);
    ASSERT_EQ(getrokken.size(), 2u);

    const QString voor = venster->StatusText();
    const std::optional<size_t> regelVoor = venster->CurrentLine();
    platform.sampleAnswers.push_back(std::nullopt);
    venster->findChild<QAction*>("mnuCodSteekproef")->trigger();
    ASSERT_EQ(platform.sampleRequests.size(), 1u);
    EXPECT_EQ(platform.sampleRequests[0].most, automatisch);
    EXPECT_EQ(platform.sampleRequests[0].size, std::min<size_t>(50, automatisch));
    EXPECT_EQ(venster->StatusText(), voor);
    EXPECT_EQ(venster->CurrentLine(), regelVoor);

    platform.sampleAnswers.push_back(SampleChoice{2, 4711});
    venster->findChild<QAction*>("mnuCodSteekproef")->trigger();
    EXPECT_TRUE(venster->StatusText().startsWith("Steekproef (zaad 4711): regel 1 van 2 "))
        << venster->StatusText().toStdString();
    for (const size_t regel : getrokken) {
        ASSERT_EQ(venster->CurrentLine(), regel);
        WaitForCandidates();
        Key(Qt::Key_Return);
    }
    EXPECT_TRUE(venster->StatusText().startsWith("Steekproef (zaad 4711): 2 van 2 juist"))
        << venster->StatusText().toStdString();
}

// A result saved before goes into the book by its menu command; without a book the command
// says to choose one first.
TEST_F(CodingWindowTest, ASavedResultIsTakenIntoTheBook) {
    venster->findChild<QAction*>("mnuCodLeren")->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages[0].text.starts_with("Kies eerst een antwoordenboek"));
    const QString boek = folder.Full("boek.tsv");
    platform.saveAnswers.push_back(boek);
    venster->findChild<QAction*>("mnuCodAntwoordenboek")->trigger();
    platform.openAnswers.push_back(Write("r.csv",
                                         "regel;antwoord;VEM-code;opleidingsnummer;naam;score;status\r\n"
                                         "1;Kok!;335111;100463;Vakopleiding Kok en keuken;75;gekozen\r\n"
                                         "2;x;335111;100463;Vakopleiding Kok en keuken;75;automatisch\r\n"));
    venster->findChild<QAction*>("mnuCodLeren")->trigger();
    EXPECT_TRUE(venster->StatusText().startsWith("1 gekozen regel uit "))
        << venster->StatusText().toStdString();
    QFile bestand(boek);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bestand.readAll().contains("\nkok\t100463\t335111\t1\t"));
    platform.openAnswers.push_back(Write("geen.csv", "id;antwoord\r\n1;kok\r\n"));
    venster->findChild<QAction*>("mnuCodLeren")->trigger();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_TRUE(platform.messages[1].text.starts_with("Het bestand is geen codeerresultaat"));
}

} // namespace
