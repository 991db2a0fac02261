/*
 * Fills, sorts and clears the education list model over a small fixture classification and checks
 * the cell texts it returns. Before each test, init loads the classification, hands the model a
 * pointer to it and attaches Qt's model checker. The checker follows the model's signals
 * throughout the test, and cleanup removes it before the model.
 */
#include "rules/search/tests/FixtureClassification.h"
#include "search/EducationsModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

// The list model under Qt's model checker: every reset, sort and clear must keep the
// model consistent for the views that show it.
class tst_EducationsModel : public QObject {
    Q_OBJECT

private slots:
    void init() {
        mFixture = std::make_unique<FixtureClassification>();
        mClassificatie = mFixture->Load();
        // When this check fails, Qt Test skips the test function that init was called for.
        QVERIFY(!mClassificatie.laadFout);
        mModel = std::make_unique<EducationsModel>();
        mModel->SetClassification(&mClassificatie);
        // In fatal mode an inconsistency ends the whole run at once instead of being counted as
        // one failure.
        mTester = std::make_unique<QAbstractItemModelTester>(
            mModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void cleanup() {
        mTester.reset();
        mModel.reset();
    }

    void fillShowsTheSevenColumnsOfEachEducation() {
        // The numbers are indexes into the classification, so row 1 shows education 2, whose
        // number is 100003.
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
        // This is a copy, so a sort command takes effect only once SetSortState hands it back.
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
        // Educations 1 and 4 have the numbers 100002 and 100005, and descending order puts the
        // latter first.
        QCOMPARE(Cell(0, EducationsModel::Opleidingsnummer), QString("100005"));
    }

    void noResultRowAndClearing() {
        mModel->SetRows({0, 1});
        mModel->SetNoResult("Geen opleidingen gevonden");
        QCOMPARE(mModel->rowCount(), 1);
        QVERIFY(mModel->IsNoResult());
        QCOMPARE(Cell(0, EducationsModel::VEMCode), QString("Geen opleidingen gevonden"));
        // The message row has no education behind it, which callers recognise by -1.
        QCOMPARE(mModel->Education(0), -1);
        mModel->Clear();
        QCOMPARE(mModel->rowCount(), 0);
        // Clear drops the no-result state together with the row.
        QVERIFY(!mModel->IsNoResult());
    }

private:
    QString Cell(int row, int column) const { return mModel->index(row, column).data().toString(); }

    std::unique_ptr<FixtureClassification> mFixture;
    Classification mClassificatie;
    std::unique_ptr<EducationsModel> mModel;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

// The generated code is included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_MAIN(tst_EducationsModel)
#include "tst_EducationsModel.moc"
