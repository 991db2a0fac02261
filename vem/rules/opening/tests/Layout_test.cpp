/*
 * Checks both layout calculations against positions worked out by hand. For the opening screen, a
 * table of expected corners is matched with the computed rectangles through pointers to members,
 * and further tests vary the title width or item height to see what moves with it. For the about
 * box, the tests cover the row gaps, the widening of disclaimers and the conversion between units
 * and twips.
 */
#include "rules/opening/AboutLayout.h"
#include "rules/opening/OpeningLayout.h"

#include <gtest/gtest.h>

namespace {

// A title of 6000 x 435 twips, every other text 195 high.
OpeningSizes SampleSizes(double titleWidth = 6000) {
    // Bullet and check box sizes are left at the defaults in OpeningSizes, 105 x 105 and 3615 x
    // 375; the expected positions depend on both.
    OpeningSizes maten;
    maten.lblKop = {titleWidth, 435};
    maten.lblOnderschrift = {2000, 330};
    maten.lblKopje.fill({1000, 195});
    maten.lblItem.fill({1500, 195});
    return maten;
}

// One expected corner. Exactly one of the three member pointers is set, and it tells whether the
// control stands alone or in which array index has to be looked up.
struct Placed {
    const char* control;
    TwipsRect OpeningLayout::*single;
    std::array<TwipsRect, kOpeningsItems> OpeningLayout::*items;
    std::array<TwipsRect, kOpeningsKopjes> OpeningLayout::*kopjes;
    int index;
    double left, top;
};

// The heading array is used when the other two pointers are null, so an entry with none set would
// dereference a null member pointer.
TwipsRect RectOf(const OpeningLayout& l, const Placed& p) {
    if (p.single)
        return l.*p.single;
    if (p.items)
        return (l.*p.items)[p.index];
    return (l.*p.kopjes)[p.index];
}

constexpr auto kItem = &OpeningLayout::lblItem;
constexpr auto kBullet = &OpeningLayout::imgAandachtspunt;
constexpr auto kKopje = &OpeningLayout::lblKopje;

// These helpers set the one pointer that fits the control and leave the others null, which keeps
// the table below to index, left and top.
Placed Item(int i, double left, double top) {
    return {"lblItem", nullptr, kItem, nullptr, i, left, top};
}
Placed Bullet(int i, double left, double top) {
    return {"imgAandachtspunt", nullptr, kBullet, nullptr, i, left, top};
}
Placed Heading(int i, double left, double top) {
    return {"lblKopje", nullptr, nullptr, kKopje, i, left, top};
}
Placed Single(const char* name, TwipsRect OpeningLayout::*member, double left, double top) {
    return {name, member, nullptr, nullptr, 0, left, top};
}

} // namespace

