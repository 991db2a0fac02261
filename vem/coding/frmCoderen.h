#pragma once

#include "rules/coding/AnswerBook.h"
#include "rules/coding/SampleCheck.h"
#include "rules/conversion/ConversionTables.h"

#include "models/CodingModel.h"
#include "rules/coding/CodingRun.h"
#include "rules/coding/DecisionHistory.h"
#include "rules/matching/Matcher.h"
#include "rules/threads/RunThen.h"

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IMainFrame;
struct Classification;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTreeWidget;

// The coding window: a file of answers (or pasted lines) coded by the matching engine on
// worker threads, the sure ones automatically above a threshold; the doubtful ones are gone
// through by keyboard with their candidates beside the table, and the result is saved and
// can be opened again to go on.
class frmCoderen final : public QWidget {
    Q_OBJECT

public:
    // The window reads the classification while it lives; it is a window of its own.
    frmCoderen(IMainFrame& main, const Classification& c, QWidget* parent = nullptr);
    ~frmCoderen() override;

    // Reads a file of answers, or a result saved before, and codes what is to be coded.
    // False, after a message that says why, when the file cannot be read.
    bool OpenFile(const QString& pad);
    // Where the changes table comes from, read when a book is chosen, so that the book's
    // entries for educations that are gone are followed to their new code; none by default.
    void SetChangesSource(std::function<Conversion::Tables()> load) { mLoadChanges = std::move(load); }
    // The same with the answers from a table's column (0-based) and the columns to carry into
    // the result (an id), remembered for its header.
    bool OpenFile(const QString& pad, size_t kolom, const std::vector<size_t>& behoud = {});
    // Adds pasted lines to the end of the table and codes them.
    void PasteLines(const QString& tekst);
    // Saves to the result's file (asked for when there is none yet), or to a file asked for.
    bool Save();
    bool SaveAs();
    bool HasUnsavedDecisions() const { return mbOnopgeslagen; }

    bool IsCoding() const { return mRun != nullptr; }
    // Stops the workers: the lines they coded are kept, the others stay open.
    void CancelCoding();
    // Takes what the workers coded so far (the window does this on its own as each batch
    // comes).
    void TakeCoded();

    const CodingModel& Model() const { return *mModel; }
    const std::vector<Matching::Candidate>& Candidates() const { return mKandidaten; }
    // The candidates are being ranked on the worker pool (the list is empty meanwhile).
    bool IsLookingUp() const { return mbZoekt; }
    std::optional<size_t> CurrentLine() const;
    void SelectLine(size_t plek);
    QString StatusText() const;

    QMenuBar* mnuBalk = nullptr;
    QSpinBox* spnDrempel = nullptr;
    QComboBox* cboNiveau = nullptr;   // the decision level: the VEM code, or the education number
    QComboBox* cboKolom = nullptr;    // a table's column the answers come from (shown for a table)
    QToolButton* cmdBehoud = nullptr; // the table's columns carried into the result
    QCheckBox* chkTeControleren = nullptr;
    QCheckBox* chkGroepen = nullptr; // one row per group of identical answers
    QProgressBar* prgVoortgang = nullptr;
    QPushButton* cmdAnnuleren = nullptr;
    QTableView* tblRegels = nullptr;
    QGroupBox* fraKandidaten = nullptr;
    QPlainTextEdit* txtAntwoord = nullptr; // the current line's whole answer, above its candidates
    QTreeWidget* lstKandidaten = nullptr;
    QLineEdit* txtZoeken = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblKolom = nullptr;
    QSplitter* splitter = nullptr; // the table beside the candidates, or above them in a narrow window

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AskToTakeCoded();
    void BuildControls();
    void BuildMenus();
    void SetKeyboardAccess();
    void ApplyTitle();
    void PlaceOnScreen();
    void FitColumns(const QObject& view);

