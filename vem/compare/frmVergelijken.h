#pragma once

#include "rules/conversion/EditionComparison.h"

#include <QWidget>
#include <memory>

class ComparisonModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;

// The differences between this edition and another, in a window of their own: sortable by
// a column click, filtered by kind, saved as csv or tsv.
class frmVergelijken final : public QWidget {
    Q_OBJECT

public:
    frmVergelijken(std::shared_ptr<const Comparison::Result> uitkomst, const QString& dezeMap,
                   const QString& andereMap, QWidget* parent = nullptr);

    ComparisonModel& Model() const { return *mModel; }

    QLabel* lblEdities = nullptr;
    QComboBox* cboSoort = nullptr;
    QTreeView* lvVerschillen = nullptr;
    QPushButton* cmdOpslaan = nullptr;
    QPushButton* cmdSluiten = nullptr;
    QLabel* lblStatus = nullptr;

private:
    void cboSoort_Change();
    void cmdOpslaan_Click();

    ComparisonModel* mModel = nullptr;
};

// Extra "Vergelijken met een andere editie...": asks for the other edition's folder, loads
// both editions off the window's thread while the frame stays painted (the search window's
// own classification may be closed meanwhile, so it is not borrowed), and shows the
// differences in their own window. A folder that holds no loadable edition is told in a
// message; a cancelled dialog does nothing.
void CompareWithOtherEdition(QWidget& frame);
