#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Letters without their accents, for a filter that ignores them: every accented letter of
// Windows-1252 becomes its plain letter in the same case (é è ê ë -> e, Ï -> I, ç -> c,
// ñ -> n, ø -> o, å -> a, Š -> S, ý ÿ -> y, ð -> d), and the ligatures and sharp s become
// two letters (æ -> ae, Œ -> OE, ß -> ss). Every other byte, the pattern characters
// "? * # [ ] ! -" among them, stays as it is.
std::string WithoutAccents(std::string_view cp1252);

// The same, and for every byte of the result the position in cp1252 it came from.
std::string WithoutAccents(std::string_view cp1252, std::vector<uint32_t>& herkomst);
