/*
 * Escapes text for JSON strings and tab-separated fields, and tests whether bytes are well-formed
 * UTF-8. Both escapers append to the caller's string and leave bytes from 0x80 up as they are, so
 * they rely on the caller for valid UTF-8; they do not call the test themselves.
 */
#include "cli/Uitvoer.h"

#include <cstdint>
#include <cstdio>

namespace VemZoek {

namespace {

// The escapes JSON and tab-separated fields share: backslash, tab, line feed, carriage return.
bool GedeeldeEscape(std::string& uit, char c) {
    switch (c) {
    case '\\':
        uit += "\\\\";
        return true;
    case '\t':
        uit += "\\t";
        return true;
    case '\n':
        uit += "\\n";
        return true;
    case '\r':
        uit += "\\r";
        return true;
    default:
        return false;
    }
}

} // namespace

void JsonTekst(std::string& uit, std::string_view utf8) {
    uit += '"';
    for (char c : utf8) {
        if (GedeeldeEscape(uit, c))
            continue;
        if (c == '"') {
            uit += "\\\"";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            uit += escape;
        } else {
            uit += c;
        }
    }
    uit += '"';
}

void TsvVeld(std::string& uit, std::string_view utf8) {
    for (char c : utf8)
        if (!GedeeldeEscape(uit, c))
            uit += c;
}

bool IsUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t lengte;
        uint32_t code;
        if ((c & 0xE0) == 0xC0) {
            lengte = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            lengte = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            lengte = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // Refuses a sequence cut off at the end, and keeps the loop below within the bytes.
        if (i + lengte > bytes.size())
            return false;
        for (size_t j = 1; j < lengte; ++j) {
            const auto volg = static_cast<unsigned char>(bytes[i + j]);
            if ((volg & 0xC0) != 0x80)
                return false;
            // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
            code = (code << 6) | (volg & 0x3F);
        }
        // The smallest code per length, indexed by that length. C0 80 yields 0 in two bytes, below
        // 0x80, and is refused as overlong.
        constexpr uint32_t kKleinste[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kKleinste[lengte] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += lengte;
    }
    return true;
}

} // namespace VemZoek
