#pragma once

#include "models/SearchSession.h"
#include "rules/classification/Classification.h"
#include "rules/lists/ListRows.h"
#include "rules/search/SearchLayout.h"
#include "rules/search/SearchRules.h"
#include "search/CurrentEducation.h"
#include "search/NextInput.h"
#include "search/NodeTree.h"
#include "search/SearchBands.h"
#include "search/SearchList.h"
#include "search/SearchStatusBar.h"
#include "search/frmZoekenControls.h"

#include <QIcon>
#include <QListWidget>
#include <QTreeView>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CReadIniFile;
class IMainFrame;
class HighlightDelegate;
class LoadScreen;
class PaintedWait;
class EducationsModel;
class ShownListRows;
class QFocusFrame;
class QGroupBox;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// The search window: the one MDI child of the main window.
class frmZoeken : public QWidget, public frmZoekenControls {
    Q_OBJECT

public:
    explicit frmZoeken(IMainFrame& main, QWidget* parent = nullptr);
    ~frmZoeken() override;

    // 1-based column the list was last sorted on; 0 before the first sort command.
    int32_t mlColumnSorted() const;

    // Lays out the lower band with the divider at x (clamped in place).
    void SizeControls(double& x);
    // Sorts the list on column n (1-based); repeated on the same column it reverses.
    void SortOnColumn(int32_t n);
    // Clears the level selection, the filter, the panel, the tree and the list.
    void ClearSelection();
    // The divider, the column widths, the level selection and the filter text as they were
    // left (ReadWindowState), then a fill as a level click runs it. Stored values that do not
    // fit are passed over.
    void RestoreQuery();
    // Applies the main window's options that act at once.
    void OptionsChanged();
    // The list as shown, for the export commands.
    const IListRows& ListRows() const;
    // Runs command over the list as shown, which stays as it is meanwhile (a fill asked for
    // waits until the command ends), so that work on the worker pool may read it.
    void WithListHeld(const std::function<void(const IListRows&)>& command);

    const Classification& LoadedClassification() const { return mSession->LoadedClassification(); }
    // The search without its widgets: the query, its answer and the wait for it.
    const SearchSession& Session() const { return *mSession; }
    // Waits for the work the window does on its own thread after loading (the sort keys of
    // the code and name columns).
    void WaitForBackgroundWork();
    // The text of status panel 1.
    QString StatusText() const;
    // The text of status panel 2: says when a level selection made with the keyboard is not
    // applied yet; empty otherwise.
    QString StatusText2() const;
    // Says in status panel 2 that a save or append wrote `records` records to the file at
    // path, until the next action in the main window.
    void ShowSaved(int64_t records, const QString& path);
    // The text status panel 2 offers after Enter found nothing ("Bedoelde u"), if any.
    std::optional<std::string> Suggestion() const;
    // Puts the offered text in the filter box and runs it, as a click on the panel does.
    void TakeSuggestion();
    // Fills asked for by keyboard moves in the tree wait here.
    const FillScheduler& FillPlanner() const { return mSession->Fills(); }
    const SearchWhileTyping& TypingSearcher() const { return mSession->Typing(); }

    // The node pictures, by key ("Closed", "Open").
    std::map<QString, QIcon> imlToolbarIcons;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetKeyboardAccess();
    void ConnectControls();
    void GiveFocus();
    void SearchFilter();
    void Zoekform_Initialize();
    void Zoekform_Load();
    void Zoekform_Activate();
    void ApplyTexts();
    void Form_Resize();
    void IconAndFocus();

    void Selecteer(SearchWhileTyping::Answer* typed = nullptr, bool suggest = false);
    void SelecteerAndShow(SearchWhileTyping::Answer* typed = nullptr, bool suggest = false);
    void VulTreeView(const std::vector<std::string>& tokens);
    SearchQuery CurrentQuery(const std::string& nodeKey) const;
    void VullenListView(QTreeWidgetItem* node, SearchWhileTyping::Answer* typed = nullptr,
                        bool suggest = false);
    void ShowAnswer(const SearchQuery& query, SearchAnswer answer);
    void WaitPainted(const std::function<bool(std::chrono::milliseconds wacht)>& klaar);
    bool WaitPaintedOrNewerAction(const std::function<bool(std::chrono::milliseconds wacht)>& klaar);
    // The wait's step, with the load screen while a remembered search is restored.
    SearchSession::Done WithRestoreScreen(const SearchSession::Done& klaar);
    void ShowNoResult(bool geselecteerd);
    bool IsLoaded() const;
    void ShowNotLoaded();
    std::string CountText() const;
    void SetMenus(const MenuFlags& standen);
    bool IsBusyPointer() const;

    void tvTreeView_NodeClick(QTreeWidgetItem* node);
    bool tvTreeView_KeyDown(QKeyEvent& event);
    void RequestNodeClickCurrentNode();
    bool lstNiveau_KeyDown(QKeyEvent& event);
    void ShowConversions(std::string tekst);
    void lstNiveau_MouseUp();
    void txtFilter_KeyPress();
    void txtFilter_TextEdited();
    void StoreQuery() const;
    void ApplyTypingAnswer(std::shared_ptr<SearchWhileTyping::Answer> antwoord);
    void lvListView_Klik();
    void lvListView_ItemClick();
    void lvListView_Click();
    void lvListView_ColumnClick(int section);

    IMainFrame& mMain;
    std::unique_ptr<CReadIniFile> moIniFile;
    SearchTexts mTeksten;
    SearchSession* mSession = nullptr;
    EducationsModel* mModel = nullptr;     // the session's
    HighlightDelegate* mMarkeer = nullptr; // the list's
    // The level entries' selected flags that the tree and the list show.
    std::vector<bool> mToegepasteNiveaus;

    std::unique_ptr<SearchBands> mBands;        // made with the controls
    std::unique_ptr<SearchStatusBar> mStatus;   // made with the controls
    std::unique_ptr<NodeTree> mTree;            // made with the controls
    std::unique_ptr<CurrentEducation> mCurrent; // made with the controls
    std::unique_ptr<SearchList> mList;          // made with the controls
    bool mbInResize = false;

    bool mbGeopend = false;                // activated once
    bool mbFilterFocusSindsOpenen = false; // the focus stayed in the filter box since then

    LoadScreen* mHerstelScherm = nullptr; // while a remembered search is restored
    bool mbBezig = false;
};
