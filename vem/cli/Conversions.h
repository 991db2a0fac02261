#pragma once

#include "cli/Options.h"
#include "cli/Program.h"
#include "cli/Search.h"
#include "rules/conversion/ConversionTables.h"

#include <string>
#include <string_view>

// The conversion tables and the comparison of two editions, for vem-zoek.
namespace VemZoek {

// The conversion tables of the program folder; each table left out, or read with lines
// skipped, is told in one line on standard error.
Conversion::Tables LoadConversions(const CReadIniFile& ini);

// --oude-code: the new code and the explanation of an old field code, as txt ("<new>
// <explanation>"), tsv or json. False, with a line on standard error, when the changes do
// not have the code.
bool WriteOldCode(const Conversion::Tables& tabellen, const std::string& code, Format formaat,
                  const Writer& schrijf);

// --vergelijk: the differences of this edition against the one in the folder `map`, as
// tsv or json, and the count per kind on standard error. False when there are none.
// Raises Fout, naming the folder, when the other edition cannot be loaded.
bool CompareWith(const Program& dezeEditie, const std::string& map, Format formaat, const Writer& schrijf);

} // namespace VemZoek
