#include "search/HighlightDelegate.h"

#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// A cell without marked parts looks as the standard delegate draws it, pixel for pixel:
// short and cut-off texts, accents, an empty cell, a selected row and the current one, in
// an enabled and in a disabled list.
TEST(HighlightDelegateTest, DrawsCellsWithoutMarksAsTheStandardDelegate) {
    QStandardItemModel model;
    const char* const rijen[][2] = {
        {"310711", "Leraar wiskunde"},
        {"421211", "Hoger beroepsonderwijs, bachelor wiskunde en natuurkunde (voltijd)"},
        {"511111", "Bouwkunde \xC3\xA9\xC3\xA9n klasse"},
        {"", ""}};
    for (const auto& rij : rijen)
        model.appendRow(
            {new QStandardItem(QString::fromUtf8(rij[0])), new QStandardItem(QString::fromUtf8(rij[1]))});
    QTreeView view;
    view.setModel(&model);
    view.setRootIsDecorated(false);
    view.setUniformRowHeights(true);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.resize(260, 140);
    view.setColumnWidth(0, 60);
    view.setColumnWidth(1, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.selectionModel()->setCurrentIndex(model.index(2, 1), QItemSelectionModel::NoUpdate);

    HighlightDelegate markeer;
    QStyledItemDelegate standaard;
    for (bool aan : {true, false}) {
        view.setEnabled(aan);
        view.setItemDelegate(&standaard);
        const QImage verwacht = view.viewport()->grab().toImage();
        view.setItemDelegate(&markeer);
        EXPECT_EQ(view.viewport()->grab().toImage(), verwacht) << (aan ? "enabled" : "disabled");
    }
}

// A row's marks are those of what it shows, also after a sort moved other texts into the row
// that was worked out last.
TEST(HighlightDelegateTest, MarksFollowTheRowsWhenASortMovesThem) {
    QStandardItemModel model;
    for (const char* naam : {"wiskunde", "leraar wiskunde"})
        model.appendRow({new QStandardItem("310711"), new QStandardItem("100001"), new QStandardItem("01"),
                         new QStandardItem(naam), new QStandardItem("")});
    HighlightDelegate markeer;
    markeer.SetWords({"wiskunde"}, {});
    markeer.SetOn(true);
    auto naamDelen = [&](int row) {
        return markeer.RangesFor(model.index(row, 3))[3];
    };
    EXPECT_EQ(naamDelen(0), (std::vector<Range>{{0, 8}}));
    model.sort(3, Qt::AscendingOrder);
    EXPECT_EQ(naamDelen(0), (std::vector<Range>{{7, 8}}));
    EXPECT_EQ(naamDelen(1), (std::vector<Range>{{0, 8}}));
}

} // namespace