// The values can be followed by hand. Bullet 0 stands at 1650 + 195 + 200 = 2045, and its item 50
// higher at 1995, starting at 1700 + 105 + 100 = 1905. Item 2 ends at 3180 + 195 = 3375, so the
// rule below it is at 3575 and the next heading at 3825.
TEST(OpeningLayout, PlacesBothColumnsUnderTheTitle) {
    const OpeningLayout l = ComputeOpeningLayout(SampleSizes());
    const Placed expected[] = {
        Single("imgOpeningsScherm", &OpeningLayout::imgOpeningsScherm, 250, 250),
        Single("lblKop", &OpeningLayout::lblKop, 1500, 400),
        Single("lblOnderschrift", &OpeningLayout::lblOnderschrift, 1500, 970),
        // Documenten
        Heading(0, 1600, 1650),
        Bullet(0, 1700, 2045),
        Bullet(17, 1700, 2440),
        Bullet(1, 1700, 2835),
        Bullet(2, 1700, 3230),
        Item(0, 1905, 1995),
        Item(17, 1905, 2390),
        Item(1, 1905, 2785),
        Item(2, 1905, 3180),
        // Codelijsten: sub-heading, three pairs, two more rows
        Heading(1, 1600, 3825),
        Bullet(16, 1700, 4220),
        Item(16, 1905, 4170),
        Bullet(3, 1900, 4565),
        Bullet(5, 1900, 4910),
        Bullet(7, 1900, 5255),
        Item(3, 2055, 4515),
        Item(5, 2055, 4860),
        Item(7, 2055, 5205),
        Bullet(4, 2800, 4565),
        Bullet(6, 2800, 4910),
        Bullet(8, 2800, 5255),
        Item(4, 3005, 4515),
        Item(6, 3005, 4860),
        Item(8, 3005, 5205),
        Bullet(9, 1700, 5650),
        Bullet(10, 1700, 6045),
        Item(9, 1905, 5600),
        Item(10, 1905, 5995),
        // Conversie, level with Documenten
        Heading(2, 4600, 1650),
        Bullet(11, 4700, 2045),
        Bullet(12, 4700, 2440),
        Bullet(13, 4700, 2835),
        Bullet(14, 4700, 3230),
        Item(11, 4905, 1995),
        Item(12, 4905, 2390),
        Item(13, 4905, 2785),
        Item(14, 4905, 3180),
        // Zoeken in de VEM, level with Codelijsten
        Heading(3, 4600, 3825),
        Bullet(15, 4700, 4220),
        Item(15, 4905, 4170),
        Single("chkNietWeergeven", &OpeningLayout::chkNietWeergeven, 4700, 6015),
    };
    for (const Placed& p : expected) {
        const TwipsRect r = RectOf(l, p);
        EXPECT_DOUBLE_EQ(r.left, p.left) << p.control << " " << p.index;
        EXPECT_DOUBLE_EQ(r.top, p.top) << p.control << " " << p.index;
    }
    // Exact comparison works here because the sample sizes and their halves are whole numbers,
    // which a double holds without rounding.
    EXPECT_EQ(l.Line1, (TwipsLine{1500, 7500, 1400}));
    EXPECT_EQ(l.Line2[0], (TwipsLine{1500, 4300, 3575}));
    EXPECT_EQ(l.Line2[1], (TwipsLine{1500, 4300, 6390}));
    EXPECT_EQ(l.Line2[2], (TwipsLine{4700, 7500, 3575}));
    EXPECT_EQ(l.Line2[3], (TwipsLine{4700, 7500, 4565}));
    // The width is the title's right edge plus 250, 7500 + 250; the height is the last left rule
    // plus 500, 6390 + 500.
    EXPECT_DOUBLE_EQ(l.width, 7750);
    EXPECT_DOUBLE_EQ(l.height, 6890);
}

TEST(OpeningLayout, KeepsEachControlsOwnSize) {
    OpeningSizes maten = SampleSizes();
    // Item 14 gets a size unlike its neighbours', so a size taken from another item, or lost while
    // placing, would show.
    maten.lblItem[14] = {4321, 210};
    const OpeningLayout l = ComputeOpeningLayout(maten);
    EXPECT_DOUBLE_EQ(l.lblItem[14].width, 4321);
    EXPECT_DOUBLE_EQ(l.lblItem[14].height, 210);
    EXPECT_DOUBLE_EQ(l.imgAandachtspunt[14].width, 105);
    EXPECT_DOUBLE_EQ(l.chkNietWeergeven.height, 375);
}

// Widening the title by 1000 widens the window by as much but leaves its height alone. The right
// column moves by only half of that, and the extra 100 is the indent of the first heading. The odd
// title of 8001 checks that halving keeps the fraction, 4000.5.
TEST(OpeningLayout, TheTitleSetsTheWidthAndTheRightColumn) {
    for (double title : {3000.0, 6000.0, 8001.0}) {
        const OpeningLayout narrow = ComputeOpeningLayout(SampleSizes(title));
        const OpeningLayout wide = ComputeOpeningLayout(SampleSizes(title + 1000));
        EXPECT_DOUBLE_EQ(wide.width - narrow.width, 1000) << title;
        EXPECT_DOUBLE_EQ(wide.height, narrow.height) << title;
        EXPECT_DOUBLE_EQ(narrow.lblKopje[2].left - narrow.lblKop.left, title / 2 + 100) << title;
        EXPECT_DOUBLE_EQ(wide.lblKopje[2].left - wide.lblKop.left, (title + 1000) / 2 + 100) << title;
    }
}

