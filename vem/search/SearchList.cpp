#include "search/SearchList.h"

#include "models/EducationsSelectionModel.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/search/SearchRules.h"
#include "rules/text/Text.h"
#include "search/KeyMoves.h"
#include "ui/PaintedWait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

SearchList::SearchList(QWidget& window, frmZoekenControls& controls, SearchSession& session)
    : mWindow(window)
    , mC(controls)
    , mSession(session) {
    EducationsModel& model = mSession.Model();
    mHighlight = new HighlightDelegate(mC.lvListView);
    mC.lvListView->setItemDelegate(mHighlight);
    mC.lvListView->setModel(&model);
    QItemSelectionModel* plain = mC.lvListView->selectionModel();
    mC.lvListView->setSelectionModel(new EducationsSelectionModel(&model, mC.lvListView));
    delete plain;
    mShown = std::make_unique<ShownListRows>(model, *mC.lvListView->selectionModel());
    mC.lvListView->setColumnHidden(EducationsModel::EducationSequence, true);
    mC.lvListView->setColumnHidden(EducationsModel::RichtingEnNiveau, true);
}

void SearchList::SetReportView(bool report) {
    mC.lvListView->header()->setVisible(report);
    if (mSession.Model().rowCount() > 0)
        mC.lvListView->setFirstColumnSpanned(0, QModelIndex(), !report);
}

void SearchList::SelectFirstRow() {
    QItemSelectionModel* selection = mC.lvListView->selectionModel();
    selection->clearSelection();
    if (mSession.Model().rowCount() == 0)
        return;
    const QModelIndex first = mSession.Model().index(0, 0);
    selection->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SearchList::ShowNoResult(const std::string& text, bool selected) {
    mHighlight->SetWords({}, {}); // the no-result text is no education
    mSession.Model().SetNoResult(text);
    SetReportView(false);
    if (selected)
        SelectFirstRow();
    else
        mC.lvListView->selectionModel()->clearSelection();
}

void SearchList::SortOnColumn(int32_t n) {
    SortKeys::ListSortState state = mSession.Model().SortState();
    state.SortOnColumn(n);
    PaintedWait wait(mWindow);
    mSession.Order(state, [&](const SearchSession::Done& done) { wait.Until(done); });
    ShowSortColumn();
    if (const QModelIndex current = mC.lvListView->currentIndex(); current.isValid())
        mC.lvListView->scrollTo(current);
}

void SearchList::ShowSortColumn() {
    const SortKeys::ListSortState& state = mSession.Model().SortState();
    QHeaderView* header = mC.lvListView->header();
    header->setSortIndicatorShown(state.sorted);
    header->setSortIndicator(state.SortColumn(), state.order == SortKeys::SortOrder::Ascending
                                                     ? Qt::AscendingOrder
                                                     : Qt::DescendingOrder);
}

bool SearchList::KeyDown(QKeyEvent& event, const std::function<void()>& clicked) {
    if (event.key() == Qt::Key_Control)
        mCtrlHeld = true;
    if (event.matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(ToQt(SelectedRowsAsText(*mShown)));
        return true;
    }
    if (event.matches(QKeySequence::SelectAll))
        return true;
    const KeyMove move = DeliverKeyPress(*mC.lvListView, event);
    if (move.current || move.selection)
        clicked();
    return true;
}

void SearchList::KeyUp(const QKeyEvent& event) {
    if (event.key() == Qt::Key_A && mCtrlHeld)
        mC.lvListView->selectAll();
    mCtrlHeld = false;
}
