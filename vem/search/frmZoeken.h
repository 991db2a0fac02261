#pragma once

#include "common/ListRows.h"

#include <QWidget>
#include <cstdint>

class MDIVEM;

// The search window: the one MDI child of the main window.
class frmZoeken : public QWidget {
    Q_OBJECT

public:
    explicit frmZoeken(MDIVEM& main, QWidget* parent = nullptr);
    ~frmZoeken() override;

    // 1-based column the list was last sorted on; 0 before the first sort command.
    int32_t mlColumnSorted = 0;

    // Lays out the lower band with the divider at x (clamped in place).
    void SizeControls(double& x);
    // Sorts the list on column n (1-based); repeated on the same column it reverses.
    void SorteerOpKolom(int32_t n);
    // Clears the level selection, the filter, the panel, the tree and the list.
    void SelectieWissen();
    // The list as shown, for the export commands.
    const IListRows& ListRows() const;

private:
    MDIVEM& mMain;
};
