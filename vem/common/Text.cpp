/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text, and offers lower-casing, trimming and
 * cutting on the byte side. One byte stands for one UTF-16 unit, so positions and lengths agree on
 * both sides. The bytes 0x80 to 0x9F go through a table and the others keep their value.
 */
#include "common/Text.h"

#include <array>

namespace {

// Code points of the bytes 0x80-0x9F; the five undefined bytes map to the C1 controls.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

int ByteOf(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    // The undefined bytes are in the table as well, so U+0081 goes back to 0x81; the euro sign
    // U+20AC, at index 0, gives 0x80.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == unit)
            return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

QString ToQt(std::string_view cp1252) {
    QString result(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : cp1252)
        *out++ = QChar(CodePoint(static_cast<unsigned char>(c)));
    return result;
}

QString ToQtViewLine(std::string_view cp1252) {
    return ToQt(cp1252.substr(0, kMaxViewLine));
}

std::string FromQt(const QString& text) {
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        int byte = ByteOf(ch.unicode());
        result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return result;
}

char LowerCp1252(char c) {
    auto u = static_cast<unsigned char>(c);
    // Capitals lie 0x20 below their small letters: 0xC9 gives 0xE9. 0xD7 is the multiplication
    // sign and has to stay out, or it would turn into the division sign 0xF7.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    switch (u) {
    case 0x8A:
        return static_cast<char>(0x9A); // Š
    case 0x8C:
        return static_cast<char>(0x9C); // Œ
    case 0x8E:
        return static_cast<char>(0x9E); // Ž
    case 0x9F:
        return static_cast<char>(0xFF); // Ÿ
    default:
        return c;
    }
}

// out needs room for text.size() characters, and no terminator is written. The table is filled on
// the first call.
void LowerCp1252Into(std::string_view text, char* out) {
    static const auto kLower = [] {
        std::array<char, 256> lower{};
        for (int c = 0; c < 256; ++c)
            lower[static_cast<size_t>(c)] = LowerCp1252(static_cast<char>(c));
        return lower;
    }();
    for (char c : text)
        *out++ = kLower[static_cast<unsigned char>(c)];
}

std::string LowerCp1252(std::string_view text) {
    std::string result(text.size(), '\0');
    LowerCp1252Into(text, result.data());
    return result;
}

std::string TrimSpaces(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The result points into text, so it lives no longer than the caller's characters.
std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Mid(std::string_view text, size_t first, size_t count) {
    // first is checked before the subtraction, since 0 - 1 would wrap round; substr shortens a
    // count that runs past the end, so Mid("abc", 2, 9) gives "bc".
    if (first < 1 || first > text.size())
        return {};
    return std::string(text.substr(first - 1, count));
}
