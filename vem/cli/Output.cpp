#include "cli/Output.h"

#include "rules/delimited/Fields.h"

#include <cstdint>
#include <cstdio>

namespace VemZoek {

namespace {

// The escapes JSON and tab-separated fields share: backslash, tab, line feed, carriage return.
bool SharedEscape(std::string& uit, char c) {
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

void JsonText(std::string& uit, std::string_view utf8) {
    uit += '"';
    for (char c : utf8) {
        if (SharedEscape(uit, c))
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

void TsvField(std::string& uit, std::string_view utf8) {
    Delimited::AppendEscapedField(uit, utf8);
}

} // namespace VemZoek
