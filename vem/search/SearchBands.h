#pragma once

#include "rules/search/SearchLayout.h"
#include "search/frmZoekenControls.h"
#include "ui/Twips.h"

class QMouseEvent;
class QWidget;

// The search window's two bands laid out by the layout rules: the upper band (levels,
// filter, current selection) and the lower one (tree, divider, list), as the window and
// the frame around it are sized, and the divider as it is dragged.
class SearchBands {
public:
    // window: the search window with the controls; frame: the main window around it.
    SearchBands(QWidget& window, const QWidget& frame, frmZoekenControls& controls)
        : mWindow(window)
        , mFrame(frame)
        , mC(controls) {}

    // The labels as wide as the widest of their texts, and both bands as designed.
    void Start();
    // Lays out the lower band with the divider at x (clamped in place).
    void SizeControls(double& x);
    // After a resize of the window: the lower band, and at a new size the window's minimum
    // size, the upper band and the list's columns. True when the size was new.
    bool Resize();
    // The divider's mouse events: the grey bar follows a drag, the drop lays out there.
    bool DividerMouse(const QMouseEvent& event);
    double DividerLeft() const { return mLower.imgSplitter.left; }

private:
    void SetUpperBand(const SearchLayout::UpperBand& band);
    void SetLowerBand(const SearchLayout::LowerBand& band);
    void ApplySize();

    QWidget& mWindow;
    const QWidget& mFrame;
    frmZoekenControls& mC;
    SearchLayout::UpperBand mUpper = SearchLayout::DesignUpperBand();
    SearchLayout::LowerBand mLower = SearchLayout::DesignLowerBand();
    PreviousSize mPreviousSize;
    TwipsRect mPreview; // picSplitter while dragging
    bool mDragging = false;
};
