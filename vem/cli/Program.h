#pragma once

#include "io/search/LoadClassification.h"
#include "rules/classification/Classification.h"
#include "io/settings/CReadIniFile.h"

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace VemZoek {

// A failure that ends vem-zoek with exit code 2; the message is UTF-8 text for standard
// error, without the program name.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program folder as the program reads it at start-up: its settings file, the check of
// the data files and the classification as the search window loads it.
struct Program {
    std::unique_ptr<CReadIniFile> ini;
    Classification classificatie;
};

// Loads the program folder `map` (the program's own folder when none is given). The
// program's start-up and load messages become the Failure raised here.
// scope: what the command needs of the classification (LoadScope).
Program LoadProgram(const std::optional<std::string>& map, const LoadScope& scope = {});

// The program's message text (Windows-1252, or Unicode where it names paths; CR LF) as
// UTF-8 lines, its control characters (a NUL in a code from a data file) shown as \xNN.
std::string MessageText(const std::string& cp1252);
std::string MessageText(const QString& tekst);

} // namespace VemZoek
