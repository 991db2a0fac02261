#include "search/frmZoeken.h"

#include "io/common/RegularFile.h"
#include "io/conversion/LoadConversionTables.h"
#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "models/EducationsModel.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/frame/MenuStates.h"
#include "rules/platform/Platform.h"
#include "rules/settings/Options.h"
#include "rules/text/Text.h"
#include "search/KeyMoves.h"
#include "search/LoadScreen.h"
#include "search/MFormMainActies_Zoeken.h"
#include "search/RememberedSearch.h"
#include "search/WindowIcon.h"
#include "ui/Globals.h"
#include "ui/IMainFrame.h"
#include "ui/PaintedWait.h"
#include "ui/PlainText.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

template <class Step> void TryStep(Step&& step) {
    WithQuietTrap("a layout step that fails is skipped; the next one runs", step);
}

// The load screen while the search of the last time is listed again at the start.
const char* const kHerstellen = "De zoekopdracht van de vorige keer wordt uitgevoerd";

} // namespace

frmZoeken::frmZoeken(IMainFrame& main, QWidget* parent)
    : QWidget(parent)
    , mMain(main) {
    setObjectName("frmZoeken");
    BuildControls();
    Zoekform_Initialize();
    Zoekform_Load();
    connect(&mMain.WorkArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget() == this)
            Zoekform_Activate();
    });
}

// The focus moves while the controls go: the window no longer follows it by then. The
// list's sort keys may still be in the making from the classification.
frmZoeken::~frmZoeken() {
    // The windows it holds (the coding window) read its classification: they go first.
    for (QWidget* venster : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (venster->isWindow())
            delete venster;
    disconnect(qApp, nullptr, this, nullptr);
}

void frmZoeken::WaitForBackgroundWork() {
    mSession->WaitForBackgroundWork();
}

void frmZoeken::BuildControls() {
    MakeControls(*this);
    mSession = new SearchSession(
        {[this](const SearchSession::Done& done) { WaitPainted(done); },
         [this](const SearchSession::Done& done) {
             return WaitPaintedOrNewerAction(done);
         }},
        [this] { return CurrentQuery(NodeKey(*LoadedClassification().moTopNode)); },
        [this](SearchWhileTyping::Answer antwoord) {
            ApplyTypingAnswer(std::make_shared<SearchWhileTyping::Answer>(std::move(antwoord)));
        },
        [this] { return Conversion::LoadTables(*moIniFile); }, this);
    mStatus = std::make_unique<SearchStatusBar>(*this, *this, *mSession, [this] { TakeSuggestion(); });
    mTree = std::make_unique<NodeTree>(*tvTreeView, imlToolbarIcons);
    mCurrent = std::make_unique<CurrentEducation>(
        *this, *mSession, *mStatus, [this] { return mMain.CurrentOptions().IsOn(Option::ShowConversions); });
    mModel = &mSession->Model();
    mList = std::make_unique<SearchList>(*this, *this, *mSession);
    mMarkeer = &mList->Highlight();
    mMarkeer->SetOn(mMain.CurrentOptions().IsOn(Option::HighlightMatches));

    imgSplitter->installEventFilter(this);

    mBands = std::make_unique<SearchBands>(*this, mMain.FrameWidget(), *this);
    mBands->Start();

    // A click decides over any fill that keyboard moves asked for before it.
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        mSession->Fills().CancelPending();
        tvTreeView_NodeClick(node);
    });
    tvTreeView->installEventFilter(this);
    lstNiveau->installEventFilter(this);
    connect(lstNiveau, &LevelList::MouseUp, this, [this] { lstNiveau_MouseUp(); });
    connect(txtFilter, &QLineEdit::returnPressed, this, [this] { txtFilter_KeyPress(); });
    connect(txtFilter, &QLineEdit::textEdited, this, [this] { txtFilter_TextEdited(); });
    SetKeyboardAccess();
    lvListView->installEventFilter(this);
    lvListView->header()->setSectionsClickable(true);
    connect(lvListView->header(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvListView_ColumnClick(section); });
    connect(lvListView, &QTreeView::clicked, this, [this] { lvListView_Klik(); });
    connect(lvListView, &EducationList::ClickedOutsideRows, this, [this] { lvListView_Klik(); });
}

