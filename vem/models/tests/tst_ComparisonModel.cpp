#include "models/ComparisonModel.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include <memory>

// The comparison window's table under Qt's model checker: a kind chosen and a sort on any
// column must keep the model consistent for the view that shows it.
class tst_ComparisonModel : public QObject {
    Q_OBJECT

private slots:
    void init() {
        auto result = std::make_shared<Comparison::Result>();
        result->verschillen = {
            {Comparison::Kind::Added, "100002", "01", {}, {"321111", "Bouwkunde", "Bouwkunde"}},
            {Comparison::Kind::Removed, "100001", "01", {"310711", "Havo natuur", "Havo"}, {}},
            {Comparison::Kind::Renamed,
             "100003",
             "01",
             {"411112", "Wegenbouw", "Wegenbouw"},
             {"411112", "Wegenbouw klasse", "Wegenbouw"}},
        };
        mModel = std::make_unique<ComparisonModel>(result);
        mTester = std::make_unique<QAbstractItemModelTester>(
            mModel.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    void cleanup() {
        mTester.reset();
        mModel.reset();
    }

    void aKindAndASortStayConsistent() {
        QCOMPARE(mModel->rowCount(), 3);
        mModel->SetKind(Comparison::Kind::Removed);
        QCOMPARE(mModel->rowCount(), 1);
        QCOMPARE(mModel->ShownDifferences().front()->opleidingsnummer, std::string("100001"));
        mModel->SetKind(std::nullopt);
        QCOMPARE(mModel->rowCount(), 3);
        for (int column = 0; column < mModel->columnCount(); ++column) {
            mModel->sort(column, Qt::AscendingOrder);
            mModel->sort(column, Qt::DescendingOrder);
        }
        QCOMPARE(mModel->rowCount(), 3);
        mModel->SetKind(Comparison::Kind::Recoded);
        QCOMPARE(mModel->rowCount(), 0);
    }

private:
    std::unique_ptr<ComparisonModel> mModel;
    std::unique_ptr<QAbstractItemModelTester> mTester;
};

QTEST_GUILESS_MAIN(tst_ComparisonModel)
#include "tst_ComparisonModel.moc"
