#pragma once

// Sorting the list of educations: the sort state that the column clicks and the two sort
// commands drive, the collation of the list's texts, each column's precomputed sort keys
// (the rank of every row in that collation, made once when the classification is loaded)
// and a stable sort of the shown rows by one column's ranks.
//
// Typical use: one ColumnRanks per list column over the synonym list (row r = education
// k = r + 1), made with ColumnRanks::Make; a fill lists rows; a sort command updates
// the ListSortState and, while `sorted`, the shown rows are SortRows'd on the ranks of
// column SortColumn() + 1 in `order`.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace SortKeys {

enum class SortOrder { Ascending = 0, Descending = 1 };

// The list's sort state and the column the user last sorted on.
struct ListSortState {
    bool sorted = false; // switched on by the first Selecteer
    SortOrder order = SortOrder::Ascending;
    int32_t mlColumnSorted = 0; // 1-based; 0 until the first sort command

    // The column in force, 0-based: the one last sorted on, column 1 (the VEM code) before
    // the first sort command.
    int32_t SortColumn() const { return mlColumnSorted > 0 ? mlColumnSorted - 1 : 0; }

    // A sort command on column n (1-based): a column click, or the menu commands with 6
    // and 7. A new column sorts ascending; the same column again reverses the order.
    void SortOnColumn(int32_t n);
    // Selecteer: ascending and sorted, on the column in force (mlColumnSorted stays).
    void Selecteer();

    bool operator==(const ListSortState&) const = default;
};

// How a column's texts compare. Codes and numbers compare as the digit strings they are
// (byte by byte); names as a Dutch reader expects (see AppendNameKey).
enum class Collation { Bytes, Name };

// The collation of list column `column` (1-based, 1..7): names for columns 4 and 5.
Collation ColumnCollation(int32_t column);

// Appends the sort key of a Windows-1252 name to `key`; keys compare with a plain byte
// comparison (std::string's compare, memcmp) in the collation of names:
//  1. letters without their accents and case (é, è, ë and E beside e; ç beside c; æ as
//     ae, œ as oe, ß as ss), digits, and other characters in their code order: blanks and
//     control characters first, then punctuation and symbols, then digits, then letters;
//  2. then letter case, small letters first;
//  3. then the text's bytes, so that only equal texts have equal keys.
void AppendNameKey(std::string_view text, std::string& key);
std::string NameKey(std::string_view text);

// The precomputed sort keys of one column: each row's rank among all rows of the column in
// the column's collation (equal texts have equal ranks). The texts' keys are made and
// ranked once, when the ranks are made; sorting then compares ranks only.
class ColumnRanks {
public:
    // The ranks of rows 0 to rows - 1 of a column whose row r reads text(r). Many rows are
    // ranked on several threads at once, so text must be safe to call so (and its texts
    // must not change meanwhile).
    static ColumnRanks Make(Collation collation, std::size_t rows,
                            const std::function<std::string_view(std::size_t row)>& text);

    ColumnRanks() = default;
    // The ranks of rows 0 to texts.size() - 1.
    ColumnRanks(const std::vector<std::string>& texts, Collation collation);

    std::size_t Size() const { return mRanks.size(); }
    uint32_t Rank(std::size_t row) const { return mRanks[row]; }

private:
    std::vector<uint32_t> mRanks;
};

// Orders `rows` (rows of `ranks`, 0-based; a row may occur more than once) by their texts in
// `order`; rows with equal texts keep their order in `rows` (stable, in both orders). A row
// outside the ranks is an error of the caller (not checked).
void SortRows(std::vector<int32_t>& rows, const ColumnRanks& ranks, SortOrder order);
// The first n rows that SortRows would give (all of them when there are fewer), without
// ordering the others.
std::vector<int32_t> FirstSortedRows(const std::vector<int32_t>& rows, const ColumnRanks& ranks,
                                     SortOrder order, std::size_t n);

} // namespace SortKeys
