#pragma once

#include "rules/coding/AnswerGroups.h"
#include "rules/coding/CodingTable.h"

#include <QAbstractTableModel>
#include <cstddef>
#include <optional>
#include <vector>

struct Classification;

// The table of the coding window: one row per answer line (line, answer, the chosen
// education's code, number and name, score, status), or one per group of identical answers
// (how many lines, the answer, what its first line holds), the largest first; filtered, only
// the rows still to check; sorted by any column. A row keeps its place while the filter is
// on until the filter is applied again, so that a decision does not move the rows under the
// user.
class CodingModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Regel, Antwoord, VEMCode, Opleidingsnummer, Naam, Score, Status, ColumnCount };

    explicit CodingModel(const Classification& c, QObject* parent = nullptr);

    void SetLines(std::vector<Coding::CodedLine> regels);
    void AppendLines(std::vector<Coding::CodedLine> regels);
    const std::vector<Coding::CodedLine>& Lines() const { return mRegels; }
    const Coding::CodedLine& Line(size_t plek) const { return mRegels[plek]; }
    const Coding::AnswerGroups& Groups() const { return mGroepen; }
    // Lines changed (coded by the workers, decided, a new threshold): shown anew.
    void Changed();
    std::vector<Coding::CodedLine>& LinesToChange() { return mRegels; }

    // One row per group of identical answers, or per line.
    void SetGrouped(bool gegroepeerd, std::optional<size_t> houd = std::nullopt);
    bool Grouped() const { return mGegroepeerd; }
    void SetOnlyToCheck(bool alleen, std::optional<size_t> houd = std::nullopt);
    bool OnlyToCheck() const { return mAlleenTeControleren; }
    // Applies the filter and the order again; line `houd` keeps a row whatever its status.
    void Refilter(std::optional<size_t> houd = std::nullopt);

    // The line shown at a row (a group's first line), and the row of a line (its group's row;
    // -1 when it is filtered out).
    std::optional<size_t> LineAt(int row) const;
    int RowOf(size_t plek) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QString Text(size_t item, int column) const;
    size_t LineOfItem(size_t item) const;
    size_t ItemOfLine(size_t plek) const;
    size_t ItemCount() const;
    void MakeShown(std::optional<size_t> houd);
    void SortShown();

    const Classification& mC;
    std::vector<Coding::CodedLine> mRegels;
    Coding::AnswerGroups mGroepen;
    bool mGegroepeerd = false;
    bool mAlleenTeControleren = false;
    int mSortKolom = -1; // none: lines in their order, groups the largest first
    Qt::SortOrder mSortOrde = Qt::AscendingOrder;
    std::vector<size_t> mGetoond; // the items (lines, or groups) shown, in the rows' order
    std::vector<int> mRijVan;     // per item its row, -1 when not shown
};
