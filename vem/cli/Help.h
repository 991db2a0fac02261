#pragma once

#include <string>
#include <string_view>

// The texts made from the option table: the help text, the manual page (roff) and the
// bash completion script. All UTF-8.
namespace VemZoek {

std::string HelpText();
std::string VersionText(std::string_view versie);
std::string ManPage(std::string_view versie);
std::string BashCompletion();

} // namespace VemZoek