// Ctrl+F goes to the filter box with its text selected.
void frmZoeken::SetKeyboardAccess() {
    SetTabOrder();
    FollowFocusWithFrame(*this);

    auto* zoekFilter = new QAction(this);
    zoekFilter->setObjectName("actZoekFilter");
    zoekFilter->setShortcut(QKeySequence::Find);
    zoekFilter->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(zoekFilter, &QAction::triggered, this, [this] { SearchFilter(); });
    addAction(zoekFilter);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* oud, QWidget* nieuw) {
        if (oud == txtFilter && nieuw)
            mbFilterFocusSindsOpenen = false;
    });
}

void frmZoeken::Zoekform_Initialize() {
    WithErrorTrap(ErrorRows::ZoekformInitialize, [&] {
        moIniFile = std::make_unique<CReadIniFile>();
        ApplyTexts();
    });
}

void frmZoeken::ApplyTexts() {
    const CReadIniFile& ini = *moIniFile;
    SetCaptions(*this, ini);
    mModel->SetHeaders({ini.Col1(), ini.Col2(), ini.Col3(), ini.Col4(), ini.Col5(), ini.Col6(), ini.Col7()});
    mTeksten = {ini.LBoxNiveau0(),
                {ini.HSelSubNiveau0(), ini.HSelSubNiveau1(), ini.HSelSubNiveau2(), ini.HSelSubNiveau3()},
                ini.GeenListItemsGevonden()};
    mStatus->Announce();
}

// Load ends quietly at a failing step; a failure while reading the classification is
// shown to the user first, and the window opens with what was loaded.
void frmZoeken::Zoekform_Load() {
    WithQuietTrap("the window opens with what was loaded", [&] {
        lstNiveau->addItem(ToQt(moIniFile->LBoxNiveau0()));
        const WaitCursor wait(*this);
        {
            const QString opleidingen = SourceFilesOf(*moIniFile).opleidingen;
            const std::optional<FileStamp> bestand = StampOfRegularFile(opleidingen);
            LoadScreen laadScherm(LoadScreen::WaitMs(bestand ? bestand->size : 0));
            laadScherm.Progress(opleidingen, 0);
            mSession->SetClassification(LoadClassification(
                *moIniFile, [&](const QString& pad, int32_t gelezen) { laadScherm.Progress(pad, gelezen); }));
        }
        const Classification& c = LoadedClassification();
        MFormMainActies::VulNiveauLijst(*lstNiveau, c.levelLines);
        for (const QString& melding : c.loadNotices)
            ShowMessage(melding, MsgButtons::Ok, MsgIcon::Information);
        if (c.loadError) {
            ShowMessage(*c.loadError, MsgButtons::Ok, MsgIcon::Critical);
            ShowNotLoaded();
        }
        mStatus->FirstFillHint(IsLoaded());
        LoadNodePictures(*moIniFile, imlToolbarIcons);
        mMain.OnMenuEvent({MenuEvent::Kind::SearchWindowLoaded});
    });
}

void frmZoeken::Zoekform_Activate() {
    MErrorHandler::AtEventEdge([&] {
        WithErrorTrap(ErrorRows::ZoekformActivate, [&] {
            mMain.CloseOpeningScreen();
            if (gbAfsluiten) {
                parentWidget()->close();
                return;
            }
            mMain.OnMenuEvent({MenuEvent::Kind::SearchWindowActivated});
            if (!parentWidget()->isMaximized())
                parentWidget()->showMaximized();
            ClearIcon(*this);
            GiveFocus();
        });
    });
}

// The window opens with the focus in the filter box, and there it stays through the
// resizes of the opening until the user moves it. Later activations give the focus back
// to the control that had it.
void frmZoeken::GiveFocus() {
    QWidget* laatste = focusWidget();
    if (!mbGeopend || !laatste || laatste == this) {
        mbGeopend = true;
        mbFilterFocusSindsOpenen = true;
        txtFilter->setFocus(Qt::OtherFocusReason);
        return;
    }
    laatste->setFocus(Qt::OtherFocusReason);
}

void frmZoeken::SearchFilter() {
    txtFilter->setFocus(Qt::ShortcutFocusReason);
    txtFilter->selectAll();
}

