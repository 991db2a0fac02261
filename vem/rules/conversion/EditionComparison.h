#pragma once

// Two editions of the classification compared education by education: each record
// (education number and sequence number) that one edition has and the other not, and each
// record of both whose name, main name or VEM code differs.

#include <vemkern/RecordLists.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Comparison {

enum class Kind { Added, Removed, Renamed, Recoded };
inline constexpr std::array<Kind, 4> kKinds = {Kind::Added, Kind::Removed, Kind::Renamed, Kind::Recoded};

// The kind as the outputs name it: "toegevoegd", "verwijderd", "hernoemd", "hergecodeerd".
const char* KindName(Kind soort);

// One record as an edition has it (Windows-1252); all empty on the side that lacks it.
struct Side {
    std::string vemcode;
    std::string naam;
    std::string hoofdnaam;
    bool operator==(const Side&) const = default;
};

struct Difference {
    Kind soort;
    std::string opleidingsnummer;
    std::string volgnummer;
    Side oud;   // the other edition's record
    Side nieuw; // this edition's record
    bool operator==(const Difference&) const = default;
};

struct Result {
    // By education number and sequence number; a record renamed and recoded at once is
    // listed once per kind, renamed first.
    std::vector<Difference> verschillen;
    // Records of an edition whose education number and sequence number an earlier
    // record of that edition has already: the first is compared, these are counted.
    int64_t dubbelOud = 0;
    int64_t dubbelNieuw = 0;

    std::array<int64_t, 4> CountPerKind() const;
};

// The differences of this edition (nieuw) against the other one (oud): added are the
// records only this edition has, removed those only the other one has.
Result CompareEditions(const vemkern::CSynoniemList& oud, const vemkern::CSynoniemList& nieuw);

} // namespace Comparison

namespace Comparison {

// The columns of a difference in the outputs, and its fields in that order.
inline constexpr std::array<const char*, 9> kColumns = {
    "soort",         "opleidingsnummer", "volgnummer", "oud_vemcode",    "oud_naam",
    "oud_hoofdnaam", "nieuw_vemcode",    "nieuw_naam", "nieuw_hoofdnaam"};
std::array<std::string_view, 9> FieldsOf(const Difference& verschil);

// "<n> toegevoegd, <n> verwijderd, <n> hernoemd, <n> hergecodeerd".
std::string CountsText(const std::array<int64_t, 4>& aantallen);

} // namespace Comparison

namespace Comparison {

// The rows (indices into r.verschillen) the comparison window shows: those of one kind, or
// all, sorted on a column (0-based, by kColumns' order), ascending or descending; rows
// with equal values keep their order by education and sequence number. column -1: that
// order itself.
std::vector<int32_t> ShownRows(const Result& r, std::optional<Kind> soort, int column = -1,
                               bool aflopend = false);
// The order of one column's values, made once for every sort on it: for each difference its
// rank, 0 for the smallest value, equal values an equal rank (the bytes compared unsigned).
std::vector<uint32_t> ColumnRanks(const Result& r, int column);
// ShownRows sorted on a column whose ranks are given.
std::vector<int32_t> RowsByRank(const Result& r, std::optional<Kind> soort,
                                const std::vector<uint32_t>& ranks, bool aflopend);

// The file the comparison window saves: its header line and one line per difference, in
// Windows-1252 with CR LF; csv separated by ';' as the list's exports are, tsv by tabs; the
// fields quoted and guarded against formulas as every table file is (Delimited::AppendField).
enum class FileFormat { Csv, Tsv };
// By the file name's extension, in any letter case; nothing for another one.
std::optional<FileFormat> FileFormatOfPath(std::string_view path);
void WriteFile(FileFormat formaat, std::span<const Difference* const> rijen,
               const std::function<void(std::string_view bytes)>& sink);

} // namespace Comparison
