#include "search/RememberedSearch.h"

#include "io/common/UserStore.h"
#include "models/EducationsModel.h"
#include "rules/window/WindowState.h"
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace {

// The width of the widest screen, in pixels.
int WidestScreen() {
    int width = 0;
    for (const QScreen* screen : QGuiApplication::screens())
        width = std::max(width, screen->geometry().width());
    return width;
}

} // namespace

void StoreSearchWindowOf(const frmZoekenControls& c, double dividerLeft) {
    std::vector<double> widths;
    for (int column = EducationsModel::VEMCode; column <= EducationsModel::Hoofdnaam; ++column)
        widths.push_back(PixelsToTwipsX(c.lvListView->columnWidth(column)));
    std::vector<int> levels;
    for (int i = 0; i < c.lstNiveau->count(); ++i)
        if (c.lstNiveau->item(i)->isSelected())
            levels.push_back(i);
    StoreSearchWindow(dividerLeft, widths, levels, c.txtFilter->text());
}

bool RestoreSearchWindowInto(frmZoekenControls& c, SearchBands& bands, double windowWidth) {
    const WindowState stored = ReadWindowState();
    if (auto x = UsableDivider(stored.scheiding, windowWidth))
        bands.SizeControls(*x);
    const std::vector<double> widths =
        UsableColumnWidths(stored.kolombreedtes, PixelsToTwipsX(WidestScreen()));
    for (size_t k = 0; k < widths.size(); ++k)
        c.lvListView->setColumnWidth(static_cast<int>(k), TwipsToPixelsX(widths[k]));
    const bool fits = !stored.niveaus.empty() && std::all_of(stored.niveaus.begin(), stored.niveaus.end(),
                                                             [&](int i) { return i < c.lstNiveau->count(); });
    if (!fits)
        return false;
    c.txtFilter->setText(stored.filter);
    c.lstNiveau->clearSelection();
    for (int i : stored.niveaus)
        c.lstNiveau->item(i)->setSelected(true);
    c.lstNiveau->setCurrentRow(stored.niveaus.front(), QItemSelectionModel::NoUpdate);
    return true;
}