// The windows it holds (the coding window) close first; one that refuses keeps it open.
void frmZoeken::closeEvent(QCloseEvent* event) {
    for (QWidget* venster : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (venster->isWindow() && venster->isVisible() && !venster->close()) {
            event->ignore();
            return;
        }
    mSession->Typing().Stop();
    if (mMain.CurrentOptions().IsOn(Option::RememberWindow))
        StoreQuery();
    mMain.OnMenuEvent({MenuEvent::Kind::SearchWindowClosed});
    event->accept();
}

// A fill that lists nothing shows the no-result row.
void frmZoeken::SelecteerAndShow(SearchWhileTyping::Answer* typed, bool suggest) {
    Selecteer(typed, suggest);
    if (mModel->RowCount() == 0)
        ShowNoResult(false);
}

// typed: the answer of search while typing for the query the widgets make now, if any.
// suggest: Enter, which offers the engine's nearest words when nothing is found.
void frmZoeken::Selecteer(SearchWhileTyping::Answer* typed, bool suggest) {
    if (!IsLoaded()) {
        ShowNotLoaded();
        return;
    }
    std::optional<SortKeys::ListSortState> vorigeOrde;
    WithErrorTrap(
        ErrorRows::Selecteer,
        [&] {
            mbBezig = true;
            FillScheduler::Running vulling(mSession->Fills());
            mSession->Fills().CancelPending();
            vorigeOrde = mModel->SortState();
            SearchQuery query = CurrentQuery(NodeKey(*LoadedClassification().moTopNode));
            query.suggest = suggest;
            mSession->PrepareFill(query);
            MFormMainActies::WisHuidigeSelectie(txtHuidigeSelectie, 1);
            mToegepasteNiveaus = query.levels.geselecteerd;
            mStatus->LevelChoicePending(false);
            mSession->OfferSuggestion(std::nullopt);
            tvTreeView->setEnabled(false);
            VulTreeView(LevelTokens(query.levels));
            tvTreeView->setEnabled(true);
            if (tvTreeView->topLevelItemCount() > 0)
                VullenListView(tvTreeView->topLevelItem(0), typed, suggest);
            else if (suggest)
                if (std::optional<SearchAnswer> antwoord = mSession->Ask(query, mTree->Rows()))
                    mSession->OfferSuggestion(antwoord->suggestion);
            const auto panel = LevelPanel(query.levels, lstNiveau->currentRow(), mTeksten);
            txtHuidigeSelectie[0]->setText(ToQtLine(panel[0]));
            if (!panel[1].empty())
                txtHuidigeSelectie[1]->setText(ToQtLine(panel[1]));
            mList->ShowSortColumn();
            mList->SelectFirstRow();
            mbBezig = false;
        },
        [&] {
            mbBezig = false;
            tvTreeView->setEnabled(true);
            // A fill that failed leaves the list in the order it was in; the failure reported
            // is the fill's, so one of putting the order back is not told on top of it.
            if (vorigeOrde && !(mModel->SortState() == *vorigeOrde))
                WithQuietTrap("the fill's own failure is the one reported",
                              [&] { mModel->SetSortState(*vorigeOrde); });
        });
}

void frmZoeken::VulTreeView(const std::vector<std::string>& tokens) {
    WithErrorTrap(ErrorRows::VulTreeView, [&] {
        std::vector<TreeRow> rijen;
        try {
            rijen = TreeForLevels(*LoadedClassification().moTopNode, tokens);
        } catch (...) {
            tvTreeView->clear(); // a failed rebuild leaves no tree
            throw;
        }
        mTree->Show(std::move(rijen));
        if (mTree->Rows().empty()) {
            mStatus->SetStatus(CountText());
            ShowNoResult(false);
            // The list was emptied without a fill: the save commands must not see the
            // no-result row.
            SetMenus(MenuFlagsAfterFill(0));
        }
    });
}

// The query the widgets make for the tree node with that key.
SearchQuery frmZoeken::CurrentQuery(const std::string& nodeKey) const {
    SearchQuery query{LevelChoiceShown(), nodeKey, FromQtExact(txtFilter->text()),
                      FilterOptions{mMain.CurrentOptions().IsOn(Option::IgnoreAccents)}};
    query.ranked = mMain.CurrentOptions().IsOn(Option::SimilaritySearch);
    query.oldCodes = mMain.CurrentOptions().IsOn(Option::ShowConversions);
    return query;
}

// typed: an answer of search while typing, taken instead of a fill of its own when it
// answers the same query. A newer action of the user that comes during the look-up wins:
// the list then stays empty for it.
void frmZoeken::VullenListView(QTreeWidgetItem* node, SearchWhileTyping::Answer* typed, bool suggest) {
    WithErrorTrap(
        ErrorRows::VullenListView,
        [&] {
            FillScheduler::Running bezig(mSession->Fills());
            mStatus->FirstFillHint(false);
            ShowConversions({});
            tvTreeView->setEnabled(false);
            SearchQuery query = CurrentQuery(NodeTree::KeyOf(*node));
            query.suggest = suggest;
            if (query.levels.SelectedCount() > 1)
                MFormMainActies::WisHuidigeSelectie(txtHuidigeSelectie, 2);
            mList->SetReportView(true);
            std::optional<SearchAnswer> answer = mSession->Ask(query, mTree->Rows(), typed);
            tvTreeView->setEnabled(true);
            if (answer)
                ShowAnswer(query, std::move(*answer));
        },
        [&] {
            tvTreeView->setEnabled(true);
            unsetCursor();
        });
}

void frmZoeken::ShowAnswer(const SearchQuery& query, SearchAnswer answer) {
    mStatus->InvalidPattern(answer.invalidPattern);
    mMarkeer->SetWords(answer.words, query.options);
    if (answer.ranked)
        mMarkeer->SetRankedMarks(answer.rankedMarks);
    if (!answer.oldCodeText.empty())
        ShowConversions(std::move(answer.oldCodeText));
    if (LoadedClassification().Count() > 0 && answer.node)
        ShowNodePanel(*answer.node);
    mSession->OfferSuggestion(std::move(answer.suggestion));
    mModel->SetRows(std::move(answer.rows));
    mList->SelectFirstRow();
    mStatus->SetStatus(CountText());
    SetMenus(MenuFlagsAfterFill(mModel->RowCount()));
}

// The window keeps painting while work on another thread runs (user input waits until it
// is done, so that no second fill starts inside this one), with the wait pointer after half
// a second, and the load screen while a remembered search is restored.
void frmZoeken::WaitPainted(const std::function<bool(std::chrono::milliseconds wacht)>& klaar) {
    PaintedWait(*this).Until(WithRestoreScreen(klaar));
}

// A look-up for the list gives way to what makes it moot: an edit of the filter text
// (typing, Enter, pasting), Esc, closing. Other keys and clicks wait for the list.
bool frmZoeken::WaitPaintedOrNewerAction(const std::function<bool(std::chrono::milliseconds wacht)>& klaar) {
    return PaintedWait(*this).UntilOrNewerAction(
        WithRestoreScreen(klaar),
        [this](const QObject& r, const QEvent& e) { return IsNewerSearch(*this, r, e); });
}

SearchSession::Done frmZoeken::WithRestoreScreen(const SearchSession::Done& klaar) {
    return [this, &klaar](std::chrono::milliseconds tijd) {
        if (mHerstelScherm)
            mHerstelScherm->Show(ToQt(kHerstellen));
        return klaar(tijd);
    };
}

void frmZoeken::ShowNoResult(bool geselecteerd) {
    mList->ShowNoResult(NoResultText(IsLoaded(), mTeksten), geselecteerd);
}

bool frmZoeken::IsLoaded() const {
    return mSession->IsLoaded();
}

// After a load that failed: no tree, and the list and the status say that the
// classification could not be loaded.
void frmZoeken::ShowNotLoaded() {
    mTree->Forget();
    ShowNoResult(false);
    mStatus->SetStatus(CountText());
    SetMenus(MenuFlagsAfterFill(0));
}

// The status bar's count: the listed educations, so the no-result row counts for none.
std::string frmZoeken::CountText() const {
    return mSession->CountText();
}

QString frmZoeken::StatusText() const {
    return mStatusPanel1->text();
}

QString frmZoeken::StatusText2() const {
    return mStatusPanel2->text();
}

void frmZoeken::ShowSaved(int64_t records, const QString& path) {
    mStatus->Saved(records, path);
}

void frmZoeken::ShowConversions(std::string tekst) {
    mStatus->Conversions(mMain.CurrentOptions().IsOn(Option::ShowConversions) ? std::move(tekst) : "");
}

void frmZoeken::TakeSuggestion() {
    if (!mSession->Suggestion() || mbBezig)
        return;
    txtFilter->setText(ToQt(*mSession->Suggestion()));
    txtFilter_KeyPress();
}

std::optional<std::string> frmZoeken::Suggestion() const {
    return mSession->Suggestion();
}

void frmZoeken::SetMenus(const MenuFlags& standen) {
    mMain.OnMenuEvent(MenuEvent::ListShown(standen.mnuOpslaan, standen.mnuSorteren));
}

bool frmZoeken::IsBusyPointer() const {
    return testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::WaitCursor;
}

void frmZoeken::tvTreeView_NodeClick(QTreeWidgetItem* node) {
    mStatus->SetStatus(CountText());
    if (IsBusyPointer())
        return;
    WithQuietTrap("the fill has reported its failure; the click ends with it", [&] {
        {
            const WaitCursor wait(*this);
            VullenListView(node);
        }
        tvTreeView->setFocus();
    });
}

// Moving the current node with the keyboard, or Enter or Space on it, clicks the node
// arrived at. The fill waits until the keys are handled, so that a run of key presses
// fills the list once, for the last node.
bool frmZoeken::tvTreeView_KeyDown(QKeyEvent& event) {
    if (mTree->KeyChoosesNode(event))
        RequestNodeClickCurrentNode();
    return true;
}

void frmZoeken::RequestNodeClickCurrentNode() {
    mSession->Fills().Request([this] {
        MErrorHandler::AtEventEdge([&] {
            if (QTreeWidgetItem* node = tvTreeView->currentItem())
                tvTreeView_NodeClick(node);
        });
    });
}

void frmZoeken::lstNiveau_MouseUp() {
    MErrorHandler::AtEventEdge([&] {
        if (IsBusyPointer())
            return;
        WithErrorTrap(ErrorRows::lstNiveau_MouseUp, [&] {
            const WaitCursor wait(*this);
            mStatus->SetStatus(CountText());
            const bool meerdere = LevelChoiceShown().SelectedCount() >= 2;
            if (meerdere) {
                MFormMainActies::WisHuidigeSelectie(txtHuidigeSelectie, 0);
                if (!AcceptSeveralLevels(*this, moIniFile->FoutieveSelectie()))
                    return;
            }
            SelecteerAndShow();
            if (meerdere)
                MFormMainActies::WisHuidigeSelectie(txtHuidigeSelectie, 0);
            tvTreeView->setFocus();
        });
    });
}

void frmZoeken::txtFilter_KeyPress() {
    if (mbBezig)
        return;
    mSession->Typing().Stop();
    MErrorHandler::AtEventEdge([&] {
        SelecteerAndShow(nullptr, true);
        tvTreeView->setFocus();
    });
}

void frmZoeken::txtFilter_TextEdited() {
    if (IsLoaded() && mMain.CurrentOptions().IsOn(Option::SearchWhileTyping))
        mSession->Typing().Typed();
}

// What Enter runs, but the filter box keeps the focus (and so its text and cursor). The
// answer waits for a fill that runs, and is dropped when the text, the levels or the
// options changed meanwhile or another fill came first.
void frmZoeken::ApplyTypingAnswer(std::shared_ptr<SearchWhileTyping::Answer> antwoord) {
    mSession->Fills().Request([this, antwoord] {
        if (mbBezig || !mMain.CurrentOptions().IsOn(Option::SearchWhileTyping) ||
            mSession->Typing().IsPauseRunning() || !(mSession->TypingRequest() == antwoord->request))
            return;
        MErrorHandler::AtEventEdge([&] { SelecteerAndShow(antwoord.get()); });
    });
}

void frmZoeken::StoreQuery() const {
    StoreSearchWindowOf(*this, mBands->DividerLeft());
}

void frmZoeken::RestoreQuery() {
    if (!RestoreSearchWindowInto(*this, *mBands, PixelsToTwipsX(width())))
        return;
    LoadScreen scherm;
    const QScopedValueRollback<LoadScreen*> herstel(mHerstelScherm, &scherm);
    lstNiveau_MouseUp();
}

void frmZoeken::OptionsChanged() {
    if (!mMain.CurrentOptions().IsOn(Option::SearchWhileTyping))
        mSession->Typing().Stop();
    if (!mMain.CurrentOptions().IsOn(Option::SimilaritySearch)) {
        PaintedWait wait(*this);
        if (mSession->LikenessTurnedOff([&](const SearchSession::Done& done) { wait.Until(done); }))
            mList->ShowSortColumn();
    }
    mMarkeer->SetOn(mMain.CurrentOptions().IsOn(Option::HighlightMatches));
    lvListView->viewport()->update();
    if (!mMain.CurrentOptions().IsOn(Option::ShowConversions))
        ShowConversions({});
    else if (mSession->Panel().Text(SecondPanel::Source::Conversions).empty())
        mCurrent->ShowConversions();
}

void frmZoeken::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int hoogte = sbStatusBar->sizeHint().height();
    sbStatusBar->setGeometry(0, height() - hoogte, width(), hoogte);
    if (!mbInResize) {
        mbInResize = true;
        Form_Resize();
        mbInResize = false;
    }
}