    void OpenCommand();
    void PasteCommand();
    void LoadLines(std::vector<Coding::CodedLine> regels, const QString& bron, const QString& melding);
    void StartCoding(bool ookGecodeerd);
    void ApplyCoded(std::vector<Coding::CodingRun::Done>&& gedaan);
    void StopCoding();
    void FinishCoding();
    void RefilterKeepingCurrent();
    void ShowCandidates();
    void ShowSearchResults();
    void LookUp(std::string tekst, const QString& titel, std::function<void()> daarna);
    void DropLookUp();
    void Cancel();
    void ShowCancelState();
    void FillCandidateList(const QString& titel);
    void PickCandidate(int n);
    void PickNone();
    void Decided(size_t plek, const std::function<void(Coding::CodedLine&)>& beslis);
    void GoToNextToCheck();
    void UndoDecision();
    void RedoDecision();
    void ShowStep(const std::optional<Coding::DecisionStep>& stap, const char* wat);
    void ShowUndoState();
    void GroupedChanged(bool aan);
    void ThresholdChanged(int drempel);
    void LevelChanged();
    void ColumnChanged(int kolom);
    void CarriedChanged();
    void RememberColumns(size_t kolom, const std::vector<size_t>& behoud);
    void ShowColumns(const std::vector<QString>& kolommen, size_t kolom);
    void UserActed();
    Coding::DecisionLevel Level() const;
    void OnlyToCheckChanged(bool aan);
    void ShowCounts();
    void ShowStatus(const QString& tekst);
    bool WriteResult(const QString& pad, bool vraagBijBestaand);
    bool AskToSave();
    const Matching::MatchIndex& Index();
    // The answer book: chosen or made by a menu command, remembered per user, looked up
    // before the engine, and given the table's decisions at each save.
    void ChooseBookCommand();
    bool UseBook(const QString& pad);
    std::vector<uint8_t> ApplyBook();
    QString AddToBook();
    void LearnResultCommand();
    // "Steekproef controleren…": the drawn automatisch lines one by one.
    void SampleCommand();
    bool SampleChecked(size_t plek, int32_t voor);

    IMainFrame& mMain;
    const Classification& mC;
    const Matching::MatchIndex* mIndex = nullptr; // the classification's, once this window asked for it
    CodingModel* mModel = nullptr;
    std::vector<Matching::Candidate> mKandidaten; // as the candidate list shows them
    std::function<Conversion::Tables()> mLoadChanges;
    std::optional<Conversion::Tables> mChanges; // read once, at the first book
    size_t mUitBoek = 0;                        // how many in front came from the answer book
    std::vector<BackgroundWork> mZoekWerk;      // look-ups of candidates that may still run
    uint64_t mVraag = 0;  // the number of the last look-up asked for; older answers are dropped
    bool mbZoekt = false; // that look-up has not answered yet
    std::unique_ptr<Coding::CodingRun> mRun;
    std::atomic<bool> mOphaalGevraagd{false}; // a take of the workers' lines is on its way
    QString mResultaatPad;                    // the file the result was read from or saved to
    QString mBron;                            // the file the answers came from, for the title
    QString mKopSleutel;     // the opened table's header, as its column choice is remembered by
    QString mBestandMelding; // what was read, in the status bar until the user acts
    std::vector<std::string> mBehoudenKoppen; // the names of the columns carried into the result
    std::vector<size_t> mBehoud;              // those columns of the opened table
    bool mbOnopgeslagen = false;
    QAction* mnuAlleenTeControleren = nullptr;
    QAction* mnuAfbreken = nullptr;
    QAction* mnuOngedaan = nullptr;
    QAction* mnuOpnieuw = nullptr;
    QAction* mnuGroepen = nullptr;
    Coding::DecisionHistory mGeschiedenis; // the decisions made since the file was opened
    QString mBoekPad;                      // empty: no book
    std::unique_ptr<Coding::AnswerBook> mBoek;
    std::unique_ptr<Coding::BookLookup> mBoekOpzoeken;
    std::vector<int32_t> mInBoek;                   // per line the education the book was given (-1: none)
    std::unique_ptr<Coding::SampleRun> mSteekproef; // while a sample check runs
};
