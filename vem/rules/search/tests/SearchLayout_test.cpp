/*
 * Checks the arithmetic that places the search window's controls, in twips and without a real
 * window. LayOutUpperBand places the frames at the top, and its fraSelectie feeds LayOutLowerBand,
 * which divides the space below between a tree and a list with a divider strip in between. Both
 * take the current layout and return a new one; the lower band also corrects the divider position
 * it gets by reference, so tests pass a variable and read it back. The remaining tests cover the
 * window's minimum size, the remembered size, dragging the strip and the list's column widths.
 */
#include "rules/search/SearchLayout.h"

#include <gtest/gtest.h>

using namespace SearchLayout;

namespace {

// The lower band of a window 12000 wide and 9000 high inside a maximised main window,
// below the upper band that the same width gives.
LowerBandInput Window(double width, double innerHeight = 9000) {
    LowerBandInput in;
    in.windowWidth = width;
    in.innerHeight = innerHeight;
    // The lower band starts from the bottom of this frame, so it has to come from the same width.
    // Here that is 100 + 2745 = 2845, and the titles follow 100 lower, at 2945.
    in.fraSelectie = LayOutUpperBand(DesignUpperBand(), width).fraSelectie;
    return in;
}

} // namespace

TEST(SearchLayoutUpperBand, WindowOf12000PlacesFramesAndPanel) {
    const UpperBand band = LayOutUpperBand(DesignUpperBand(), 12000);

    // The left frame ends at 3950 and the right ones start 100 further; they end at 11800, 200
    // short of the window. The filter ends at 710, the panel starts 50 lower and ends at 2845,
    // level with the left frame.
    EXPECT_EQ(band.fraSelectie, (TwipsRect{100, 100, 3850, 2745}));
    EXPECT_EQ(band.fraFilter, (TwipsRect{4050, 100, 7750, 610}));
    EXPECT_EQ(band.fraHuidigeSelectie, (TwipsRect{4050, 760, 7750, 2085}));
    EXPECT_EQ(band.lstNiveau, (TwipsRect{100, 240, 3650, 2445}));
    EXPECT_EQ(band.txtFilter, (TwipsRect{100, 240, 7550, 285}));
    // Six boxes of 285 are stacked without gaps from 240. Their left edge is the label's 120 +
    // 1080 plus a gap of 50.
    const double tops[] = {240, 525, 810, 1095, 1380, 1665};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(band.txtHuidigeSelectie[i], (TwipsRect{1250, tops[i], 6370, 285}));
        EXPECT_EQ(band.lblHuidigeSelectie[i], (TwipsRect{120, tops[i], 1080, 285}));
    }
}

TEST(SearchLayoutUpperBand, FollowsTheBoxesAndTheLabelWidth) {
    // The current layout is input as well: heights, the first box's top and the first label's
    // width are kept, and the rest is computed around them.
    UpperBand current = DesignUpperBand();
    current.txtFilter.height = 300;
    current.txtHuidigeSelectie[0].top = 200;
    current.txtHuidigeSelectie[2].height = 400;
    current.lblHuidigeSelectie[0].width = 1500;

    const UpperBand band = LayOutUpperBand(current, 12000);

    // The frame is 325 higher than its box: 300 + 325 = 625, against 285 + 325 = 610 in the
    // design. The panel below moves down by the same 15.
    EXPECT_EQ(band.fraFilter.height, 625);
    EXPECT_EQ(band.fraHuidigeSelectie.top, 775);
    EXPECT_EQ(band.fraHuidigeSelectie.height, 5 * 285 + 400 + 375);
    // The left frame spans both right frames and the 50 between them, which keeps the bottoms
    // level.
    EXPECT_EQ(band.fraSelectie.height, 625 + 2200 + 50);
    EXPECT_EQ(band.txtHuidigeSelectie[3].top, 200 + 285 + 285 + 400);
    EXPECT_EQ(band.txtHuidigeSelectie[5].left, 120 + 1500 + 50);
    EXPECT_EQ(band.txtHuidigeSelectie[5].width, 7750 - 1500 - 300);
    EXPECT_EQ(band.lblHuidigeSelectie[5].width, 1080); // only label 0's width places the boxes
}