void frmZoeken::Form_Resize() {
    TryStep([&] { IconAndFocus(); });
    if (mBands->Resize())
        TryStep([&] { IconAndFocus(); });
}

void frmZoeken::SizeControls(double& x) {
    mBands->SizeControls(x);
}

void frmZoeken::IconAndFocus() {
    QWidget* window = parentWidget() ? parentWidget() : this;
    if (window->isMaximized()) {
        ClearIcon(*window);
        if (!mbFilterFocusSindsOpenen) {
            txtHuidigeSelectie[0]->setFocus();
            lvListView->setFocus();
        }
    } else {
        ShowSettingsIcon(*window, *moIniFile);
    }
}

void frmZoeken::SortOnColumn(int32_t n) {
    mList->SortOnColumn(n);
}

int32_t frmZoeken::mlColumnSorted() const {
    return mModel->SortState().mlColumnSorted;
}

void frmZoeken::ClearSelection() {
    lstNiveau->clearSelection();
    lstNiveau->item(0)->setSelected(true);
    MFormMainActies::WisHuidigeSelectie(txtHuidigeSelectie, 0);
    tvTreeView->clear();
    mModel->Clear();
    mList->SetReportView(true);
    txtFilter->clear();
    lstNiveau->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    mToegepasteNiveaus.clear(); // nothing is listed until the next Enter or mouse-up
    ShowConversions({});
    mStatus->InvalidPattern(std::nullopt);
    mStatus->FirstFillHint(IsLoaded());
    mStatus->LevelChoicePending(false);
    SetMenus({false, false});
    if (!IsLoaded())
        ShowNotLoaded(); // as right after the load
}

