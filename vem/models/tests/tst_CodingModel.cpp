#include "models/CodingModel.h"
#include "rules/classification/tests/FixtureClassification.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

// The coding window's table under Qt's model checker: every change of lines, grouping,
// filter and sort must keep the model consistent for the view that shows it. Lines 1 and 3
// hold the same answer; line 2 is still to check.
class tst_CodingModel : public QObject {
    Q_OBJECT

private slots:
    void init() {
        mFixture = std::make_unique<FixtureClassification>();
        mClassificatie = mFixture->Load();
        QVERIFY(!mClassificatie.loadError);
        mModel = std::make_unique<CodingModel>(mClassificatie);
        mTester = std::make_unique<QAbstractItemModelTester>(
            mModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void cleanup() {
        mTester.reset();
        mModel.reset();
    }

    void linesGroupsFilterAndSortStayConsistent() {
        mModel->SetLines(Lines());
        QCOMPARE(mModel->rowCount(), 3);
        QCOMPARE(mModel->columnCount(), int(CodingModel::ColumnCount));
        QCOMPARE(mModel->index(1, CodingModel::Antwoord).data().toString(), QString("machinist"));
        mModel->SetGrouped(true);
        QCOMPARE(mModel->rowCount(), 2);
        mModel->SetGrouped(false);
        mModel->SetOnlyToCheck(true);
        QCOMPARE(mModel->rowCount(), 1);
        QCOMPARE(*mModel->LineAt(0), size_t{1});
        mModel->SetOnlyToCheck(false);
        mModel->sort(CodingModel::Antwoord, Qt::DescendingOrder);
        QCOMPARE(mModel->index(0, CodingModel::Antwoord).data().toString(), QString("machinist"));
        mModel->AppendLines({Line(4, "bouw", Coding::LineStatus::Open, -1, 0)});
        QCOMPARE(mModel->rowCount(), 4);
        mModel->LinesToChange()[1].status = Coding::LineStatus::Automatisch;
        mModel->Changed();
        mModel->Refilter();
        mModel->SetLines({});
        QCOMPARE(mModel->rowCount(), 0);
    }

private:
    static Coding::CodedLine Line(int32_t regel, std::string antwoord, Coding::LineStatus status,
                                  int32_t opleiding, int32_t score) {
        Coding::CodedLine line;
        line.regel = regel;
        line.antwoord = std::move(antwoord);
        line.status = status;
        line.opleiding = opleiding;
        line.score = score;
        return line;
    }
    static std::vector<Coding::CodedLine> Lines() {
        return {Line(1, "bouwkunde", Coding::LineStatus::Automatisch, 1, 100),
                Line(2, "machinist", Coding::LineStatus::Controleren, 5, 60),
                Line(3, "bouwkunde", Coding::LineStatus::Automatisch, 1, 100)};
    }

    std::unique_ptr<FixtureClassification> mFixture;
    Classification mClassificatie;
    std::unique_ptr<CodingModel> mModel;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

QTEST_GUILESS_MAIN(tst_CodingModel)
#include "tst_CodingModel.moc"
