#include "search/SortKeys.h"

#include <algorithm>
#include <array>
#include <span>

namespace SortKeys {

// ---------------------------------------------------------------------------------------
// Sort state

void ListSortState::SortOnColumn(int32_t n) {
    if (n == mlColumnSorted) {
        order = order == SortOrder::Descending ? SortOrder::Ascending : SortOrder::Descending;
    } else {
        order = SortOrder::Ascending;
    }
    sortColumn = n - 1;
    sorted = true;
    mlColumnSorted = n;
}

void ListSortState::Selecteer() {
    order = SortOrder::Ascending;
    sorted = true;
}

Collation ColumnCollation(int32_t column) {
    return column == 4 || column == 5 ? Collation::Name : Collation::Bytes;
}

// ---------------------------------------------------------------------------------------
// Collation of names

namespace {

// What one Windows-1252 character is made of for the collation: one or two base
// characters (plain small letters, digits, or the character itself), and its case.
struct Base {
    char first;
    char second = 0;
    bool upper = false;
};

Base LetterBase(unsigned char c) {
    struct Letter {
        unsigned char c;
        Base base;
    };
    static constexpr Letter kLetters[] = {
        {0x83, {'f'}},
        {0x8A, {'s', 0, true}},
        {0x8C, {'o', 'e', true}},
        {0x8E, {'z', 0, true}},
        {0x9A, {'s'}},
        {0x9C, {'o', 'e'}},
        {0x9E, {'z'}},
        {0x9F, {'y', 0, true}},
        {0xAA, {'a'}},
        {0xB2, {'2'}},
        {0xB3, {'3'}},
        {0xB9, {'1'}},
        {0xBA, {'o'}},
        {0xC6, {'a', 'e', true}},
        {0xC7, {'c', 0, true}},
        {0xD0, {'d', 0, true}},
        {0xD1, {'n', 0, true}},
        {0xD8, {'o', 0, true}},
        {0xDD, {'y', 0, true}},
        {0xDE, {'\xFE', 0, true}},
        {0xDF, {'s', 's'}},
        {0xE6, {'a', 'e'}},
        {0xE7, {'c'}},
        {0xF0, {'d'}},
        {0xF1, {'n'}},
        {0xF8, {'o'}},
        {0xFD, {'y'}},
        {0xFF, {'y'}},
    };
    for (const Letter& letter : kLetters) {
        if (letter.c == c) {
            return letter.base;
        }
    }
    // The runs of accented vowels: À-Å, È-Ë, Ì-Ï, Ò-Ö, Ù-Ü and their small letters.
    struct Run {
        unsigned char from, to;
        char base;
    };
    static constexpr Run kRuns[] = {
        {0xC0, 0xC5, 'a'}, {0xC8, 0xCB, 'e'}, {0xCC, 0xCF, 'i'}, {0xD2, 0xD6, 'o'}, {0xD9, 0xDC, 'u'}};
    for (const Run& run : kRuns) {
        if (c >= run.from && c <= run.to) {
            return {run.base, 0, true};
        }
        if (c >= run.from + 0x20 && c <= run.to + 0x20) {
            return {run.base};
        }
    }
    if (c >= 'A' && c <= 'Z') {
        return {static_cast<char>(c - 'A' + 'a'), 0, true};
    }
    return {static_cast<char>(c)};
}

bool IsBlankOrControl(unsigned char c) {
    return c <= 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D ||
           c == 0xA0;
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || c == 0xFE; // þ is a letter of its own, after z
}

// Primary weights (1 and up; 0 ends the first level of a key) of the base characters:
// control characters, blanks, symbols in code order, digits, letters.
std::array<uint8_t, 256> BaseWeights() {
    std::array<uint8_t, 256> weights{};
    uint8_t next = 1;
    for (int c = 0; c < 256; ++c) {
        if (IsBlankOrControl(c) && c != ' ' && c != 0xA0) {
            weights[c] = next;
        }
    }
    ++next;
    weights[' '] = weights[0xA0] = next++;
    for (int c = 0; c < 256; ++c) {
        const Base base = LetterBase(static_cast<unsigned char>(c));
        const auto first = static_cast<unsigned char>(base.first);
        if (first == c && !IsBlankOrControl(c) && !IsDigit(c) && !IsLetter(c)) {
            weights[c] = next++;
        }
    }
    for (int c = '0'; c <= '9'; ++c) {
        weights[c] = next++;
    }
    for (int c = 'a'; c <= 'z'; ++c) {
        weights[c] = next++;
    }
    weights[0xFE] = next;
    return weights;
}

struct Collated {
    uint8_t weights[2];
    uint8_t units;   // 1, or 2 for æ, œ, ß
    bool upper;      // a capital letter
    uint8_t variant; // rank by code among the characters of the same first weight and case
};

std::array<Collated, 256> CollationTable() {
    const std::array<uint8_t, 256> baseWeights = BaseWeights();
    std::array<Collated, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const Base base = LetterBase(static_cast<unsigned char>(c));
        Collated& entry = table[c];
        entry.weights[0] = baseWeights[static_cast<unsigned char>(base.first)];
        entry.weights[1] = base.second ? baseWeights[static_cast<unsigned char>(base.second)] : 0;
        entry.units = base.second ? 2 : 1;
        entry.upper = base.upper;
        for (int before = 0; before < c; ++before) {
            const Collated& other = table[before];
            if (other.weights[0] == entry.weights[0] && other.upper == entry.upper) {
                ++entry.variant;
            }
        }
    }
    return table;
}

const std::array<Collated, 256>& Table() {
    static const std::array<Collated, 256> table = CollationTable();
    return table;
}

} // namespace

