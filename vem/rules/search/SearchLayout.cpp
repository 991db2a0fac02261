/*
 * Computes the search window's rectangles by copying the current geometry and overwriting it step
 * by step. What a step does not set, or may not set because the length would be negative,
 * therefore keeps its previous value. The steps read each other's results, so their order matters:
 * in the upper band frames come before their contents, in the lower band columns come before
 * titles and titles before heights. The only state carried from one layout to the next is the
 * geometry passed in and the divider position.
 */
#include "rules/search/SearchLayout.h"

#include <cmath>

namespace SearchLayout {

namespace {

// The platform refuses a negative length; the view then keeps the one it has.
void SetLength(double& length, double value) {
    // Zero is accepted; a NaN fails the comparison and also leaves the length as it was.
    if (value >= 0) {
        length = value;
    }
}

bool AnyMinimised(const LowerBandInput& in) {
    return in.windowState == WindowState::Minimized || in.mainState == WindowState::Minimized;
}

// Heights build up from the text boxes. With a filter box of 285 and six panel boxes of 285, the
// filter frame is 610 high, the panel starts at 760 and is 375 + 1710 = 2085 high, and the level
// frame becomes 2745, so that both sides end at 2845.
void PlaceFrames(UpperBand& band, double windowWidth) {
    TwipsRect& f = band.fraSelectie;
    TwipsRect& l = band.fraFilter;
    TwipsRect& h = band.fraHuidigeSelectie;
    f.left = 100;
    f.width = 3850;
    f.top = 100;
    l.left = f.left + f.width + 100;
    h.left = l.left;
    l.top = f.top;
    SetLength(l.width, windowWidth - f.width - 400);
    l.height = band.txtFilter.height + 325;
    h.top = l.height + 150;
    h.width = l.width;
    h.height = 375;
    for (const TwipsRect& box : band.txtHuidigeSelectie) {
        h.height += box.height;
    }
    f.height = l.height + h.height + 50;
}

void PlaceFrameContents(UpperBand& band) {
    TwipsRect& lst = band.lstNiveau;
    lst.height = band.fraSelectie.height - 300;
    lst.top = band.txtFilter.top;
    lst.left = 100;
    lst.width = band.fraSelectie.width - 200;
    SetLength(band.txtFilter.width, band.fraFilter.width - 200);
    band.txtFilter.left = 100;
}

void PlacePanel(UpperBand& band) {
    auto& boxes = band.txtHuidigeSelectie;
    auto& labels = band.lblHuidigeSelectie;
    // Box 0 is the anchor and keeps its top; each next box sits directly under the one before.
    // From 240 with heights of 285 the tops run 240, 525, 810 and so on.
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        boxes[i].top = boxes[i - 1].top + boxes[i - 1].height;
    }
    const double boxLeft = labels[0].left + labels[0].width + 50;
    const double boxWidth = band.fraHuidigeSelectie.width - labels[0].width - 300;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i].left = boxLeft;
        SetLength(boxes[i].width, boxWidth);
        labels[i].height = boxes[0].height;
        labels[i].top = boxes[i].top;
    }
}

// Runs before the titles, which take their widths from the tree and list set here. With x = 3900,
// a frame left of 100 and a window of 14000, the tree spans 50 to 3900, the strip ends at 3940 and
// the list is 9860 wide.
void PlaceColumns(LowerBand& band, double x, const LowerBandInput& in) {
    TwipsRect& tv = band.tvTreeView;
    TwipsRect& img = band.imgSplitter;
    TwipsRect& lv = band.lvListView;
    tv.left = in.fraSelectie.left - 50;
    SetLength(tv.width, x - tv.left);
    img.left = x;
    img.width = 40;
    img.top = band.lblTitle[0].top; // the title's top of the previous layout
    lv.left = img.left + img.width;
    if (lv.left <= in.windowWidth) {
        SetLength(lv.width, in.windowWidth - lv.left - 200);
    }
}

void PlaceTitles(LowerBand& band, const LowerBandInput& in) {
    TwipsRect& title0 = band.lblTitle[0];
    TwipsRect& title1 = band.lblTitle[1];
    SetLength(title0.width, band.tvTreeView.width - 25);
    title0.left = band.tvTreeView.left;
    title0.height = 250;
    title1.height = title0.height;
    title1.left = band.lvListView.left + 20;
    SetLength(title1.width, band.lvListView.width - 40);
    title0.top = in.fraSelectie.top + in.fraSelectie.height + 100;
    title1.top = title0.top;
}

