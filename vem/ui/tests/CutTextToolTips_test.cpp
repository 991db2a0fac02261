/*
 * Tests when an item's tool tip shows its whole text: if the view cuts the text, and not if it
 * fits. Most checks ask CutTextToolTip directly; two send a real tool tip event, to cover what
 * ShowToolTipsWhenCut sets up on the view. The windows are shown first, so that the items are laid
 * out at the sizes given.
 */
#include "ui/CutTextToolTips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString ToolTipAt(QAbstractItemView& view, const QModelIndex& index) {
    return CutTextToolTip(view, index);
}

// The mouse resting on the item's middle.
void RestOn(QAbstractItemView& view, const QModelIndex& index) {
    // The rectangle of a cut item can run on past the viewport; without the intersection its
    // middle could lie where no mouse can rest.
    const QPoint pos = view.visualRect(index).intersected(view.viewport()->rect()).center();
    QHelpEvent event(QEvent::ToolTip, pos, view.viewport()->mapToGlobal(pos));
    // sendEvent returns after the event is handled, so the tool tip can be checked straight away.
    QApplication::sendEvent(view.viewport(), &event);
}

const QString kLang = "4211  Leraar basisonderwijs met een bijzonder lange omschrijving van de richting";

TEST(CutTextToolTips, ACutTreeNodeOrListCellShowsItsWholeTextAnUncutOneNothing) {
    QTreeWidget boom;
    boom.setHeaderHidden(true);
    boom.resize(220, 200);
    auto* kort = new QTreeWidgetItem(&boom, {"05  Zorg"});
    auto* lang = new QTreeWidgetItem(kort, {kLang});
    // In a collapsed node the child would have no rectangle to be cut or rested on.
    kort->setExpanded(true);
    ShowToolTipsWhenCut(boom);
    boom.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boom));
    EXPECT_EQ(ToolTipAt(boom, boom.indexFromItem(kort)), "");
    EXPECT_EQ(ToolTipAt(boom, boom.indexFromItem(lang)), kLang);
    RestOn(boom, boom.indexFromItem(lang));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), kLang);

    // A cell of a table with columns: cut by its column, not by the window.
    QTreeWidget lijst;
    lijst.setColumnCount(2);
    lijst.setRootIsDecorated(false);
    // Wide enough for both columns, so that only the width of column 0, set below, cuts the text.
    lijst.resize(600, 200);
    auto* rij = new QTreeWidgetItem(&lijst, {kLang, "kort"});
    lijst.setColumnWidth(0, 120);
    ShowToolTipsWhenCut(lijst);
    lijst.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lijst));
    EXPECT_EQ(ToolTipAt(lijst, lijst.indexFromItem(rij, 0)), kLang);
    EXPECT_EQ(ToolTipAt(lijst, lijst.indexFromItem(rij, 1)), "");
    lijst.setColumnWidth(0, 580);
    EXPECT_EQ(ToolTipAt(lijst, lijst.indexFromItem(rij, 0)), "") << "widened, shown whole";

    // An item's own tooltip is left to the view.
    rij->setToolTip(1, "eigen");
    // Asks the tip left by the tree to go, so that its text does not linger into the next check.
    QToolTip::hideText();
    // "kort" fits its column, so the helper has nothing to show and the event must still reach the
    // view, which shows "eigen".
    RestOn(lijst, lijst.indexFromItem(rij, 1));
    EXPECT_EQ(QToolTip::text(), "eigen");
}

TEST(CutTextToolTips, ALevelEntryWiderThanTheListShowsItsWholeText) {
    QListWidget niveaus;
    niveaus.resize(150, 200);
    niveaus.addItems({"3 mbo", "42hbo-bachelor en wo-bachelor, de opleidingen van het hoger onderwijs"});
    ShowToolTipsWhenCut(niveaus);
    niveaus.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&niveaus));
    // The short entry fits in 150 pixels and gives an empty text.
    EXPECT_EQ(ToolTipAt(niveaus, niveaus.model()->index(0, 0)), "");
    EXPECT_EQ(ToolTipAt(niveaus, niveaus.model()->index(1, 0)), niveaus.item(1)->text());
}

} // namespace
