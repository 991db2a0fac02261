#include "search/frmZoeken.h"

#include "shell/MDIVEM.h"

namespace {
class EmptyRows final : public IListRows {
public:
    int32_t RowCount() const override { return 0; }
    const std::string& Text(int32_t, int) const override { return mEmpty; }
    bool IsSelected(int32_t) const override { return false; }
    std::string HeaderText(int) const override { return {}; }

private:
    std::string mEmpty;
};
} // namespace

frmZoeken::frmZoeken(MDIVEM& main, QWidget* parent)
    : QWidget(parent)
    , mMain(main) {
    setObjectName("frmZoeken");
}

frmZoeken::~frmZoeken() = default;

void frmZoeken::SizeControls(double&) {}
void frmZoeken::SorteerOpKolom(int32_t n) {
    mlColumnSorted = n;
}
void frmZoeken::SelectieWissen() {}

const IListRows& frmZoeken::ListRows() const {
    static const EmptyRows empty;
    return empty;
}
