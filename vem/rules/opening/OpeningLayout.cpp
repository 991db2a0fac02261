/*
 * Places the opening screen's controls by chaining each position to ones already computed.
 * ComputeOpeningLayout first copies in all sizes, then places the header, the left column's two
 * blocks and finally the right column, which borrows its heights from the left one. That order
 * matters, because each step reads edges and rules set by the steps before it. Window width and
 * height come last, from the title and the left column's closing rule.
 */
#include "rules/opening/OpeningLayout.h"

namespace {

TwipsRect Sized(TwipsSize size) {
    return {0, 0, size.width, size.height};
}

double Right(const TwipsRect& r) {
    return r.left + r.width;
}

double Bottom(const TwipsRect& r) {
    return r.top + r.height;
}

// The middle of a rule, measured from its left end.
double HalfLength(const TwipsLine& line) {
    return (line.x2 - line.x1) / 2;
}

// The title's width must already be filled in, as Line1 runs to its right edge: a title 6000 wide
// starting at 1500 gives a rule from 1500 to 7500.
void PlaceHeader(OpeningLayout& l) {
    l.imgOpeningsScherm = {250, 250, 1000, 1150};
    const TwipsRect& img = l.imgOpeningsScherm;
    l.lblKop.left = Right(img) + 250;
    l.lblKop.top = img.top + 150;
    l.lblOnderschrift.left = l.lblKop.left;
    l.lblOnderschrift.top = Bottom(img) - l.lblOnderschrift.height - 100;
    l.Line1 = {l.lblKop.left, Right(l.lblKop), Bottom(img)};
}

// "Documenten": items 0, 17, 1, 2 under heading 0, closed by rule 0.
void PlaceDocuments(OpeningLayout& l, double h0) {
    l.lblKopje[0].left = l.lblKop.left + 100;
    l.lblKopje[0].top = l.Line1.y + 250;
    double top = Bottom(l.lblKopje[0]) + 200;
    // Item 17 stands second, so the rows follow this list and not the index order. With h0 = 195
    // the step is 395: 2045, 2440, 2835, 3230.
    for (int i : {0, 17, 1, 2}) {
        l.imgAandachtspunt[i].left = l.lblKopje[0].left + 100;
        l.imgAandachtspunt[i].top = top;
        top += h0 + 200;
    }
    for (int i : {0, 17, 1, 2}) {
        l.lblItem[i].left = Right(l.imgAandachtspunt[0]) + 100;
        l.lblItem[i].top = l.imgAandachtspunt[i].top - 50;
    }
    const double x1 = l.Line1.x1;
    l.Line2[0] = {x1, x1 + HalfLength(l.Line1) - 200, Bottom(l.lblItem[2]) + 200};
}

// "Codelijsten": sub-heading 16, the pairs 3-4, 5-6, 7-8 and items 9, 10, closed by rule 1.
void PlaceCodeLists(OpeningLayout& l, double h0) {
    auto& bullet = l.imgAandachtspunt;
    auto& item = l.lblItem;
    l.lblKopje[1].left = l.lblKopje[0].left;
    l.lblKopje[1].top = l.Line2[0].y + 250;
    bullet[16].left = bullet[0].left;
    bullet[16].top = Bottom(l.lblKopje[1]) + 200;
    // The second half of each pair starts near the middle of the left column: with a rule from
    // 1500 to 4300 that is 1500 + 1400 - 100 = 2800.
    const double pairLeft = l.Line2[0].x1 + HalfLength(l.Line2[0]) - 100;
    double top = bullet[16].top;
    for (int i : {3, 5, 7}) {
        // Adding the step first keeps the first pair below the sub-heading's bullet; top then
        // carries on into items 9 and 10.
        top += h0 + 150;
        bullet[i] = {bullet[16].left + 200, top, bullet[i].width, bullet[i].height};
        bullet[i + 1] = {pairLeft, top, bullet[i + 1].width, bullet[i + 1].height};
    }
    for (int i : {9, 10}) {
        top += h0 + 200;
        bullet[i].left = bullet[0].left;
        bullet[i].top = top;
    }
    item[16].left = Right(bullet[16]) + 100;
    item[16].top = bullet[16].top - 50;
    for (int i : {3, 5, 7}) {
        item[i].left = item[16].left + 150;
        item[i].top = bullet[i].top - 50;
        item[i + 1].left = Right(bullet[4]) + 100;
        item[i + 1].top = item[i].top;
    }
    for (int i : {9, 10}) {
        item[i].left = item[0].left;
        item[i].top = bullet[i].top - 50;
    }
    l.Line2[1] = {l.Line2[0].x1, l.Line2[0].x2, Bottom(item[10]) + 200};
}

// "Conversie" (items 11 to 14 level with 0, 17, 1, 2) and "Zoeken in de VEM" (item 15
// level with item 16), starting at half the title's width.
void PlaceRightColumn(OpeningLayout& l) {
    // Half of Line1 is half the title's width, so a title of 6000 puts this heading at 1600 + 3000
    // = 4600.
    auto& bullet = l.imgAandachtspunt;
    auto& item = l.lblItem;
    l.lblKopje[2].left = l.lblKopje[0].left + HalfLength(l.Line1);
    l.lblKopje[2].top = l.lblKopje[0].top;
    const int left[] = {0, 17, 1, 2};
    const int right[] = {11, 12, 13, 14};
    for (int n = 0; n < 4; ++n) {
        bullet[right[n]].left = l.lblKopje[2].left + 100;
        bullet[right[n]].top = bullet[left[n]].top;
    }
    for (int n = 0; n < 4; ++n) {
        item[right[n]].left = Right(bullet[11]) + 100;
        item[right[n]].top = item[left[n]].top;
    }
    l.Line2[2] = {l.lblKopje[2].left + 100, l.Line1.x2, l.Line2[0].y};
    l.lblKopje[3].left = l.lblKopje[2].left;
    l.lblKopje[3].top = l.lblKopje[1].top;
    bullet[15].left = bullet[14].left;
    bullet[15].top = bullet[16].top;
    item[15].left = item[11].left;
    item[15].top = item[16].top;
    l.Line2[3] = {l.Line2[2].x1, l.Line2[2].x2, Bottom(item[15]) + 200};
    l.chkNietWeergeven.left = l.Line2[3].x1;
    // The check box's bottom edge rests on the left column's last rule: 6390 - 375 = 6015.
    l.chkNietWeergeven.top = l.Line2[1].y - l.chkNietWeergeven.height;
}

} // namespace

OpeningLayout ComputeOpeningLayout(const OpeningSizes& maten) {
    OpeningLayout l;
    l.lblKop = Sized(maten.lblKop);
    l.lblOnderschrift = Sized(maten.lblOnderschrift);
    for (int i = 0; i < kOpeningsKopjes; ++i)
        l.lblKopje[i] = Sized(maten.lblKopje[i]);
    for (int i = 0; i < kOpeningsItems; ++i) {
        l.lblItem[i] = Sized(maten.lblItem[i]);
        l.imgAandachtspunt[i] = Sized(maten.imgAandachtspunt);
    }
    l.chkNietWeergeven = Sized(maten.chkNietWeergeven);

    // Item 0's height alone sets the row step in both blocks, whatever the heights of the other
    // items.
    const double h0 = maten.lblItem[0].height;
    PlaceHeader(l);
    PlaceDocuments(l, h0);
    PlaceCodeLists(l, h0);
    PlaceRightColumn(l);
    l.width = Right(l.lblKop) + 250;
    l.height = l.Line2[1].y + 500;
    return l;
}
