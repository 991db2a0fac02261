#pragma once

#include <QString>
#include <string>
#include <string_view>

// Text stays 8-bit (Windows-1252) from file to screen; these are the only conversions
// between that text and what Qt shows or the user types.
QString ToQt(std::string_view cp1252);
std::string FromQt(const QString& text); // characters outside Windows-1252 become '?'

// Lower case of one Windows-1252 character (A-Z and the accented capitals).
char LowerCp1252(char c);
std::string LowerCp1252(std::string_view text);

// Leading and trailing spaces (code 32) removed; tabs stay.
std::string TrimSpaces(std::string_view text);
// Leading and trailing blanks (spaces and tabs) removed.
std::string_view TrimBlanks(std::string_view text);
// Characters first to first+count-1 (1-based) of text, as many as exist.
std::string Mid(std::string_view text, size_t first, size_t count = std::string::npos);
