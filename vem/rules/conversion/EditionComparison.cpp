#include "rules/conversion/EditionComparison.h"

#include "rules/delimited/Fields.h"

#include "rules/export/ExportFormats.h"
#include "rules/threads/Parallel.h"

#include <algorithm>
#include <string_view>

namespace Comparison {

namespace {

using Field = vemkern::CSynoniemList::Field;

// A record's education number (6 characters) and sequence number (2) in one number
// that sorts as their texts do, spaces filling what is shorter.
uint64_t KeyOf(const vemkern::CSynoniemList& lijst, int32_t k) {
    // Filling with spaces first keeps the sequence number at bytes 6 and 7 even when the education
    // number is short: "12" and "1" become "12", four spaces, "1" and a space. Longer texts are
    // cut to 6 and 2 characters.
    char tekst[8];
    std::fill(std::begin(tekst), std::end(tekst), ' ');
    const std::string_view nummer = lijst.View(k, Field::Opleidingsnummer);
    const std::string_view volg = lijst.View(k, Field::Volgnummer);
    std::copy_n(nummer.begin(), std::min<size_t>(nummer.size(), 6), tekst);
    std::copy_n(volg.begin(), std::min<size_t>(volg.size(), 2), tekst + 6);
    uint64_t sleutel = 0;
    // The first character ends up in the highest byte, so comparing the numbers compares the texts
    // from the left. Without the cast a character above 127 could be negative and overwrite the
    // higher bytes with ones.
    for (char c : tekst)
        sleutel = sleutel << 8 | static_cast<unsigned char>(c);
    return sleutel;
}

struct Keyed {
    uint64_t sleutel;
    int32_t k; // 1-based in the synonym list
    bool operator<(const Keyed& ander) const {
        // Equal keys are ordered by position, so that the earliest record comes first although
        // std::sort does not keep the order of equals.
        return sleutel != ander.sleutel ? sleutel < ander.sleutel : k < ander.k;
    }
};

// The records by key, the first of each key only; how many were left out.
std::vector<Keyed> ByKey(const vemkern::CSynoniemList& lijst, int64_t& dubbel) {
    // Sized beforehand, so that each parallel part writes its own elements and needs no lock.
    std::vector<Keyed> rijen(static_cast<size_t>(lijst.SynCount()));
    constexpr size_t kPerDeel = 1 << 16;
    // Rounds up to whole parts: 70000 records give 135535 / 65536 = 2 parts, the second ending at
    // 69999. No records give no parts.
    ParallelFor((rijen.size() + kPerDeel - 1) / kPerDeel, [&](size_t deel) {
        for (size_t i = deel * kPerDeel; i < std::min(rijen.size(), (deel + 1) * kPerDeel); ++i)
            rijen[i] = {KeyOf(lijst, static_cast<int32_t>(i) + 1), static_cast<int32_t>(i) + 1};
    });
    // The education file is normally in key order already: then nothing needs sorting.
    if (!std::is_sorted(rijen.begin(), rijen.end()))
        std::sort(rijen.begin(), rijen.end());
    // Keeps the first of each run of equal keys, which after the ordering above is the earliest
    // record in the list.
    const auto eind = std::unique(rijen.begin(), rijen.end(),
                                  [](const Keyed& a, const Keyed& b) { return a.sleutel == b.sleutel; });
    // Counted before the erase, which makes eind invalid.
    dubbel = rijen.end() - eind;
    rijen.erase(eind, rijen.end());
    return rijen;
}

// Copies the texts, so that a difference can be kept after the list is gone.
Side SideOf(const vemkern::CSynoniemList& lijst, int32_t k) {
    return {std::string(lijst.View(k, Field::SynVEMCode)), std::string(lijst.View(k, Field::Naam)),
            std::string(lijst.View(k, Field::Hoofdnaam))};
}

// Takes the number texts from the record itself, not from the padded and cut key. Both sides stay
// empty for the caller to fill.
Difference DifferenceOf(Kind soort, const vemkern::CSynoniemList& lijst, int32_t k) {
    return {soort,
            std::string(lijst.View(k, Field::Opleidingsnummer)),
            std::string(lijst.View(k, Field::Volgnummer)),
            {},
            {}};
}

void CompareRecord(const vemkern::CSynoniemList& oud, int32_t ko, const vemkern::CSynoniemList& nieuw,
                   int32_t kn, std::vector<Difference>& verschillen) {
    const bool hernoemd = oud.View(ko, Field::Naam) != nieuw.View(kn, Field::Naam) ||
                          oud.View(ko, Field::Hoofdnaam) != nieuw.View(kn, Field::Hoofdnaam);
    const bool hergecodeerd = oud.View(ko, Field::SynVEMCode) != nieuw.View(kn, Field::SynVEMCode);
    // The order of the pairs puts renamed before recoded. A record with both changes gives two
    // differences with the same two sides.
    for (const auto& [soort, ja] : {std::pair{Kind::Renamed, hernoemd}, {Kind::Recoded, hergecodeerd}})
        if (ja) {
            Difference verschil = DifferenceOf(soort, nieuw, kn);
            verschil.oud = SideOf(oud, ko);
            verschil.nieuw = SideOf(nieuw, kn);
            verschillen.push_back(std::move(verschil));
        }
}

} // namespace

const char* KindName(Kind soort) {
    switch (soort) {
    case Kind::Added:
        return "toegevoegd";
    case Kind::Removed:
        return "verwijderd";
    case Kind::Renamed:
        return "hernoemd";
    case Kind::Recoded:
        return "hergecodeerd";
    }
    return "";
}

std::array<int64_t, 4> Result::CountPerKind() const {
    // Indexed by the value of Kind, so the order of the enum, of kKinds and of these counts must
    // stay the same.
    std::array<int64_t, 4> aantallen{};
    for (const Difference& verschil : verschillen)
        ++aantallen[static_cast<size_t>(verschil.soort)];
    return aantallen;
}

Result CompareEditions(const vemkern::CSynoniemList& oud, const vemkern::CSynoniemList& nieuw) {
    Result uitkomst;
    const std::vector<Keyed> o = ByKey(oud, uitkomst.dubbelOud);
    const std::vector<Keyed> n = ByKey(nieuw, uitkomst.dubbelNieuw);
    std::vector<Difference>& verschillen = uitkomst.verschillen;
    size_t i = 0, j = 0;
    while (i < o.size() || j < n.size()) {
        // An edition that has run out is tested before its element is read. Keys 1, 3 against 2, 3
        // give 1 as removed, 2 as added, and then 3 compared on both sides.
        if (j == n.size() || (i < o.size() && o[i].sleutel < n[j].sleutel)) {
            Difference verschil = DifferenceOf(Kind::Removed, oud, o[i].k);
            // The index moves on at its last use; DifferenceOf above still needs the same record.
            verschil.oud = SideOf(oud, o[i++].k);
            verschillen.push_back(std::move(verschil));
        } else if (i == o.size() || n[j].sleutel < o[i].sleutel) {
            Difference verschil = DifferenceOf(Kind::Added, nieuw, n[j].k);
            verschil.nieuw = SideOf(nieuw, n[j++].k);
            verschillen.push_back(std::move(verschil));
        } else
            CompareRecord(oud, o[i++].k, nieuw, n[j++].k, verschillen);
    }
    return uitkomst;
}

} // namespace Comparison

