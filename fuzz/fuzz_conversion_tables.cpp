// Reads arbitrary bytes as one of the conversion tables. Input: byte 1 picks the table
// (ISCED levels, aggregates, changes), the rest is the file. Checks that the table is
// refused with a reason or read, that every row's key is a key of that table and comes
// once, and that the skipped lines are counted with the first of them.

#define VEM_FUZZ_TARGET "fuzz_conversion_tables"
#include "FuzzSupport.h"

#include "rules/conversion/ConversionTables.h"

#include <vemkern/VemError.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

using fuzzsupport::Require;

bool IsDigits(std::string_view text, size_t length) {
    return text.size() == length && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const auto kind = static_cast<Conversion::TableKind>(data[0] % 3);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    Conversion::ParsedTable table;
    try {
        table = Conversion::ParseTable(kind, bytes);
    } catch (const vemkern::VemError& e) {
        Require(e.Number() == vemkern::kErrInvalidArgument && !e.Description().empty(),
                "a table refused without a reason");
        return 0;
    }
    std::set<std::string> keys;
    for (const Conversion::Row& row : table.rijen) {
        Require(IsDigits(row.sleutel, kind == Conversion::TableKind::Wijzigingen ? 4 : 2),
                "a row with a wrong key");
        Require(keys.insert(row.sleutel).second, "a key read twice");
        if (kind == Conversion::TableKind::Wijzigingen)
            Require(IsDigits(row.waarde, 4), "a change to a wrong code");
    }
    Require((table.overgeslagen > 0) == (table.eersteOvergeslagen > 0),
            "skipped lines counted without the first");
    Conversion::Tables tables;
    tables.SetTable(kind, table);
    Require(tables.HasTable(kind), "a table read is not there");
    return 0;
}
