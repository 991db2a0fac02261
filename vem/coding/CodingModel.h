#pragma once

#include "rules/coding/CodingTable.h"

#include <QAbstractTableModel>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

struct Classification;

// The table of the coding window: one row per answer line (line, answer, the chosen
// education's code, number and name, score, status), or, filtered, only the lines still to
// check. A line keeps its row while the filter is on until the filter is applied again, so
// that a decision does not move the rows under the user.
class CodingModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Regel, Antwoord, VEMCode, Opleidingsnummer, Naam, Score, Status, ColumnCount };

    explicit CodingModel(const Classification& c, QObject* parent = nullptr);

    void SetLines(std::vector<Coding::CodedLine> regels);
    void AppendLines(std::vector<Coding::CodedLine> regels);
    const std::vector<Coding::CodedLine>& Lines() const { return mRegels; }
    const Coding::CodedLine& Line(size_t plek) const { return mRegels[plek]; }
    // Changes line `plek` and shows the change.
    void Change(size_t plek, const std::function<void(Coding::CodedLine&)>& wijzig);
    // Many lines changed at once (coded by the workers, a new threshold).
    void Changed();
    std::vector<Coding::CodedLine>& LinesToChange() { return mRegels; }

    void SetOnlyToCheck(bool alleen, std::optional<size_t> houd = std::nullopt);
    bool OnlyToCheck() const { return mAlleenTeControleren; }
    // Applies the filter again; line `houd` keeps its row whatever its status.
    void Refilter(std::optional<size_t> houd = std::nullopt);

    // The line shown at a row, and the row of a line (-1 when it is filtered out).
    std::optional<size_t> LineAt(int row) const;
    int RowOf(size_t plek) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Text(const Coding::CodedLine& regel, int column) const;
    void MakeShown(std::optional<size_t> houd);

    const Classification& mC;
    std::vector<Coding::CodedLine> mRegels;
    bool mAlleenTeControleren = false;
    std::vector<size_t> mGetoond; // the lines shown while filtered, in order
};
