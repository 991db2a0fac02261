#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

// The window and the last search as the user left them, remembered per user (beside
// Opstartscherm) while the option "Venster en zoekopdracht onthouden" is on. Lengths of the
// search window are in twips; the frame's geometry is in pixels, as the screens give theirs.
struct WindowState {
    std::optional<QRect> geometrie; // the frame's normal geometry
    bool gemaximaliseerd = true;
    std::optional<double> scheiding;   // the divider's left edge
    std::vector<double> kolombreedtes; // the list's columns 1 to 5
    std::vector<int> niveaus;          // the selected level entries
    QString filter;
};

// Stored texts as values; a text that is not what it should be gives nothing.
std::optional<QRect> ReadGeometry(std::string_view tekst);              // "x,y,breedte,hoogte"
std::optional<std::vector<double>> ReadNumbers(std::string_view tekst); // "a,b,c", each >= 0
std::optional<std::vector<int>> ReadLevels(std::string_view tekst);     // "0,3,5", each >= 0

// True when the window fits one of the screens: no larger than it, and enough of it on it
// to be seen and moved (its top band, where the title bar is, at least 100 pixels wide and
// 20 high on that screen).
bool FitsOnAScreen(const QRect& venster, const std::vector<QRect>& schermen);

// The stored divider when it lies within the window as it now is; the layout's own limits
// then place it.
std::optional<double> UsableDivider(std::optional<double> opgeslagen, double vensterBreedte);

// The stored column widths when each is one a screen can show, no wider than the widest
// screen (all in the same unit); otherwise none, and the layout's widths stay.
std::vector<double> UsableColumnWidths(const std::vector<double>& opgeslagen, double schermBreedte);
