#pragma once

#include <string>

class SettingsTexts;

namespace Matching {

// The classification's abbreviations document (FileAfkortingen in PADTekstBestanden) as
// the matching engine takes it: its text when it is a plain text file (a regular file of
// at most 1 MB without NUL bytes), in Windows-1252; empty otherwise, so that only the
// common abbreviations are known.
std::string AbbreviationsDocument(const SettingsTexts& ini);

} // namespace Matching
