/*
 * Drives OpleidingenModel through fills, sort commands, the no-result row and clearing, against a
 * classification loaded from a fixture. Before each test init builds a new model on that
 * classification and attaches the model checker, and cleanup takes both down again. The tests name
 * educations by their index in the classification and read the outcome back as text through Cell.
 */
#include "rules/search/tests/FixtureClassificatie.h"
#include "search/OpleidingenModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

// The list model under Qt's model checker: every reset, sort and clear must keep the
// model consistent for the views that show it.
class tst_OpleidingenModel : public QObject {
    Q_OBJECT

private slots:
    void init() {
        mFixture = std::make_unique<FixtureClassificatie>();
        mClassificatie = mFixture->Laad();
        QVERIFY(!mClassificatie.laadFout);
        mModel = std::make_unique<OpleidingenModel>();
        mModel->SetClassificatie(&mClassificatie);
        // Attached while the model is still empty, so it also follows the first fill; in Fatal
        // mode an inconsistency ends the run.
        mTester = std::make_unique<QAbstractItemModelTester>(
            mModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void cleanup() {
        // The tester watches the model, so it goes first.
        mTester.reset();
        mModel.reset();
    }

    void fillShowsTheSevenColumnsOfEachEducation() {
        mModel->ZetRijen({0, 2});
        QCOMPARE(mModel->rowCount(), 2);
        QCOMPARE(mModel->columnCount(), 7);
        QCOMPARE(Cell(0, OpleidingenModel::VEMCode), QString("310711"));
        QCOMPARE(Cell(1, OpleidingenModel::Opleidingsnummer), QString("100003"));
        QCOMPARE(Cell(1, OpleidingenModel::OpleidingVolgnummer), QString("10000301"));
        QCOMPARE(Cell(1, OpleidingenModel::RichtingEnNiveau), QString("111241"));
    }

    void sortingOnTheNumberColumnReversesOnTheSecondCommand() {
        mModel->ZetRijen({0, 1, 2, 3, 4, 5});
        // A local copy: the model changes only when ZetSortState hands it back.
        SortKeys::ListSortState state = mModel->SortState();
        state.SortOnColumn(2);
        mModel->ZetSortState(state);
        QCOMPARE(Cell(0, OpleidingenModel::Opleidingsnummer), QString("100001"));
        QCOMPARE(Cell(5, OpleidingenModel::Opleidingsnummer), QString("100006"));
        state.SortOnColumn(2);
        mModel->ZetSortState(state);
        QCOMPARE(Cell(0, OpleidingenModel::Opleidingsnummer), QString("100006"));
        // A later fill is shown in the order in force.
        mModel->ZetRijen({1, 4});
        // The order is still descending, so of indices 1 and 4 the higher number, 100005, comes
        // first.
        QCOMPARE(Cell(0, OpleidingenModel::Opleidingsnummer), QString("100005"));
    }

    void noResultRowAndClearing() {
        mModel->ZetRijen({0, 1});
        mModel->ZetGeenResultaat("Geen opleidingen gevonden");
        QCOMPARE(mModel->rowCount(), 1);
        QVERIFY(mModel->IsGeenResultaat());
        QCOMPARE(Cell(0, OpleidingenModel::VEMCode), QString("Geen opleidingen gevonden"));
        // The message row stands for no education, hence -1 instead of an index.
        QCOMPARE(mModel->Opleiding(0), -1);
        mModel->Wis();
        QCOMPARE(mModel->rowCount(), 0);
        QVERIFY(!mModel->IsGeenResultaat());
    }

private:
    QString Cell(int row, int column) const { return mModel->index(row, column).data().toString(); }

    std::unique_ptr<FixtureClassificatie> mFixture;
    Classificatie mClassificatie;
    std::unique_ptr<OpleidingenModel> mModel;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

QTEST_MAIN(tst_OpleidingenModel)
#include "tst_OpleidingenModel.moc"
