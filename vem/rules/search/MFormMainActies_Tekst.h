#pragma once

#include <string_view>

// The text tests of the shared module that the search window asks.
namespace MFormMainActies {

// True when sTekst contains a stretch matching the pattern sWoord ("?" any character, "*"
// any run, "#" a digit, "[..]" and "[!..]" character lists with ranges). Characters
// compare exactly: the search window lowers both sides before it asks.
bool BevatTekst(std::string_view sTekst, std::string_view sWoord);
// True when the text, trimmed of spaces, is not empty.
bool NietLeeg(std::string_view sTekst);

} // namespace MFormMainActies
