/*
 * Converts text between Windows-1252 and UTF-8; the way back gives nothing when a character does
 * not fit.
 */
#include "cli/Tekens.h"

#include "rules/common/Text.h"
#include "rules/export/ExportCodering.h"

namespace VemZoek {

std::string Utf8(std::string_view cp1252) {
    return ExportCodering::Cp1252NaarUtf8(cp1252);
}

std::optional<std::string> Cp1252(std::string_view utf8) {
    return FromQtExact(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace VemZoek
