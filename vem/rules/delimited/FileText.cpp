#include "rules/delimited/FileText.h"

#include "rules/text/Text.h"

#include <algorithm>
#include <array>

namespace Delimited {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr size_t kLookedAt = 64 * 1024;

bool IsControl(unsigned char c) {
    return (c < 32 && c != '\t' && c != '\r' && c != '\n') || c == 127;
}

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string LinesText(size_t n, std::string_view what) {
    return std::to_string(n) + (n == 1 ? " regel " : " regels ") + std::string(what);
}

// The lines of a text with their line ends, each read by the line rule.
FileText TextPerLine(std::string_view text) {
    FileText out;
    out.text.reserve(text.size());
    size_t line = 1;
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view bytes = text.substr(begin, end - begin);
        const Utf8Facts facts = Utf8FactsOf(bytes);
        if (facts.beyondAscii && facts.valid) {
            Cp1252FromUtf8Result cp1252 = Cp1252FromUtf8(bytes);
            out.text += cp1252.text;
            ++out.utf8Lines;
            if (cp1252.firstLossLine > 0 && out.firstLossLine == 0)
                out.firstLossLine = line;
        } else {
            out.text += bytes;
            out.cp1252Lines += facts.valid ? 0 : 1; // pure ASCII is either
        }
        const size_t next = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : end < text.size() ? 1 : 0);
        out.text += text.substr(end, next - end);
        begin = next;
        ++line;
    }
    return out;
}

} // namespace

Unicode Utf16MarkOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        return Unicode::Utf16Le;
    if (bytes.starts_with("\xFE\xFF"))
        return Unicode::Utf16Be;
    return Unicode::None;
}

std::string Utf8OfUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    constexpr uint32_t kReplacement = 0xFFFD;
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < bytes.size()) {
            const uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u >= 0xD800 && u < 0xE000 ? kReplacement : u);
    }
    if (i < bytes.size())
        AppendUtf8(out, kReplacement);
    return out;
}

FileText TextOfFile(std::string_view bytes) {
    const Unicode utf16 = Utf16MarkOf(bytes);
    if (utf16 != Unicode::None) {
        FileText out = TextPerLine(Utf8OfUtf16(bytes.substr(2), utf16 == Unicode::Utf16Be));
        out.utf16 = utf16;
        return out;
    }
    if (bytes.starts_with(kUtf8Mark)) {
        FileText out = TextPerLine(bytes.substr(kUtf8Mark.size()));
        out.utf8Lines = std::max<size_t>(out.utf8Lines, 1); // the mark says UTF-8, even of ASCII
        return out;
    }
    return TextPerLine(bytes);
}

std::optional<std::string> Cp1252OfLine(std::string_view bytes) {
    const Utf8Facts facts = Utf8FactsOf(bytes);
    if (!facts.beyondAscii || !facts.valid)
        return std::string(bytes);
    Cp1252FromUtf8Result cp1252 = Cp1252FromUtf8(bytes);
    if (cp1252.firstLossLine > 0)
        return std::nullopt;
    return std::move(cp1252.text);
}

std::string EncodingText(const FileText& text) {
    switch (text.utf16) {
    case Unicode::Utf16Le:
        return "UTF-16 LE";
    case Unicode::Utf16Be:
        return "UTF-16 BE";
    case Unicode::None:
        break;
    }
    if (text.utf8Lines > 0 && text.cp1252Lines > 0)
        return "per regel: " + LinesText(text.utf8Lines, "UTF-8") + ", " +
               LinesText(text.cp1252Lines, "Windows-1252");
    return text.utf8Lines > 0 ? "UTF-8" : "Windows-1252";
}

std::optional<std::string> NotTextReason(std::string_view bytes) {
    struct Kind {
        std::string_view start;
        const char* reason;
    };
    static constexpr std::array<Kind, 7> kKinds = {{
        {"%PDF", "het is een pdf-bestand"},
        {"PK\x03\x04", "het is een spreadsheet of ander zip-bestand"},
        {"\xD0\xCF\x11\xE0", "het is een spreadsheet of ander Office-bestand"},
        {"\x89PNG", "het is een afbeelding (png)"},
        {"\xFF\xD8\xFF", "het is een afbeelding (jpeg)"},
        {"GIF8", "het is een afbeelding (gif)"},
        {"\x1F\x8B", "het is een gecomprimeerd bestand (gzip)"},
    }};
    for (const Kind& kind : kKinds)
        if (bytes.starts_with(kind.start))
            return kind.reason;
    const Unicode utf16 = Utf16MarkOf(bytes);
    if (utf16 != Unicode::None)
        return NotTextReason(Utf8OfUtf16(bytes.substr(2, kLookedAt), utf16 == Unicode::Utf16Be));
    if (bytes.find('\0') != std::string_view::npos)
        return "het bevat binaire gegevens";
    const std::string_view start = bytes.substr(0, kLookedAt);
    const auto controls = std::count_if(start.begin(), start.end(),
                                        [](char c) { return IsControl(static_cast<unsigned char>(c)); });
    // Text holds next to none; 1 in 20 is far beyond any text a person wrote.
    if (controls > 0 && static_cast<size_t>(controls) * 20 > start.size())
        return "het bestaat grotendeels uit tekens die geen tekst zijn";
    return std::nullopt;
}

std::string_view StreamText::Take(std::string_view bytes) {
    if (!mStarted) {
        mHeld.append(bytes);
        if (mHeld.size() < 2)
            return {};
        mStarted = true;
        mUtf16 = Utf16MarkOf(mHeld);
        std::string rest = mUtf16 == Unicode::None ? std::move(mHeld) : mHeld.substr(2);
        mHeld.clear();
        if (mUtf16 == Unicode::None) {
            mOut = std::move(rest);
            return mOut;
        }
        return Take(rest);
    }
    if (mUtf16 == Unicode::None)
        return bytes;
    std::string units = std::move(mHeld);
    units.append(bytes);
    size_t whole = units.size() & ~size_t{1};
    // A high surrogate at the end waits for its pair.
    if (whole >= 2) {
        const auto a = static_cast<unsigned char>(units[whole - 2]),
                   b = static_cast<unsigned char>(units[whole - 1]);
        const unsigned high = mUtf16 == Unicode::Utf16Be ? a : b;
        if (high >= 0xD8 && high < 0xDC)
            whole -= 2;
    }
    mHeld = units.substr(whole);
    mOut = Utf8OfUtf16(std::string_view(units).substr(0, whole), mUtf16 == Unicode::Utf16Be);
    return mOut;
}

std::string_view StreamText::Finish() {
    if (!mStarted) {
        mStarted = true;
        mOut = std::move(mHeld);
        mHeld.clear();
        return mOut;
    }
    mOut = mHeld.empty() ? std::string() : Utf8OfUtf16(mHeld, mUtf16 == Unicode::Utf16Be);
    mHeld.clear();
    return mOut;
}

size_t ShowControls(std::string& text) {
    if (std::none_of(text.begin(), text.end(),
                     [](char c) { return IsControl(static_cast<unsigned char>(c)); }))
        return 0;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + 16);
    size_t count = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!IsControl(u)) {
            out += c;
            continue;
        }
        ++count;
        out += "\\x";
        out += kHex[u >> 4];
        out += kHex[u & 15];
    }
    text = std::move(out);
    return count;
}

} // namespace Delimited