namespace Comparison {

// The views point into the difference, which must outlive them; a temporary would leave them
// dangling.
std::array<std::string_view, 9> FieldsOf(const Difference& v) {
    return {KindName(v.soort), v.opleidingsnummer, v.volgnummer, v.oud.vemcode,    v.oud.naam,
            v.oud.hoofdnaam,   v.nieuw.vemcode,    v.nieuw.naam, v.nieuw.hoofdnaam};
}

std::string CountsText(const std::array<int64_t, 4>& aantallen) {
    std::string tekst;
    for (Kind soort : kKinds)
        tekst += (tekst.empty() ? "" : ", ") + std::to_string(aantallen[static_cast<size_t>(soort)]) + " " +
                 KindName(soort);
    return tekst;
}

namespace {

// A difference's field to sort on, with its first eight bytes as one number (big-endian,
// so that numbers compare as the bytes do): most comparisons end there, without reading
// the texts.
struct SortKey {
    uint64_t head;
    std::string_view field;
    uint32_t index;
};

uint64_t HeadOf(std::string_view field) {
    uint64_t head = 0;
    for (size_t i = 0; i < 8; ++i)
        head = head << 8 | (i < field.size() ? static_cast<unsigned char>(field[i]) : 0u);
    return head;
}

bool SameValue(const SortKey& a, const SortKey& b) {
    return a.head == b.head && a.field == b.field;
}

bool Before(const SortKey& a, const SortKey& b) {
    if (a.head != b.head)
        return a.head < b.head;
    return a.field < b.field;
}

// Sorted in pieces side by side, then merged pairwise.
void SortKeys(std::vector<SortKey>& keys) {
    const size_t pieces = std::max<size_t>(1, std::min(ParallelThreads(), keys.size() / 65536));
    std::vector<size_t> bounds;
    for (size_t i = 0; i <= pieces; ++i)
        bounds.push_back(keys.size() * i / pieces);
    ParallelFor(pieces, [&](size_t i) {
        std::sort(keys.begin() + std::ptrdiff_t(bounds[i]), keys.begin() + std::ptrdiff_t(bounds[i + 1]),
                  Before);
    });
    for (size_t width = 1; width < pieces; width *= 2) {
        const size_t merges = (pieces + 2 * width - 1) / (2 * width);
        ParallelFor(merges, [&](size_t m) {
            const size_t first = 2 * width * m;
            if (first + width >= pieces)
                return;
            const size_t last = std::min(first + 2 * width, pieces);
            std::inplace_merge(keys.begin() + std::ptrdiff_t(bounds[first]),
                               keys.begin() + std::ptrdiff_t(bounds[first + width]),
                               keys.begin() + std::ptrdiff_t(bounds[last]), Before);
        });
    }
}

} // namespace

std::vector<uint32_t> ColumnRanks(const Result& r, int column) {
    std::vector<SortKey> keys(r.verschillen.size());
    ParallelFor(keys.size(), [&](size_t i) {
        const std::string_view field = FieldsOf(r.verschillen[i])[static_cast<size_t>(column)];
        keys[i] = {HeadOf(field), field, static_cast<uint32_t>(i)};
    });
    SortKeys(keys);
    std::vector<uint32_t> ranks(keys.size());
    uint32_t rank = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0 && !SameValue(keys[i - 1], keys[i]))
            ++rank;
        ranks[keys[i].index] = rank;
    }
    return ranks;
}

