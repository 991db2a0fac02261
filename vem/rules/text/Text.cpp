#include "rules/text/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == unit)
            return static_cast<int>(0x80 + i);
    return -1;
}

// The 1-based line of the byte at pos: a line ends at CR LF or at a lone CR.
size_t LineNumberAt(std::string_view text, size_t pos) {
    size_t line = 1;
    for (size_t i = 0; i < pos; ++i)
        if (text[i] == '\r')
            ++line;
    return line;
}

// The code point of the UTF-8 sequence at text[pos], and its length; length 0 when the
// bytes there are no valid sequence (overlong forms, surrogates and values beyond
// U+10FFFF included).
struct Utf8Char {
    char32_t code;
    size_t length;
};
Utf8Char DecodeUtf8(std::string_view text, size_t pos) {
    const auto byte = [&](size_t i) {
        return static_cast<unsigned char>(text[pos + i]);
    };
    const unsigned char lead = byte(0);
    size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, minimum = 0x10000;
    else
        return {0, 0};
    if (pos + length > text.size())
        return {0, 0};
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, 0};
    return {code, length};
}

// The position of the first byte beyond ASCII from pos on, eight bytes at a time.
size_t NextNonAscii(std::string_view text, size_t pos) {
    while (pos + 8 <= text.size()) {
        uint64_t word;
        std::memcpy(&word, text.data() + pos, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
        pos += 8;
    }
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
        ++pos;
    return pos;
}

} // namespace

Utf8Facts Utf8FactsOf(std::string_view bytes) {
    Utf8Facts facts;
    for (size_t pos = NextNonAscii(bytes, 0); pos < bytes.size(); pos = NextNonAscii(bytes, pos)) {
        const Utf8Char ch = DecodeUtf8(bytes, pos);
        if (ch.length == 0)
            return {false, facts.beyondAscii};
        facts.beyondAscii = true;
        pos += ch.length;
    }
    return facts;
}

bool IsUtf8Text(std::string_view bytes) {
    const Utf8Facts facts = Utf8FactsOf(bytes);
    return facts.valid && facts.beyondAscii;
}

Cp1252FromUtf8Result Cp1252FromUtf8(std::string_view utf8) {
    Cp1252FromUtf8Result result;
    result.text.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const size_t next = NextNonAscii(utf8, pos);
        result.text.append(utf8.substr(pos, next - pos));
        if (next == utf8.size())
            break;
        const Utf8Char ch = DecodeUtf8(utf8, next);
        const size_t length = std::max<size_t>(ch.length, 1); // a damaged byte counts as one lost character
        const int byte = ch.code <= 0xFFFF ? ByteOf(static_cast<char16_t>(ch.code)) : -1;
        if (ch.length == 0 || byte < 0) {
            result.text.push_back('?');
            if (result.firstLossLine == 0)
                result.firstLossLine = LineNumberAt(utf8, next);
        } else {
            result.text.push_back(static_cast<char>(byte));
        }
        pos = next + length;
    }
    return result;
}

QString ToQt(std::string_view cp1252) {
    QString result(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : cp1252)
        *out++ = QChar(CodePoint(static_cast<unsigned char>(c)));
    return result;
}

QString ToQtLine(std::string_view cp1252) {
    return ToQt(cp1252).replace(QChar('\n'), QChar(' '));
}

QString ToQtViewLine(std::string_view cp1252) {
    return ToQtLine(cp1252.substr(0, kMaxViewLine));
}

namespace {

// Each character's byte; onUnknown decides for a character outside Windows-1252 (false stops).
template <class OnUnknown> bool ToCp1252(const QString& text, std::string& result, OnUnknown onUnknown) {
    result.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const int byte = ByteOf(ch.unicode());
        if (byte >= 0)
            result.push_back(static_cast<char>(byte));
        else if (!onUnknown(result))
            return false;
    }
    return true;
}

} // namespace

std::string FromQt(const QString& text) {
    std::string result;
    ToCp1252(text, result, [](std::string& r) {
        r.push_back('?');
        return true;
    });
    return result;
}

std::optional<std::string> FromQtExact(const QString& text) {
    std::string result;
    if (!ToCp1252(text, result, [](std::string&) { return false; }))
        return std::nullopt;
    return result;
}

std::string TrimSpaces(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Mid(std::string_view text, size_t first, size_t count) {
    if (first < 1 || first > text.size())
        return {};
    return std::string(text.substr(first - 1, count));
}
