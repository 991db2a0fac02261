#include "search/MFormMainActies_Zoeken.h"

#include "rules/errors/MErrorHandler.h"
#include "rules/platform/Platform.h"
#include "rules/text/Text.h"

#include <QLineEdit>
#include <QListWidget>

namespace MFormMainActies {

void VulNiveauLijst(QListWidget& lstNiveau, const std::vector<std::string>& niveauRegels) {
    for (const std::string& regel : niveauRegels)
        lstNiveau.addItem(ToQtViewLine(regel));
    // A list without entries has no row 0 to select.
    if (lstNiveau.count() > 0) {
        lstNiveau.setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
}

void MeldFoutieveSelectie(QListWidget& lstNiveau, QWidget& zoekvenster, int a,
                          const std::string& sFoutieveSelectie) {
    WithQuietTrap("only the pointer is restored", [&] {
        ShowMessage(sFoutieveSelectie, MsgButtons::Ok, MsgIcon::Information);
        lstNiveau.clearSelection();
        lstNiveau.setCurrentRow(a, QItemSelectionModel::ClearAndSelect);
    });
    // Stands outside the trap, so that it does not depend on the steps within it.
    zoekvenster.unsetCursor();
}

void WisHuidigeSelectie(std::span<QLineEdit* const> txtHuidigeSelectie, int a) {
    // A negative a counts as 0, and an a past the end clears nothing; of six fields, a = 4 empties
    // the last two.
    for (size_t i = static_cast<size_t>(std::max(a, 0)); i < txtHuidigeSelectie.size(); ++i)
        txtHuidigeSelectie[i]->clear();
}

} // namespace MFormMainActies
