#pragma once

#include "rules/conversion/ConversionTables.h"

#include <QString>
#include <vector>

class SettingsTexts;

namespace Conversion {

// The tables of the program folder the settings name (FileISCED, FileAggregatieschema,
// FileWijzigingen in PADTekstBestanden), and one line per table that was left out or had
// lines skipped, for standard error.
struct LoadedTables {
    Tables tabellen;
    std::vector<QString> meldingen;
};
LoadedTables LoadTables(const SettingsTexts& ini);
// The same from the three documents' full paths, in the order of TableKind.
LoadedTables LoadTables(const QString& isced, const QString& aggregaat, const QString& wijzigingen);

} // namespace Conversion
