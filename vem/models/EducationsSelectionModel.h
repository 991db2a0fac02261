#pragma once

#include <QItemSelectionModel>
#include <cstdint>
#include <vector>

class EducationsModel;

// The selection of the search window's list. A selection model keeps its selection through
// a layout change by a persistent index for each selected row, which costs microseconds a
// row; when the list's rows are reordered, this one keeps a large selection with its
// educations at the cost of one pass over the rows. A selection of every row the base keeps
// at once, as long as that is the selection it was given last, so that is made sure of;
// many other selected rows are taken out of the selection before the reorder (marked by
// education) and selected again after it, in one call each.
class EducationsSelectionModel final : public QItemSelectionModel {
    Q_OBJECT

public:
    explicit EducationsSelectionModel(EducationsModel* model, QObject* parent = nullptr);

private:
    void TakeManySelected();
    void SelectAgain();

    const EducationsModel& mModel;
    std::vector<uint8_t> mGekozen; // by education, from TakeManySelected to SelectAgain
};
