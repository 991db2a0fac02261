#pragma once

#include <string>
#include <string_view>

// The text rules every layer shares. Texts are 8-bit Windows-1252.
namespace vemkern {

// Lower case of one character: A-Z, the accented capitals (but the multiplication sign)
// and the capitals S, OE, Z with caron/ligature and Y with diaeresis.
char LowerCp1252(char c);
std::string LowerCp1252(std::string_view text);
// Writes the lower case of text to out (text.size() bytes).
void LowerCp1252Into(std::string_view text, char* out);

// True when the text is empty or holds only spaces.
bool IsBlank(std::string_view text);

} // namespace vemkern
