#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CFiles;
class MDIVEM;
class QLineEdit;
class QListWidget;
class QWidget;

// Plain procedures that several windows share.
namespace MFormMainActies {

// ---- start-up -------------------------------------------------------------------------

// True when a file (not a folder) exists at the program folder followed directly by
// relativePath (settings folder values carry their own separators).
bool BestandAanwezig(const std::string& relativePath);

// Greys out the opening-screen items and menu commands of the documents that the
// required-file list marks absent.
void BlokkeerOntbrekendeDocumenten(const CFiles& files, MDIVEM& main);

// The opening-screen item that opens required file `entry` (1-based), or -1 when no item
// does (data files, the abbreviations and help documents).
int OpeningsschermItem(int entry);

// ---- search window --------------------------------------------------------------------

// Appends the lines of the level file to lstNiveau (after its entry 0), then makes entry 0
// the current entry and selects it.
void VulNiveauLijst(QListWidget& lstNiveau, const std::vector<std::string>& niveauRegels);
// True when sTekst contains a stretch matching the pattern sWoord ("?" any character, "*"
// any run, "#" a digit, "[..]" and "[!..]" character lists with ranges). Characters
// compare exactly: the search window lowers both sides before it asks.
bool BevatTekst(std::string_view sTekst, std::string_view sWoord);
// True when the text, trimmed of spaces, is not empty.
bool NietLeeg(std::string_view sTekst);
// Tells the user that the level combination is refused, leaves entry a as the only
// selected and the current entry, and restores the search window's default pointer.
void MeldFoutieveSelectie(QListWidget& lstNiveau, QWidget& zoekvenster, int a,
                          const std::string& sFoutieveSelectie);
// Empties the current-record panel fields from index a up to 5.
void WisHuidigeSelectie(std::span<QLineEdit* const> txtHuidigeSelectie, int a);

// ---- documents ------------------------------------------------------------------------

// True when path names an existing file (not a folder); asks the file system each time.
bool BestandBestaat(const std::string& path);
// Tells the user that the document at path is not there.
void MeldBestandNietGevonden(const std::string& path);
// Hands the document to the desktop's registered application without waiting for it. A
// path that is not a regular file without execute bits, and a document the desktop
// refuses, are reported as a file that cannot be opened.
int OpenBestand(const std::string& path, const std::string& caption);
// Opens the document at path, or reports it missing.
void OpenOfMeldBestand(const std::string& path, const std::string& caption);

} // namespace MFormMainActies
