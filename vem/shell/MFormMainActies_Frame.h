#pragma once

class CFiles;
class MDIVEM;

// The procedure of the shared module that acts on the frame and its opening screen.
namespace MFormMainActies {

// Greys out the opening-screen items and menu commands of the documents that the
// required-file list marks absent.
void BlokkeerOntbrekendeDocumenten(const CFiles& files, MDIVEM& main);

} // namespace MFormMainActies
