#pragma once

#include <string>

// The document procedures of the shared module.
namespace MFormMainActies {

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