bool frmZoeken::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgSplitter && dynamic_cast<QMouseEvent*>(event))
        return mBands->DividerMouse(*static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::KeyPress && watched == tvTreeView)
        return tvTreeView_KeyDown(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::KeyPress && watched == lstNiveau)
        return lstNiveau_KeyDown(*static_cast<QKeyEvent*>(event));
    if (watched != lvListView)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return mList->KeyDown(*static_cast<QKeyEvent*>(event), [this] { lvListView_Klik(); });
    case QEvent::KeyRelease:
        mList->KeyUp(*static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::FocusOut:
        mStatus->SetStatus(CountText());
        return false;
    default:
        return false;
    }
}

// A selection made with the keyboard takes effect at the next Enter in the filter box or
// mouse-up in the list; until then status panel 2 says that it waits.
bool frmZoeken::lstNiveau_KeyDown(QKeyEvent& event) {
    if (DeliverKeyPress(*lstNiveau, event).selection)
        mStatus->LevelChoicePending(LevelChoiceShown().geselecteerd != mToegepasteNiveaus);
    return true;
}

// A click on a row or on the empty space below the rows: the panel and the status
// follow the view's selection.
void frmZoeken::lvListView_Klik() {
    MErrorHandler::AtEventEdge([&] {
        lvListView_ItemClick();
        lvListView_Click();
    });
}

void frmZoeken::lvListView_ItemClick() {
    WithErrorTrap(ErrorRows::lvListView_ItemClick, [&] { mCurrent->ShowPosition(); });
}

void frmZoeken::lvListView_Click() {
    WithErrorTrap(ErrorRows::lvListView_Click, [&] { mCurrent->ShowPanel(); });
}

void frmZoeken::lvListView_ColumnClick(int section) {
    MErrorHandler::AtEventEdge(
        [&] { WithErrorTrap(ErrorRows::lvListView_ColumnClick, [&] { SortOnColumn(section + 1); }); });
}

void frmZoeken::WithListHeld(const std::function<void(const IListRows&)>& command) {
    FillScheduler::Running vast(mSession->Fills());
    command(ListRows());
}

const IListRows& frmZoeken::ListRows() const {
    return mList->Rows();
}
