#pragma once

#include <string>

class CFiles;
class MDIVEM;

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

// ---- documents ------------------------------------------------------------------------

// True when path names an existing file (not a folder); asks the file system each time.
bool BestandBestaat(const std::string& path);
// Tells the user that the document at path is not there.
void MeldBestandNietGevonden(const std::string& path);
// Hands the document to the desktop's registered application.
int OpenBestand(const std::string& path, const std::string& caption);
// Opens the document at path, or reports it missing.
void OpenOfMeldBestand(const std::string& path, const std::string& caption);

} // namespace MFormMainActies
