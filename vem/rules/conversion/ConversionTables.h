#pragma once

// The classification's conversion tables, read from its documents: the ISCED level of
// each level and sub-level, the aggregate of each sector, and the field codes changed
// since the previous edition. Each is a ';'-separated Windows-1252 text with a header
// line. A table whose document is missing or is no such text is left out (the features
// that need it stay silent); a line that does not fit is skipped and counted.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Conversion {

enum class TableKind { Isced, Aggregaat, Wijzigingen };

// One line of a table: its key (level and sub-level, sector, old code), its value (ISCED
// level, aggregate, new code) and, for the changes, the explanation.
struct Row {
    std::string sleutel;
    std::string waarde;
    std::string toelichting;
    bool operator==(const Row&) const = default;
};

struct ParsedTable {
    std::vector<Row> rijen;
    int32_t overgeslagen = 0;       // lines that do not fit the table (blank lines aside)
    int32_t eersteOvergeslagen = 0; // the 1-based line of the first of them; 0: none
    bool zonderKopregel = false;    // the first line is data: it is read as such
};

// The table in the bytes (Windows-1252, or UTF-8 with or without its mark). Raises
// VemError (kErrInvalidArgument) with a Dutch reason when the bytes are no ';'-separated
// text: a PDF, a spreadsheet or word-processor file, binary data, a first line without ';'.
ParsedTable ParseTable(TableKind soort, std::string_view bytes);

// A change of a field code since the previous edition.
struct Change {
    std::string oud;
    std::string nieuw;
    std::string toelichting;
    bool operator==(const Change&) const = default;
};

// The tables of one program folder; a table that was not read is empty.
class Tables {
public:
    void SetTable(TableKind soort, const ParsedTable& tabel);

    bool HasTable(TableKind soort) const { return mGelezen[static_cast<size_t>(soort)]; }
    // The ISCED level of a VEM code (by positions 1-2); empty when not known.
    std::string IscedOf(std::string_view vemCode) const;
    // The aggregate of a VEM code's sector (positions 3-4 rounded down to a multiple of
    // 5); empty when not known.
    std::string AggregaatOf(std::string_view vemCode) const;
    // The changes whose new code is the VEM code's field code (positions 3-6), in the
    // order of the table.
    std::vector<Change> ChangesTo(std::string_view vemCode) const;
    // The change of an old code (the whole text, surrounding blanks aside); nullptr when
    // the code is no old code of the changes.
    const Change* ChangeOf(std::string_view oudeCode) const;

private:
    bool mGelezen[3] = {false, false, false};
    std::unordered_map<std::string, std::string> mIsced;
    std::unordered_map<std::string, std::string> mAggregaat;
    std::vector<Change> mWijzigingen;
    std::unordered_map<std::string, size_t> mPerOudeCode;
};

} // namespace Conversion
