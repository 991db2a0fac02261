#pragma once

#include "models/SearchSession.h"
#include "models/ShownListRows.h"
#include "search/HighlightDelegate.h"
#include "search/frmZoekenControls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QKeyEvent;
class QWidget;

// The list of educations in the search window: the session's model in the view with its
// selection and highlight, the view as a report or as the one no-result line, its sort and
// its own keys.
class SearchList {
public:
    SearchList(QWidget& window, frmZoekenControls& controls, SearchSession& session);

    HighlightDelegate& Highlight() { return *mHighlight; }
    // The list as shown, with the view's selection.
    const IListRows& Rows() const { return *mShown; }

    // Report view shows the columns under their headers; the no-result row is shown as one
    // line of text across the list (small-icon view).
    void SetReportView(bool report);
    void SelectFirstRow();
    // The one no-result row with its text, selected or not.
    void ShowNoResult(const std::string& text, bool selected);
    // Sorts on column n (1-based; again on the same column reverses) while the window waits
    // painted, with the wait pointer once that takes longer than half a second; what is asked
    // for meanwhile waits for the sort. The selected educations stay selected and the current
    // one current, and in view.
    void SortOnColumn(int32_t n);
    void ShowSortColumn();

    // Ctrl+A selects everything when A is released while Ctrl is still marked as held: a key
    // released in between cancels it. Ctrl+C copies the selected rows. A key that moves the
    // current row or changes the selection runs clicked, as the mouse does.
    bool KeyDown(QKeyEvent& event, const std::function<void()>& clicked);
    void KeyUp(const QKeyEvent& event);

private:
    QWidget& mWindow;
    frmZoekenControls& mC;
    SearchSession& mSession;
    HighlightDelegate* mHighlight = nullptr;
    std::unique_ptr<ShownListRows> mShown;
    bool mCtrlHeld = false;
};
