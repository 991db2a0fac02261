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

// ---- search window --------------------------------------------------------------------

// ---- documents ------------------------------------------------------------------------

// Greys out the opening-screen items and menu commands of the documents that the
// required-file list marks absent.
void BlokkeerOntbrekendeDocumenten(const CFiles& files, MDIVEM& main);

} // namespace MFormMainActies
