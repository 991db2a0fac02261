#pragma once

#include <optional>
#include <string>
#include <string_view>

// Between the classification's 8-bit text (Windows-1252) and the UTF-8 that vem-zoek
// reads from the command line and files and writes to its outputs.
namespace VemZoek {

std::string Utf8(std::string_view cp1252);
// Nothing when the text holds a character that Windows-1252 does not have.
std::optional<std::string> Cp1252(std::string_view utf8);

} // namespace VemZoek
