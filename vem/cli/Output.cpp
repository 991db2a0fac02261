#include "cli/Output.h"

#include "rules/delimited/Fields.h"
#include "rules/lookup/JsonRecords.h"

namespace VemZoek {

void JsonText(std::string& uit, std::string_view utf8) {
    JsonRecords::AppendString(uit, utf8);
}

void TsvField(std::string& uit, std::string_view utf8) {
    Delimited::AppendEscapedField(uit, utf8);
}

} // namespace VemZoek