// A counting sort on the ranks: the rows go through in their own order, so that equal
// ranks keep it in either direction.
std::vector<int32_t> RowsByRank(const Result& r, std::optional<Kind> soort,
                                const std::vector<uint32_t>& ranks, bool aflopend) {
    std::vector<int32_t> rijen = ShownRows(r, soort);
    std::vector<uint32_t> start(ranks.size() + 1, 0);
    for (const int32_t row : rijen)
        ++start[ranks[static_cast<size_t>(row)] + 1];
    if (aflopend)
        std::reverse(start.begin() + 1, start.end());
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    const auto slot = [&](uint32_t rank) -> uint32_t& {
        return start[aflopend ? ranks.size() - 1 - rank : rank];
    };
    std::vector<int32_t> gesorteerd(rijen.size());
    for (const int32_t row : rijen)
        gesorteerd[slot(ranks[static_cast<size_t>(row)])++] = row;
    return gesorteerd;
}

std::vector<int32_t> ShownRows(const Result& r, std::optional<Kind> soort, int column, bool aflopend) {
    if (column >= 0 && column < static_cast<int>(kColumns.size()))
        return RowsByRank(r, soort, ColumnRanks(r, column), aflopend);
    std::vector<int32_t> rijen;
    for (size_t i = 0; i < r.verschillen.size(); ++i)
        if (!soort || r.verschillen[i].soort == *soort)
            rijen.push_back(static_cast<int32_t>(i));
    return rijen;
}

std::optional<FileFormat> FileFormatOfPath(std::string_view path) {
    // Lower-cases the path's characters but not the extension's, so the extension must be passed
    // in lower case. The length test keeps the start of the comparison inside the path.
    auto eindigtOp = [&](std::string_view extensie) {
        return path.size() >= extensie.size() &&
               std::equal(extensie.begin(), extensie.end(),
                          path.end() - static_cast<std::ptrdiff_t>(extensie.size()),
                          [](char e, char c) { return e == (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    };
    if (eindigtOp(".csv"))
        return FileFormat::Csv;
    if (eindigtOp(".tsv"))
        return FileFormat::Tsv;
    return std::nullopt;
}

void WriteFile(FileFormat formaat, std::span<const Difference* const> rijen,
               const std::function<void(std::string_view bytes)>& sink) {
    const Delimited::Separator scheiding =
        formaat == FileFormat::Csv ? Delimited::Separator::Semicolon : Delimited::Separator::Tab;
    std::string uit;
    auto regel = [&](std::span<const std::string_view> velden) {
        Delimited::AppendRecord(uit, velden, scheiding, ExportFormats::kLineEnd);
    };
    const std::array<std::string_view, 9> kop = {kColumns[0], kColumns[1], kColumns[2],
                                                 kColumns[3], kColumns[4], kColumns[5],
                                                 kColumns[6], kColumns[7], kColumns[8]};
    regel(kop);
    for (const Difference* verschil : rijen) {
        regel(FieldsOf(*verschil));
        if (uit.size() > (1u << 20)) {
            sink(uit);
            uit.clear();
        }
    }
    sink(uit);
}

} // namespace Comparison
