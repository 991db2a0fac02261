#pragma once

#include <string>
#include <string_view>

// Pieces of the UTF-8 outputs of vem-zoek: JSON strings and tab-separated fields.
namespace VemZoek {

// Appends utf8 as a JSON string, quotes included.
void JsonText(std::string& uit, std::string_view utf8);

// Appends a field of a tab-separated line: a backslash, tab, line feed or carriage return
// in it is written as \\, \t, \n or \r, so that every record stays on one line with the
// same number of fields.
void TsvField(std::string& uit, std::string_view utf8);

} // namespace VemZoek
