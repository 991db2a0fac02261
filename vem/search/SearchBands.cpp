#include "search/SearchBands.h"

#include "models/EducationsModel.h"
#include "rules/errors/MErrorHandler.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

SearchLayout::WindowState State(const QWidget* window) {
    if (!window)
        return SearchLayout::WindowState::Normal;
    if (window->isMinimized())
        return SearchLayout::WindowState::Minimized;
    return window->isMaximized() ? SearchLayout::WindowState::Maximized : SearchLayout::WindowState::Normal;
}

SearchLayout::WindowSize Size(const QWidget* window) {
    return {State(window), PixelsToTwipsX(window->width()), PixelsToTwipsY(window->height())};
}

template <class Step> void TryStep(Step&& step) {
    WithQuietTrap("a layout step that fails is skipped; the next one runs", step);
}

} // namespace

void SearchBands::Start() {
    int labelWidth = 0;
    for (QLabel* label : mC.lblHuidigeSelectie)
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    for (TwipsRect& label : mUpper.lblHuidigeSelectie)
        label.width = std::max(label.width, PixelsToTwipsX(labelWidth));
    SetUpperBand(mUpper);
    SetLowerBand(mLower);
}

bool SearchBands::Resize() {
    if (State(mWindow.parentWidget()) == SearchLayout::WindowState::Minimized ||
        State(&mFrame) == SearchLayout::WindowState::Minimized)
        return false;
    TryStep([&] {
        double x = mLower.imgSplitter.left;
        SizeControls(x);
    });
    if (mPreviousSize.Matches(PixelsToTwipsX(mWindow.width()), PixelsToTwipsY(mWindow.height())))
        return false;
    TryStep([&] { ApplySize(); });
    TryStep([&] {
        mUpper = SearchLayout::LayOutUpperBand(mUpper, PixelsToTwipsX(mWindow.width()));
        SetUpperBand(mUpper);
        // The lower band hangs below the level list's frame: it follows the frame at once
        // rather than at the next resize, so that the bands never overlap.
        double x = mLower.imgSplitter.left;
        SizeControls(x);
    });
    TryStep([&] {
        const auto widths = SearchLayout::ListColumnWidths(mLower.lvListView.width);
        for (int column = EducationsModel::VEMCode; column <= EducationsModel::Hoofdnaam; ++column)
            mC.lvListView->setColumnWidth(column, TwipsToPixelsX(widths[static_cast<size_t>(column)]));
    });
    mPreviousSize.Remember(PixelsToTwipsX(mWindow.width()), PixelsToTwipsY(mWindow.height()));
    return true;
}

// A normal window is kept at its minimum size. A maximised one is left to the frame's work
// area, which always sizes it to fit: taking the frame's outer size instead would push the
// status bar and the list's bottom out of sight.
void SearchBands::ApplySize() {
    QWidget* window = mWindow.parentWidget();
    if (!window || window->isMaximized())
        return;
    const SearchLayout::WindowSize nu = Size(window);
    const SearchLayout::WindowSize nieuw = SearchLayout::SizeRule(nu, Size(&mFrame));
    if (nieuw != nu)
        window->resize(TwipsToPixelsX(nieuw.width), TwipsToPixelsY(nieuw.height));
}

void SearchBands::SizeControls(double& x) {
    SearchLayout::LowerBandInput in;
    in.windowState = State(mWindow.parentWidget());
    in.mainState = State(&mFrame);
    in.windowWidth = PixelsToTwipsX(mWindow.width());
    in.innerHeight = PixelsToTwipsY(mWindow.height());
    in.statusBarVisible = !mC.sbStatusBar->isHidden();
    in.statusBarHeight = PixelsToTwipsY(mC.sbStatusBar->height());
    in.fraSelectie = mUpper.fraSelectie;
    mLower = SearchLayout::LayOutLowerBand(x, in, mLower);
    SetLowerBand(mLower);
}

// Dragging the divider shows the grey bar where it would go; the drop lays out the lower
// band there.
bool SearchBands::DividerMouse(const QMouseEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        mPreview = SearchLayout::DragPreviewBar(mLower.imgSplitter);
        mC.picSplitter->setGeometry(TwipsToPixels(mPreview));
        mC.picSplitter->show();
        mC.picSplitter->raise();
        mDragging = true;
        return true;
    case QEvent::MouseMove:
        if (mDragging) {
            mPreview.left =
                SearchLayout::DragPreviewLeft(mLower.imgSplitter.left, PixelsToTwipsX(event.position().x()),
                                              PixelsToTwipsX(mWindow.width()));
            mC.picSplitter->setGeometry(TwipsToPixels(mPreview));
        }
        return true;
    case QEvent::MouseButtonRelease: {
        double x = mPreview.left;
        SizeControls(x);
        mC.picSplitter->hide();
        mDragging = false;
        return true;
    }
    default:
        return false;
    }
}

void SearchBands::SetUpperBand(const SearchLayout::UpperBand& band) {
    mC.fraSelectie->setGeometry(TwipsToPixels(band.fraSelectie));
    mC.lstNiveau->setGeometry(TwipsToPixels(band.lstNiveau));
    mC.fraFilter->setGeometry(TwipsToPixels(band.fraFilter));
    mC.txtFilter->setGeometry(TwipsToPixels(band.txtFilter));
    mC.fraHuidigeSelectie->setGeometry(TwipsToPixels(band.fraHuidigeSelectie));
    for (size_t i = 0; i < mC.txtHuidigeSelectie.size(); ++i) {
        mC.txtHuidigeSelectie[i]->setGeometry(TwipsToPixels(band.txtHuidigeSelectie[i]));
        mC.lblHuidigeSelectie[i]->setGeometry(TwipsToPixels(band.lblHuidigeSelectie[i]));
    }
}

void SearchBands::SetLowerBand(const SearchLayout::LowerBand& band) {
    mC.tvTreeView->setGeometry(TwipsToPixels(band.tvTreeView));
    mC.lvListView->setGeometry(TwipsToPixels(band.lvListView));
    for (size_t i = 0; i < mC.lblTitle.size(); ++i)
        mC.lblTitle[i]->setGeometry(TwipsToPixels(band.lblTitle[i]));
    mC.imgSplitter->setGeometry(TwipsToPixels(band.imgSplitter));
    mC.imgSplitter->raise();
}
