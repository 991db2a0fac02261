#include "cli/Tekens.h"

#include "rules/common/Text.h"

#include <algorithm>

namespace VemZoek {

std::string Utf8(std::string_view cp1252) {
    return ToQt(cp1252).toStdString();
}

std::optional<std::string> Cp1252(std::string_view utf8) {
    const QString tekst = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    std::string bytes = FromQt(tekst);
    // FromQt writes '?' for a character it cannot write: more of them than the text has
    // means one was lost.
    if (std::count(bytes.begin(), bytes.end(), '?') != tekst.count(QLatin1Char('?')))
        return std::nullopt;
    return bytes;
}

} // namespace VemZoek
