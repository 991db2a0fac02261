#pragma once

#include <span>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QWidget;

// The procedures of the shared module that act on the search window's controls.
namespace MFormMainActies {

// Appends the lines of the level file to lstNiveau (after its entry 0), then makes entry 0
// the current entry and selects it.
void VulNiveauLijst(QListWidget& lstNiveau, const std::vector<std::string>& niveauRegels);
// Tells the user that the level combination is refused, leaves entry a as the only
// selected and the current entry, and restores the search window's default pointer.
void MeldFoutieveSelectie(QListWidget& lstNiveau, QWidget& zoekvenster, int a,
                          const std::string& sFoutieveSelectie);
// Empties the current-record panel fields from index a up to 5.
void WisHuidigeSelectie(std::span<QLineEdit* const> txtHuidigeSelectie, int a);

} // namespace MFormMainActies
