#include "models/EducationsModel.h"
#include "models/EducationsSelectionModel.h"
#include "models/ShownListRows.h"
#include "rules/classification/tests/FixtureClassification.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QTest>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>

// The list model under Qt's model checker: every reset, sort and clear must keep the
// model consistent for the views that show it. Educations of the fixture by index:
//   0 310711 100001 01 Havo natuur      3 421211 100004 02 Constructie 7a9
//   1 321111 100002 01 Bouwkunde        4 511111 100005 01 Bouw [kunst]
//   2 411112 100003 01 Wegenbouw E-kl.  5 311211 100006 01 Machinist
class tst_EducationsModel : public QObject {
    Q_OBJECT

private slots:
    void init() {
        mFixture = std::make_unique<FixtureClassification>();
        mClassificatie = mFixture->Load();
        QVERIFY(!mClassificatie.loadError);
        mModel = std::make_unique<EducationsModel>();
        mModel->SetClassification(&mClassificatie);
        mTester = std::make_unique<QAbstractItemModelTester>(
            mModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void cleanup() {
        mTester.reset();
        mModel.reset();
    }

    void fillShowsTheSevenColumnsOfEachEducation() {
        mModel->SetRows({0, 2});
        QCOMPARE(mModel->rowCount(), 2);
        QCOMPARE(mModel->columnCount(), 7);
        QCOMPARE(Cell(0, EducationsModel::VEMCode), QString("310711"));
        QCOMPARE(Cell(1, EducationsModel::Opleidingsnummer), QString("100003"));
        QCOMPARE(Cell(1, EducationsModel::EducationSequence), QString("10000301"));
        QCOMPARE(Cell(1, EducationsModel::RichtingEnNiveau), QString("111241"));
    }

    void sortingOnTheNumberColumnReversesOnTheSecondCommand() {
        mModel->SetRows({0, 1, 2, 3, 4, 5});
        SortKeys::ListSortState state = mModel->SortState();
        state.SortOnColumn(2);
        mModel->SetSortState(state);
        QCOMPARE(Cell(0, EducationsModel::Opleidingsnummer), QString("100001"));
        QCOMPARE(Cell(5, EducationsModel::Opleidingsnummer), QString("100006"));
        state.SortOnColumn(2);
        mModel->SetSortState(state);
        QCOMPARE(Cell(0, EducationsModel::Opleidingsnummer), QString("100006"));
        // A later fill is shown in the order in force.
        mModel->SetRows({1, 4});
        QCOMPARE(Cell(0, EducationsModel::Opleidingsnummer), QString("100005"));
    }

    void noResultRowAndClearing() {
        mModel->SetRows({0, 1});
        mModel->SetNoResult("Geen opleidingen gevonden");
        QCOMPARE(mModel->rowCount(), 1);
        QVERIFY(mModel->IsNoResult());
        QCOMPARE(Cell(0, EducationsModel::VEMCode), QString("Geen opleidingen gevonden"));
        QCOMPARE(mModel->Education(0), -1);
        mModel->Clear();
        QCOMPARE(mModel->rowCount(), 0);
        QVERIFY(!mModel->IsNoResult());
    }

    // What a reader of many rows gets at once is what it gets column by column: for listed
    // educations (after a sort), for the no-result row, beyond the seventh column.
    void columnsAtOnceAreTheColumnsTexts() {
        const auto expectColumnsAsTexts = [&] {
            for (int32_t row = 1; row <= mModel->RowCount(); ++row) {
                std::array<std::string_view, 9> columns;
                columns.fill("stale");
                mModel->Columns(row, columns);
                for (int column = 1; column <= 9; ++column)
                    QCOMPARE(columns[static_cast<size_t>(column - 1)], mModel->Text(row, column));
            }
        };
        mModel->SetRows({4, 0, 2});
        SortKeys::ListSortState state = mModel->SortState();
        state.SortOnColumn(4);
        mModel->SetSortState(state);
        expectColumnsAsTexts();
        QCOMPARE(mModel->Text(1, 8), std::string_view());
        mModel->SetNoResult("Geen opleidingen gevonden");
        expectColumnsAsTexts();
    }

    void indexOfFindsTheRowOfAListedEducationOnly() {
        mModel->SetRows({4, 1, 3});
        for (int row = 0; row < 3; ++row) {
            const QModelIndex index = mModel->IndexOf(mModel->Education(row), EducationsModel::Naam);
            QCOMPARE(index.row(), row);
            QCOMPARE(index.column(), int(EducationsModel::Naam));
        }
        for (int32_t unlisted : {-1, 0, 2, 5, 99})
            QVERIFY(!mModel->IndexOf(unlisted).isValid());
        mModel->SetNoResult("Geen opleidingen gevonden");
        QVERIFY(!mModel->IndexOf(4).isValid());
    }

    // The rows listed (educations, in the order given), the educations selected and the
    // current one (-1: none), the sort commands on columns 1 to 7, and the educations in
    // row order after them.
    void aSortKeepsTheSelectedEducationsAndTheCurrentOne_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("commands");
        QTest::addColumn<QList<int>>("order");
        const QList<int> all{0, 1, 2, 3, 4, 5};
        QTest::newRow("nothing selected, number descending")
            << all << QList<int>{} << -1 << QList<int>{2, 2} << QList<int>{5, 4, 3, 2, 1, 0};
        QTest::newRow("the current row alone, by name")
            << all << QList<int>{3} << 3 << QList<int>{4} << QList<int>{4, 1, 3, 0, 5, 2};
        QTest::newRow("every row, by code")
            << all << all << 5 << QList<int>{1} << QList<int>{0, 5, 1, 2, 3, 4};
        QTest::newRow("every other row, by field and level")
            << all << QList<int>{0, 2, 4} << 2 << QList<int>{7} << QList<int>{0, 1, 4, 2, 5, 3};
        QTest::newRow("current not selected, equal numbers keep their order")
            << all << QList<int>{1, 2} << 4 << QList<int>{3} << QList<int>{0, 1, 2, 4, 5, 3};
        QTest::newRow("some educations listed, back and forth")
            << QList<int>{5, 3, 1} << QList<int>{5} << 1 << QList<int>{2, 2, 4} << QList<int>{1, 3, 5};
    }

    void aSortKeepsTheSelectedEducationsAndTheCurrentOne() {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(QList<int>, commands);
        QFETCH(QList<int>, order);
        EducationsSelectionModel selection(mModel.get());
        mModel->SetRows(std::vector<int32_t>(rows.begin(), rows.end()));
        for (int education : selected)
            selection.select(mModel->IndexOf(education),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection.setCurrentIndex(mModel->IndexOf(current), QItemSelectionModel::NoUpdate);

        SortKeys::ListSortState state = mModel->SortState();
        for (int column : commands) {
            state.SortOnColumn(column);
            mModel->SetSortState(state);
        }

        QList<int> shown, kept;
        for (int row = 0; row < mModel->rowCount(); ++row) {
            shown << mModel->Education(row);
            QCOMPARE(mModel->IndexOf(mModel->Education(row)).row(), row);
            if (selection.isRowSelected(row))
                kept << mModel->Education(row);
        }
        QCOMPARE(shown, order);
        std::sort(kept.begin(), kept.end());
        std::sort(selected.begin(), selected.end());
        QCOMPARE(kept, selected);
        QCOMPARE(mModel->Education(selection.currentIndex().row()), current);
        QCOMPARE(int(ShownListRows(*mModel, selection).SelectedRows().size()), int(selected.size()));
    }

    // More selected rows than the selection model keeps one by one (they are taken out and
    // selected again, or kept at once when they are every row): 1600 educations whose names
    // run against their numbers.
    void aSortKeepsManySelectedRows_data() {
        QTest::addColumn<int>("skipped"); // every so many educations is not selected; 0: none is
        QTest::addColumn<bool>("oneRange");
        QTest::addColumn<int>("again"); // an education selected once more after that; -1: none
        QTest::newRow("two of every three") << 3 << false << -1;
        QTest::newRow("every row, row by row") << 0 << false << -1;
        QTest::newRow("every row in one range") << 0 << true << -1;
        QTest::newRow("every row, then one of them again") << 0 << true << 5;
    }

    void aSortKeepsManySelectedRows() {
        QFETCH(int, skipped);
        QFETCH(bool, oneRange);
        QFETCH(int, again);
        constexpr int kEducations = 1600;
        std::string lines = "VEMcod OplCod vn Opleidingsbenaming\r\n";
        for (int i = 0; i < kEducations; ++i)
            lines += EducationLine("310711", std::to_string(100000 + i), "01",
                                   "Naam " + std::to_string(20000 - i), "Hoofd");
        mFixture->folder.Write("opleidingen.txt", lines);
        mClassificatie = mFixture->Load();
        QCOMPARE(mClassificatie.Count(), kEducations);
        EducationsSelectionModel selection(mModel.get());
        std::vector<int32_t> all(kEducations);
        std::iota(all.begin(), all.end(), 0);
        mModel->SetRows(all);
        const int last = EducationsModel::ColumnCount - 1;
        QItemSelection chosen;
        if (oneRange)
            chosen.select(mModel->index(0, 0), mModel->index(kEducations - 1, last));
        else
            for (int32_t education : all)
                if (skipped == 0 || education % skipped != 0)
                    chosen.select(mModel->IndexOf(education), mModel->IndexOf(education, last));
        selection.select(chosen, QItemSelectionModel::Select);
        if (again >= 0)
            selection.select(mModel->IndexOf(again), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection.setCurrentIndex(mModel->IndexOf(7), QItemSelectionModel::NoUpdate);

        SortKeys::ListSortState state = mModel->SortState();
        state.SortOnColumn(4);
        mModel->SetSortState(state);

        QCOMPARE(mModel->Education(0), kEducations - 1);
        for (int row = 0; row < kEducations; ++row) {
            const int32_t education = mModel->Education(row);
            QCOMPARE(selection.isRowSelected(row), skipped == 0 || education % skipped != 0);
        }
        QCOMPARE(mModel->Education(selection.currentIndex().row()), 7);
    }

    // The ranges selected (top, bottom, first and last column, 0-based) over the six
    // educations listed, and the rows (1-based) the commands read as selected: a row is
    // selected when all its columns are, in one range or several.
    void theShownRowsAreTheModelsRowsWithTheSelectedFlags_data() {
        QTest::addColumn<QList<QList<int>>>("ranges");
        QTest::addColumn<QList<int>>("selected");
        const int last = EducationsModel::ColumnCount - 1;
        QTest::newRow("nothing") << QList<QList<int>>{} << QList<int>{};
        QTest::newRow("whole rows in two ranges")
            << QList<QList<int>>{{0, 1, 0, last}, {4, 4, 0, last}} << QList<int>{1, 2, 5};
        QTest::newRow("one cell is no selected row") << QList<QList<int>>{{2, 2, 3, 3}} << QList<int>{};
        QTest::newRow("a row's columns in two ranges")
            << QList<QList<int>>{{3, 3, 0, 2}, {3, 3, 3, last}, {5, 5, 1, last}} << QList<int>{4};
        QTest::newRow("every row at once")
            << QList<QList<int>>{{0, 5, 0, last}} << QList<int>{1, 2, 3, 4, 5, 6};
    }

    void theShownRowsAreTheModelsRowsWithTheSelectedFlags() {
        QFETCH(QList<QList<int>>, ranges);
        QFETCH(QList<int>, selected);
        mModel->SetHeaders(
            {"VEM-code", "Opl.nr", "Vnr", "Opleidingsnaam", "Hoofdnaam", "OplVnr", "RichtingNiveau"});
        mModel->SetRows({5, 3, 1, 0, 2, 4});
        EducationsSelectionModel selection(mModel.get());
        QItemSelection chosen;
        for (const QList<int>& r : ranges)
            chosen.append(QItemSelectionRange(mModel->index(r[0], r[2]), mModel->index(r[1], r[3])));
        selection.select(chosen, QItemSelectionModel::Select);

        const ShownListRows rows(*mModel, selection);
        QCOMPARE(rows.RowCount(), 6);
        QVERIFY(!rows.IsNoResult());
        for (int32_t row = 1; row <= 6; ++row) {
            QCOMPARE(rows.IsSelected(row), selected.contains(row));
            for (int column = 1; column <= EducationsModel::ColumnCount; ++column)
                QCOMPARE(rows.Text(row, column), mModel->Text(row, column));
        }
        QCOMPARE(rows.Text(1, 2), std::string_view("100006"));
        QCOMPARE(rows.HeaderText(4), std::string("Opleidingsnaam"));
        const std::vector<int32_t> read = rows.SelectedRows();
        QCOMPARE(QList<int>(read.begin(), read.end()), selected);
    }

    // The no-result row is shown as before and read as before, and the commands can tell
    // it from an education.
    void theShownRowsTellTheNoResultRowFromAnEducation() {
        EducationsSelectionModel selection(mModel.get());
        const ShownListRows rows(*mModel, selection);
        mModel->SetNoResult("Geen opleidingen gevonden");
        selection.select(mModel->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(rows.IsNoResult());
        QCOMPARE(rows.RowCount(), 1);
        QCOMPARE(rows.Text(1, 1), std::string_view("Geen opleidingen gevonden"));
        QCOMPARE(Cell(0, EducationsModel::VEMCode), QString("Geen opleidingen gevonden"));
        QCOMPARE(rows.SelectedRows(), std::vector<int32_t>{1});
        mModel->SetRows({0});
        QVERIFY(!rows.IsNoResult());
        mModel->Clear();
        QVERIFY(!rows.IsNoResult());
        QCOMPARE(rows.RowCount(), 0);
    }

    // The sort keys are made on the worker pool from the model and its classification: the
    // model waits for them when it goes, so that the classification may go right after it
    // (the sanitizer build sees any read of either once gone).
    void theModelWaitsForItsSortKeysBeforeItGoes() {
        for (int column : {0, 2, 6}) {
            mTester.reset();
            mModel->SetRows({0, 1, 2, 3, 4, 5});
            mModel->MakeRanksAhead();
            SortKeys::ListSortState state = mModel->SortState();
            state.SortOnColumn(column);
            EducationsModel::Ordering ordering = mModel->Order(state);
            mModel.reset();
            mClassificatie = {};
            mFixture.reset();
            if (ordering.rows.valid())
                QCOMPARE(ordering.rows.get().size(), size_t{6});
            init();
        }
    }

    // A fill that comes between the ordering and its taking: the state is taken and the new
    // rows are shown in its order.
    void anOrderingOvertakenByAFillOrdersTheNewRows() {
        mModel->SetRows({0, 1, 2, 3, 4, 5});
        SortKeys::ListSortState state = mModel->SortState();
        state.SortOnColumn(4);
        EducationsModel::Ordering ordering = mModel->Order(state);
        mModel->SetRows({2, 5, 1});
        mModel->SetSortState(std::move(ordering));
        QVERIFY(mModel->SortState() == state);
        QCOMPARE(QList<int>({mModel->Education(0), mModel->Education(1), mModel->Education(2)}),
                 QList<int>({1, 5, 2}));
    }

private:
    QString Cell(int row, int column) const { return mModel->index(row, column).data().toString(); }

    std::unique_ptr<FixtureClassification> mFixture;
    Classification mClassificatie;
    std::unique_ptr<EducationsModel> mModel;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

QTEST_MAIN(tst_EducationsModel)
#include "tst_EducationsModel.moc"