TEST(SearchLayoutSize, RuleTable) {
    using S = WindowState;
    struct Case {
        const char* name;
        WindowSize window, main, expected;
    };
    // Width and height are raised separately to 8500 and 6500, so 8501 x 6400 keeps its width. A
    // maximised window inside a restored main window becomes a normal one with the main window's
    // size; when both are maximised nothing changes, even below the minimum.
    const Case cases[] = {
        {"restored 8000 x 6000",
         {S::Normal, 8000, 6000},
         {S::Maximized, 20000, 15000},
         {S::Normal, 8500, 6500}},
        {"at the minimum", {S::Normal, 8500, 6500}, {S::Maximized, 20000, 15000}, {S::Normal, 8500, 6500}},
        {"only too low", {S::Normal, 8501, 6400}, {S::Normal, 20000, 15000}, {S::Normal, 8501, 6500}},
        {"large enough", {S::Normal, 10000, 7000}, {S::Normal, 20000, 15000}, {S::Normal, 10000, 7000}},
        {"maximised in a restored main window",
         {S::Maximized, 20000, 15000},
         {S::Normal, 9000, 7000},
         {S::Normal, 9000, 7000}},
        {"maximised in a maximised main window",
         {S::Maximized, 4000, 3000},
         {S::Maximized, 4200, 3500},
         {S::Maximized, 4000, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SizeRule(c.window, c.main), c.expected);
    }
}

TEST(SearchLayoutSize, PreviousSizeIsKeptInWholeTwips) {
    PreviousSize previous;
    // A fresh object matches 0 x 0, the size before anything was remembered.
    EXPECT_TRUE(previous.Matches(0, 0));
    previous.Remember(12000.4, 9000.6);
    EXPECT_EQ(previous.mlVorigeBreedte, 12000);
    EXPECT_EQ(previous.mlVorigeHoogte, 9001);
    EXPECT_TRUE(previous.Matches(12000, 9001));
    // The remembered values are rounded but the argument is not, so 12000.4 differs from the
    // stored 12000.
    EXPECT_FALSE(previous.Matches(12000.4, 9001));
}

TEST(SearchLayoutLowerBand, WindowOf12000WithTheDividerAt5000) {
    double x = 5000;
    const LowerBand band = LayOutLowerBand(x, Window(12000), DesignLowerBand());

    EXPECT_EQ(x, 5000);
    // The tree runs from 50 up to the divider at 5000, the strip takes 40 and the list fills 5040
    // to 11800. The tree starts where the titles end, at 2945 + 250 = 3195.
    EXPECT_EQ(band.tvTreeView, (TwipsRect{50, 3195, 4950, 5535}));
    // The strip takes the titles' top of the previous layout (here the design's).
    EXPECT_EQ(band.imgSplitter, (TwipsRect{5000, 3120, 40, 5535}));
    EXPECT_EQ(band.lvListView, (TwipsRect{5040, 3195, 6760, 5535}));
    EXPECT_EQ(band.lblTitle[0], (TwipsRect{50, 2945, 4925, 250}));
    EXPECT_EQ(band.lblTitle[1], (TwipsRect{5060, 2945, 6720, 250}));
}

TEST(SearchLayoutLowerBand, DividerClampTable) {
    struct Case {
        double width, dropped, expected;
    };
    // The divider stays at least 3900 from both sides: between 3900 and 5100 for a width of 9000.
    // At 7000 the upper limit would be 3100, below the lower one, and then the left limit of 3900
    // wins.
    const Case cases[] = {
        {9000, 2000, 3900}, {9000, 8400, 5100}, {9000, 4500, 4500}, {9000, 3900, 3900},
        {9000, 5100, 5100}, {7000, 5000, 3900}, {7000, 1000, 3900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, dropped at " << c.dropped);
        double x = c.dropped;
        const LowerBand band = LayOutLowerBand(x, Window(c.width), DesignLowerBand());
        EXPECT_EQ(x, c.expected);
        EXPECT_EQ(band.imgSplitter.left, c.expected);
        EXPECT_EQ(band.tvTreeView.left + band.tvTreeView.width, c.expected);
        EXPECT_EQ(band.lvListView.left, c.expected + 40);
    }
}

TEST(SearchLayoutLowerBand, RepeatedResizesLeaveTheDivider) {
    double x = 6000;
    LowerBand band = LayOutLowerBand(x, Window(12000), DesignLowerBand());
    for (int i = 0; i < 3; ++i) {
        // A copy is needed because the layout writes to its first argument, while band supplies
        // the previous layout in the same call.
        double again = band.imgSplitter.left;
        band = LayOutLowerBand(again, Window(12000), band);
        EXPECT_EQ(band.imgSplitter.left, 6000);
    }
    EXPECT_EQ(band.imgSplitter.top, band.lblTitle[0].top); // in line from the second layout on

    double narrower = band.imgSplitter.left;
    // The limit at this width is 9000 - 3900 = 5100. Only the corrected position is kept, so the
    // old 6000 is unknown to the next layout.
    band = LayOutLowerBand(narrower, Window(9000), band);
    EXPECT_EQ(band.imgSplitter.left, 5100);
    double wider = band.imgSplitter.left;
    band = LayOutLowerBand(wider, Window(12000), band);
    EXPECT_EQ(band.imgSplitter.left, 5100); // a clamped divider does not come back by itself
}

TEST(SearchLayoutLowerBand, MinimisedWindowsChangeNothing) {
    // Either window being minimised is enough.
    for (auto [window, main] : {std::pair{WindowState::Minimized, WindowState::Maximized},
                                std::pair{WindowState::Normal, WindowState::Minimized}}) {
        LowerBandInput in = Window(12000);
        in.windowState = window;
        in.mainState = main;
        double x = 100;
        EXPECT_EQ(LayOutLowerBand(x, in, DesignLowerBand()), DesignLowerBand());
        // Position 100 would otherwise have been moved to 3900, so this shows that the divider is
        // not corrected either.
        EXPECT_EQ(x, 100);
    }
}

TEST(SearchLayoutLowerBand, KeepsLengthsThatWouldBeNegativeOrAreNotItsToSet) {
    LowerBandInput hidden = Window(12000);
    hidden.statusBarVisible = false;
    double x = 5000;
    // With the status bar hidden the height is not computed and keeps the value of the layout
    // passed in, here the design's 4800.
    EXPECT_EQ(LayOutLowerBand(x, hidden, DesignLowerBand()).tvTreeView.height, 4800);

    // The tree would start at 3195, below the inner height of 3000, so its height would be
    // negative.
    LowerBandInput low = Window(12000, 3000); // less than the titles' bottom and the status bar
    x = 5000;
    const LowerBand band = LayOutLowerBand(x, low, DesignLowerBand());
    EXPECT_EQ(band.tvTreeView.height, 4800);
    EXPECT_EQ(band.lvListView.height, 4800);

    for (double width : {4000.0, 3900.0}) { // a negative width; a list starting beyond the window
        // The position must be set again, as the previous round moved it to 3900. The list then
        // starts at 3940 and its width would be 4000 - 200 - 3940 = -140, so the design's 3210 is
        // kept.
        x = 5000;
        EXPECT_EQ(LayOutLowerBand(x, Window(width), DesignLowerBand()).lvListView.width, 3210);
    }
}

TEST(SearchLayoutDrag, PreviewBarStartsOnTheStrip) {
    // The bar is half as wide as the strip, in whole twips (41.4 gives 20, not 20.7), and 20
    // shorter.
    EXPECT_EQ(DragPreviewBar({5000, 2945, 40, 5535}), (TwipsRect{5000, 2945, 20, 5515}));
    EXPECT_EQ(DragPreviewBar({5000, 2945, 41.4, 5535}).width, 20);
}

TEST(SearchLayoutDrag, PreviewClampTableAndDrop) {
    struct Case {
        double pointerX, previewLeft, dividerAfterDrop;
    };
    // A strip at 5000 on a window 9000 wide.
    const Case cases[] = {
        {-4800, 500, 3900},  {-4500, 500, 3900}, {-4499, 501, 3900}, {0, 5000, 5000},
        {-2000, 3000, 3900}, {3500, 8500, 5100}, {3700, 8500, 5100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointerX);
        double left = DragPreviewLeft(5000, c.pointerX, 9000);
        EXPECT_EQ(left, c.previewLeft);
        // The returned layout is not needed; the call is made for its correction of left. The drop
        // has narrower limits than the preview, so a bar let go at 8500 ends as a divider at 5100.
        LayOutLowerBand(left, Window(9000), DesignLowerBand());
        EXPECT_EQ(left, c.dividerAfterDrop);
    }
}

TEST(SearchLayoutColumns, WidthsInTwentySecondsOfTheList) {
    // One part is 2200 / 22 = 100, so the columns take 2, 2.5, 1, 8.75 and 8.75 parts, and the
    // last two have no width.
    const std::array<double, 7> expected = {200, 250, 100, 875, 875, 0, 0};
    EXPECT_EQ(ListColumnWidths(2200), expected);
    // 6760 / 22 is not a whole number, so this comparison allows for floating-point rounding.
    EXPECT_DOUBLE_EQ(ListColumnWidths(6760)[3], 6760.0 / 22 * 8.75);
}