void PlaceHeights(LowerBand& band, const LowerBandInput& in) {
    const TwipsRect& title0 = band.lblTitle[0];
    band.tvTreeView.top = title0.top + title0.height;
    band.lvListView.top = band.tvTreeView.top;
    if (in.statusBarVisible) {
        // The space left below the titles and above the status bar: an inner height of 9000, a bar
        // of 270 and a title at 2945 that is 250 high give 5535. List and strip copy the tree's
        // height below, also when it was kept.
        SetLength(band.tvTreeView.height, in.innerHeight - (in.statusBarHeight + title0.top + title0.height));
    }
    band.lvListView.height = band.tvTreeView.height;
    band.imgSplitter.height = band.tvTreeView.height;
}

} // namespace

WindowSize SizeRule(const WindowSize& window, const WindowSize& main) {
    // The main window's size is taken over as it is; the minimum applies only to a window that is
    // not maximised.
    if (window.state == WindowState::Maximized) {
        return main.state != WindowState::Maximized ? main : window;
    }
    WindowSize sized = window;
    if (sized.width <= kMinimumWindowWidth) {
        sized.width = kMinimumWindowWidth;
    }
    if (sized.height <= kMinimumWindowHeight) {
        sized.height = kMinimumWindowHeight;
    }
    return sized;
}

UpperBand DesignUpperBand() {
    UpperBand band;
    band.fraSelectie = {61, 0, 3915, 2415};
    band.lstNiveau = {120, 240, 3615, 2010};
    band.fraFilter = {4080, 0, 9855, 615};
    band.txtFilter = {120, 240, 9555, 285};
    band.fraHuidigeSelectie = {4080, 600, 9855, 1815};
    const std::array<double, 6> tops = {240, 480, 720, 960, 1185, 1425};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        band.txtHuidigeSelectie[i] = {1250, tops[i], 8415, 285};
        band.lblHuidigeSelectie[i] = {120, tops[i], 1080, 195};
    }
    return band;
}

// The contents and the panel are sized from the frames' new widths and heights, so PlaceFrames has
// to run first.
UpperBand LayOutUpperBand(const UpperBand& current, double windowWidth) {
    UpperBand band = current;
    PlaceFrames(band, windowWidth);
    PlaceFrameContents(band);
    PlacePanel(band);
    return band;
}

LowerBand DesignLowerBand() {
    LowerBand band;
    band.tvTreeView = {45, 3480, 2010, 4800};
    band.imgSplitter = {1950, 3120, 150, 4785};
    band.lvListView = {2160, 3480, 3210, 4800};
    band.lblTitle = {TwipsRect{120, 3120, 1770, 390}, TwipsRect{1920, 3120, 3210, 390}};
    return band;
}

LowerBand LayOutLowerBand(double& x, const LowerBandInput& in, const LowerBand& current) {
    // Returning before the clamp leaves the caller's x untouched while minimised.
    if (AnyMinimised(in)) {
        return current;
    }
    if (x > in.windowWidth - kDividerMargin) {
        x = in.windowWidth - kDividerMargin;
    }
    // Tested last so that the lower limit wins: a window of 7000 first brings x down to 3100, then
    // back up to 3900.
    if (x < kDividerMargin) {
        x = kDividerMargin;
    }
    LowerBand band = current;
    PlaceColumns(band, x, in);
    PlaceTitles(band, in);
    PlaceHeights(band, in);
    return band;
}

TwipsRect DragPreviewBar(const TwipsRect& imgSplitter) {
    // Rounded first, then halved as an integer: a strip of 45 gives a bar of 22.
    const auto halfWidth = std::lround(imgSplitter.width) / 2;
    return {imgSplitter.left, imgSplitter.top, static_cast<double>(halfWidth), imgSplitter.height - 20};
}

double DragPreviewLeft(double stripLeft, double pointerX, double windowWidth) {
    const double p = stripLeft + pointerX;
    if (p < kDragMargin) {
        return kDragMargin;
    }
    if (p > windowWidth - kDragMargin) {
        return windowWidth - kDragMargin;
    }
    return p;
}

std::array<double, 7> ListColumnWidths(double listWidth) {
    // For a list of 2200 the unit is 100 and the visible columns are 200, 250, 100, 875 and 875,
    // together 2300.
    const double unit = listWidth / 22;
    return {unit * 2, unit * 2.5, unit, unit * 8.75, unit * 8.75, 0, 0};
}

} // namespace SearchLayout
