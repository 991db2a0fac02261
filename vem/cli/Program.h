#pragma once

#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/classification/Classification.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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

// Text for the terminal: CR LF ends a line as LF does, and every control character (a
// NUL would end the message there, an escape would steer the terminal) and every byte
// that is no part of a UTF-8 character is shown as \xNN. Arguments echoed in a message
// are shown this way as texts read from files are.
std::string PrintableText(std::string_view utf8);

// One line on standard error, "vem-zoek: " and the text made printable.
void Tell(const std::string& text);

// The program's message text (Windows-1252, or Unicode where it names paths; CR LF) as
// printable UTF-8 lines.
std::string MessageText(const std::string& cp1252);
std::string MessageText(const QString& tekst);

// A failure the program or its library raised (number and description, the error
// reporter's blocks included or not), as one printable Dutch sentence naming the cause.
std::string FailureText(int32_t number, const QString& description);

} // namespace VemZoek