TEST(OpeningLayout, TheItemHeightSpacesTheRows) {
    OpeningSizes maten = SampleSizes();
    maten.lblItem.fill({1500, 300});
    const OpeningLayout l = ComputeOpeningLayout(maten);
    // Rows in the first block are one item height plus 200 apart, 300 + 200. From the sub-heading
    // to the first pair it is 300 + 150.
    EXPECT_DOUBLE_EQ(l.imgAandachtspunt[17].top - l.imgAandachtspunt[0].top, 500);
    EXPECT_DOUBLE_EQ(l.imgAandachtspunt[3].top - l.imgAandachtspunt[16].top, 450);
    // The check box must still rest on the rule after the taller rows have pushed that rule down.
    EXPECT_DOUBLE_EQ(l.chkNietWeergeven.top + l.chkNietWeergeven.height, l.Line2[1].y);
}

TEST(AboutLayout, TextRowsStandInOneColumnWithTheirGaps) {
    std::array<double, kAboutRows> widths{};
    widths.fill(800);
    const AboutLayout l = ComputeAboutLayout(widths);
    // Each top is the previous one plus the row height of 150 and that row's gap, so the steps are
    // 200, 225, 200, 250 and then 200 three times.
    const double tops[kAboutRows] = {200, 400, 625, 825, 1075, 1275, 1475, 1675};
    for (int row = 0; row < kAboutRows; ++row) {
        EXPECT_DOUBLE_EQ(l.rows[row].left, 1450) << row;
        EXPECT_DOUBLE_EQ(l.rows[row].top, tops[row]) << row;
        EXPECT_DOUBLE_EQ(l.rows[row].height, 150) << row;
        EXPECT_DOUBLE_EQ(l.rows[row].width, 800) << row;
    }
    EXPECT_EQ(l.imgInfo, (TwipsRect{250, 250, 1000, 1150}));
}

TEST(AboutLayout, DisclaimersStartAtThePictureAndOkFollowsThem) {
    // The empty braces make all row widths zero and the disclaimer widths default to zero as well,
    // so each disclaimer falls back to its design width.
    const AboutLayout l = ComputeAboutLayout({});
    for (const TwipsRect& disclaimer : l.lblDisclaimer) {
        EXPECT_DOUBLE_EQ(disclaimer.left, l.imgInfo.left);
        // Dividing by the scale and multiplying back may round, hence the small tolerance instead
        // of an exact match.
        EXPECT_NEAR(disclaimer.width * kAboutTwipsPerUnitX, 3030, 1e-9);
    }
    const TwipsRect& first = l.lblDisclaimer[0];
    EXPECT_DOUBLE_EQ(l.cmdOK.left, first.left + first.width + 200);
    const TwipsRect ok = AboutUnitsToTwips(l.cmdOK);
    EXPECT_NEAR(ok.top, 4305, 1e-9);
    EXPECT_NEAR(ok.width, 1260, 1e-9);
    EXPECT_NEAR(ok.height, 345, 1e-9);
    EXPECT_NEAR(AboutUnitsToTwips(l.lblDisclaimer[2]).top, 4680, 1e-9);
}

// The design width of 3030 twips is about 2845 units. So 3500 replaces it in the first disclaimer,
// while 100 is too small to narrow the second.
TEST(AboutLayout, ADisclaimerWiderThanItsDesignWidthPushesOkAlong) {
    const AboutLayout l = ComputeAboutLayout({}, {3500, 100, 100});
    EXPECT_DOUBLE_EQ(l.lblDisclaimer[0].width, 3500);
    EXPECT_NEAR(l.lblDisclaimer[1].width * kAboutTwipsPerUnitX, 3030, 1e-9);
    EXPECT_DOUBLE_EQ(l.cmdOK.left, 250 + 3500 + 200);
}

// Left and width use the horizontal scale, top and height the vertical one. Equal inputs of 1000
// for left and top therefore give different results, which would reveal swapped scales.
TEST(AboutLayout, UnitsBecomeTwipsByTheBoxScale) {
    const TwipsRect twips = AboutUnitsToTwips({1000, 1000, 2000, 100});
    EXPECT_NEAR(twips.left, 1064.904, 1e-9);
    EXPECT_NEAR(twips.top, 1448.818, 1e-9);
    EXPECT_NEAR(twips.width, 2129.808, 1e-9);
    EXPECT_NEAR(twips.height, 144.8818, 1e-9);
}
