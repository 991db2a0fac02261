#pragma once

#include "rules/platform/Platform.h"

#include <QString>
#include <string>

// The document procedures of the shared module.
namespace MFormMainActies {

// True when path names an existing regular file (not a folder, a FIFO or a device); asks
// the file system each time.
bool BestandBestaat(const QString& path);
// Tells the user that the document at path is not there.
void MeldBestandNietGevonden(const QString& path);
// Hands the document to the desktop's registered application without waiting for it. A
// path that is not a regular file without execute bits, and a document the desktop
// refuses, are reported as a file that cannot be opened.
int OpenBestand(const QString& path, const std::string& caption);
// What the user is told when the desktop does not show the document at path: that it
// cannot be shown and why, naming the file.
QString CannotShowText(const QString& path, const DocumentRefusal& refusal);
// Opens the document at path, or reports it missing.
void OpenOfMeldBestand(const QString& path, const std::string& caption);

} // namespace MFormMainActies
