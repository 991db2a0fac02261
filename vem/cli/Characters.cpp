#include "cli/Characters.h"

#include "rules/export/ExportEncoding.h"
#include "rules/text/Text.h"

namespace VemZoek {

std::string Utf8(std::string_view cp1252) {
    return ExportEncoding::Cp1252ToUtf8(cp1252);
}

std::optional<std::string> Cp1252(std::string_view utf8) {
    return FromQtExact(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace VemZoek
