#pragma once

#include <string>
#include <string_view>

// The layout both programs give their help text and manual page: UTF-8 text wrapped within
// 80 columns, options in two columns, and roff for the manual page.
namespace HelpFormat {

// The last column a help line may fill.
constexpr size_t kBreedte = 79;
// The column where an option's explanation starts.
constexpr size_t kUitlegKolom = 26;

// The length of a UTF-8 text in characters.
size_t Characters(std::string_view tekst);

// Appends text wrapped at kBreedte, the first line from column `begin`, the others
// indented to `inspringen`; ends with a line end.
void Wrap(std::string& uit, std::string_view tekst, size_t begin, size_t inspringen);

// Appends one option of the help: "  <kop>" and its explanation from kUitlegKolom (on the
// next line when the heading is too wide).
void AppendOption(std::string& uit, std::string_view kop, std::string_view uitleg);

// Roff: backslashes, hyphens and characters outside ASCII escaped, a leading dot or
// apostrophe neutralised.
std::string Roff(std::string_view tekst);

} // namespace HelpFormat