void AppendNameKey(std::string_view text, std::string& key) {
    const std::array<Collated, 256>& table = Table();
    const std::size_t start = key.size();
    std::size_t units = 0;
    for (const char c : text) {
        const Collated& entry = table[static_cast<unsigned char>(c)];
        key.append(reinterpret_cast<const char*>(entry.weights), entry.units);
        units += entry.units;
    }
    key.push_back('\0');

    // Case: one bit per unit, most significant bit first.
    const std::size_t caseStart = key.size();
    key.append((units + 7) / 8, '\0');
    std::size_t unit = 0;
    for (const char c : text) {
        const Collated& entry = table[static_cast<unsigned char>(c)];
        for (int i = 0; i < entry.units; ++i, ++unit) {
            if (entry.upper) {
                key[caseStart + unit / 8] =
                    static_cast<char>(key[caseStart + unit / 8] | (0x80 >> (unit % 8)));
            }
        }
    }

    // Variants, one per unit, trailing zeros left off (the last level of equally long ones).
    for (const char c : text) {
        const Collated& entry = table[static_cast<unsigned char>(c)];
        key.push_back(static_cast<char>(entry.variant));
        if (entry.units == 2) {
            key.push_back('\0');
        }
    }
    const std::size_t last = key.find_last_not_of('\0');
    key.resize(std::max(last == std::string::npos ? start : last + 1, caseStart + (units + 7) / 8));
}

std::string NameKey(std::string_view text) {
    std::string key;
    key.reserve(text.size() * 2 + 2);
    AppendNameKey(text, key);
    return key;
}

// ---------------------------------------------------------------------------------------
// Keys of a column

namespace {

uint64_t Chunk(std::string_view key, std::size_t from) {
    uint64_t chunk = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t at = from + i;
        chunk = (chunk << 8) | (at < key.size() ? static_cast<unsigned char>(key[at]) : 0u);
    }
    return chunk;
}

} // namespace

void ColumnKeys::Reserve(std::size_t rows, std::size_t keyBytes) {
    mBytes.reserve(keyBytes);
    mEnds.reserve(rows);
    mPrefixes.reserve(rows);
}

void ColumnKeys::Add(std::string_view text) {
    const std::size_t start = mBytes.size();
    if (mCollation == Collation::Name) {
        AppendNameKey(text, mBytes);
    } else {
        mBytes.append(text);
    }
    mEnds.push_back(mBytes.size());
    mPrefixes.push_back(Chunk(std::string_view(mBytes).substr(start), 0));
}

std::string_view ColumnKeys::Key(std::size_t row) const {
    const std::size_t start = row == 0 ? 0 : mEnds[row - 1];
    return std::string_view(mBytes).substr(start, mEnds[row] - start);
}

// ---------------------------------------------------------------------------------------
// Sorting: most significant eight bytes first. A run of rows whose keys agree so far is
// ordered on the next eight bytes, and on how many of them the key still has (a key that
// ends sooner comes first); rows whose keys are equal keep their order.

namespace {

constexpr std::size_t kChunkBytes = 8;
constexpr std::ptrdiff_t kSmallRun = 16;

struct Entry {
    uint64_t chunk;
    uint32_t length; // bytes of the key from the run's depth on, at most kChunkBytes
    int32_t row;
};

bool Before(const Entry& a, const Entry& b, SortOrder order) {
    if (order == SortOrder::Ascending) {
        return a.chunk != b.chunk ? a.chunk < b.chunk : a.length < b.length;
    }
    return a.chunk != b.chunk ? a.chunk > b.chunk : a.length > b.length;
}

void StableSort(std::span<Entry> run, SortOrder order) {
    const auto before = [order](const Entry& a, const Entry& b) {
        return Before(a, b, order);
    };
    if (run.size() > kSmallRun) {
        std::stable_sort(run.begin(), run.end(), before);
        return;
    }
    for (auto it = run.begin() + 1; it < run.end(); ++it) {
        const Entry entry = *it;
        auto hole = it;
        for (; hole != run.begin() && before(entry, *(hole - 1)); --hole) {
            *hole = *(hole - 1);
        }
        *hole = entry;
    }
}

void SortRun(std::span<Entry> run, const ColumnKeys& keys, std::size_t depth, SortOrder order) {
    if (depth > 0) {
        for (Entry& entry : run) {
            const std::string_view key = keys.Key(static_cast<std::size_t>(entry.row));
            entry.chunk = Chunk(key, depth);
            entry.length = static_cast<uint32_t>(std::min(key.size() - depth, kChunkBytes));
        }
    }
    StableSort(run, order);
    for (auto first = run.begin(); first != run.end();) {
        const auto last = std::find_if(first + 1, run.end(), [&](const Entry& e) {
            return e.chunk != first->chunk || e.length != first->length;
        });
        if (last - first > 1 && first->length == kChunkBytes) {
            SortRun({first, last}, keys, depth + kChunkBytes, order);
        }
        first = last;
    }
}

} // namespace

void SortRows(std::vector<int32_t>& rows, const ColumnKeys& keys, SortOrder order) {
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (const int32_t row : rows) {
        const auto r = static_cast<std::size_t>(row);
        const auto length = static_cast<uint32_t>(std::min(keys.Key(r).size(), kChunkBytes));
        entries.push_back({keys.Prefix(r), length, row});
    }
    SortRun(entries, keys, 0, order);
    std::transform(entries.begin(), entries.end(), rows.begin(), [](const Entry& e) { return e.row; });
}

} // namespace SortKeys
