#include "rules/search/SortKeys.h"

#include "rules/threads/Parallel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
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

// Layout: the weights of all units, a 0, the case bits (most significant first), then the
// variants of all units with the trailing zeros left off (the last level, and one of equally
// many units on both sides wherever the levels before it are equal).
void AppendNameKey(std::string_view text, std::string& key) {
    const std::array<Collated, 256>& table = Table();
    std::size_t units = 0;
    for (const char c : text) {
        units += table[static_cast<unsigned char>(c)].units;
    }
    const std::size_t caseBytes = (units + 7) / 8;
    const std::size_t start = key.size();
    key.resize(start + units + 1 + caseBytes + units, '\0');
    char* weight = key.data() + start;
    char* caseBits = weight + units + 1;
    char* variant = caseBits + caseBytes;
    char* lastVariant = variant;
    std::size_t unit = 0;
    for (const char c : text) {
        const Collated& entry = table[static_cast<unsigned char>(c)];
        for (int i = 0; i < entry.units; ++i, ++unit) {
            *weight++ = static_cast<char>(entry.weights[i]);
            if (entry.upper) {
                caseBits[unit / 8] = static_cast<char>(caseBits[unit / 8] | (0x80 >> (unit % 8)));
            }
        }
        *variant = static_cast<char>(entry.variant);
        variant += entry.units;
        if (entry.variant != 0) {
            lastVariant = variant - entry.units + 1;
        }
    }
    key.resize(static_cast<std::size_t>(lastVariant - key.data()));
}

std::string NameKey(std::string_view text) {
    std::string key;
    key.reserve(text.size() * 2 + 2);
    AppendNameKey(text, key);
    return key;
}

// ---------------------------------------------------------------------------------------
// Ranks of a column

namespace {

// The rows' keys, made part by part (a part per range of rows, so that threads make them
// side by side): key r of a part ends at ends[r] and starts where key r - 1 ends.
struct KeyPart {
    std::string bytes;
    std::vector<uint32_t> ends;
};

constexpr std::size_t kRowsPerPart = 1 << 16;
constexpr std::size_t kParallelFrom = 1 << 16; // fewer rows are ranked on one thread

class Keys {
public:
    Keys(Collation collation, std::size_t rows, const std::function<std::string_view(std::size_t)>& text)
        : mParts((rows + kRowsPerPart - 1) / kRowsPerPart) {
        const auto makePart = [&](std::size_t p) {
            KeyPart& part = mParts[p];
            const std::size_t first = p * kRowsPerPart;
            const std::size_t last = std::min(rows, first + kRowsPerPart);
            part.ends.reserve(last - first);
            for (std::size_t row = first; row < last; ++row) {
                const std::string_view t = text(row);
                if (collation == Collation::Name) {
                    AppendNameKey(t, part.bytes);
                } else {
                    part.bytes.append(t);
                }
                part.ends.push_back(static_cast<uint32_t>(part.bytes.size()));
            }
        };
        if (rows >= kParallelFrom) {
            ParallelFor(mParts.size(), makePart);
        } else {
            for (std::size_t p = 0; p < mParts.size(); ++p) {
                makePart(p);
            }
        }
    }

    std::string_view Key(std::size_t row) const {
        const KeyPart& part = mParts[row / kRowsPerPart];
        const std::size_t r = row % kRowsPerPart;
        const std::size_t start = r == 0 ? 0 : part.ends[r - 1];
        return std::string_view(part.bytes).substr(start, part.ends[r] - start);
    }

private:
    std::vector<KeyPart> mParts;
};

// Ranking sorts the keys most significant bytes first: the rows whose keys agree so far are
// ordered on the next eight bytes, and on how many of them the key still has (a key that
// ends sooner comes first). A group whose keys agree to their end gets one rank.
constexpr std::size_t kChunkBytes = 8;
constexpr std::size_t kSmallRun = 16; // runs up to this size are sorted by insertion

struct Entry {
    uint64_t chunk = 0;
    uint32_t length = 0; // bytes of the key in the chunk
    uint32_t row = 0;
    bool SameChunk(const Entry& other) const { return chunk == other.chunk && length == other.length; }
    bool ChunkBefore(const Entry& other) const {
        return chunk != other.chunk ? chunk < other.chunk : length < other.length;
    }
};

void SetChunk(Entry& entry, std::string_view key, std::size_t from) {
    entry.length = static_cast<uint32_t>(std::min(key.size() - from, kChunkBytes));
    char padded[kChunkBytes] = {};
    std::memcpy(padded, key.data() + from, entry.length);
    uint64_t value = 0;
    std::memcpy(&value, padded, sizeof value);
    entry.chunk = std::endian::native == std::endian::little ? __builtin_bswap64(value) : value;
}

void InsertionSort(std::span<Entry> run) {
    for (auto it = run.begin() + 1; it < run.end(); ++it) {
        const Entry entry = *it;
        auto hole = it;
        for (; hole != run.begin() && entry.ChunkBefore(*(hole - 1)); --hole) {
            *hole = *(hole - 1);
        }
        *hole = entry;
    }
}

// Gives the rows of a run ranks from `first` on, one per distinct key; the run's entries
// hold their chunk at `depth` already.
class Ranker {
public:
    Ranker(const Keys& keys, std::vector<uint32_t>& ranks, uint32_t first)
        : mKeys(keys)
        , mRanks(ranks)
        , mNext(first) {}

    void Rank(std::span<Entry> run, std::size_t depth) {
        if (run.size() > kSmallRun) {
            std::sort(run.begin(), run.end(),
                      [](const Entry& a, const Entry& b) { return a.ChunkBefore(b); });
        } else {
            InsertionSort(run);
        }
        for (auto first = run.begin(); first != run.end();) {
            const auto last =
                std::find_if(first + 1, run.end(), [&](const Entry& e) { return !e.SameChunk(*first); });
            if (last - first > 1 && first->length == kChunkBytes) {
                const std::span<Entry> group(first, last);
                FetchChunks(group, depth + kChunkBytes);
                Rank(group, depth + kChunkBytes);
            } else {
                for (auto equal = first; equal != last; ++equal) {
                    mRanks[equal->row] = mNext;
                }
                ++mNext;
            }
            first = last;
        }
    }

    void FetchChunks(std::span<Entry> run, std::size_t depth) const {
        constexpr std::size_t kAhead = 16; // rows whose keys are fetched ahead of their use
        for (std::size_t i = 0; i < run.size(); ++i) {
            if (i + kAhead < run.size()) {
                __builtin_prefetch(mKeys.Key(run[i + kAhead].row).data() + depth);
            }
            SetChunk(run[i], mKeys.Key(run[i].row), depth);
        }
    }

    uint32_t Next() const { return mNext; }

private:
    const Keys& mKeys;
    std::vector<uint32_t>& mRanks;
    uint32_t mNext;
};

// Many rows: they are dealt into buckets by their keys' first two bytes, the buckets are
// ranked side by side, each from 0, and then moved up by the distinct keys of the buckets
// before them. The ranks are those of ranking all rows at once.
void RankInBuckets(const Keys& keys, std::vector<Entry>& entries, std::vector<uint32_t>& ranks) {
    constexpr std::size_t kBuckets = 1 << 16;
    const auto bucketOf = [](const Entry& e) {
        return static_cast<std::size_t>(e.chunk >> 48);
    };
    std::vector<std::size_t> begin(kBuckets + 1, 0);
    for (const Entry& e : entries) {
        ++begin[bucketOf(e) + 1];
    }
    std::partial_sum(begin.begin(), begin.end(), begin.begin());
    // Dealt in place: each entry is swapped into the next free place of its bucket.
    {
        std::vector<std::size_t> at(begin.begin(), begin.end() - 1);
        for (std::size_t b = 0; b < kBuckets; ++b) {
            while (at[b] < begin[b + 1]) {
                Entry& e = entries[at[b]];
                const std::size_t home = bucketOf(e);
                if (home == b) {
                    ++at[b];
                } else {
                    std::swap(e, entries[at[home]++]);
                }
            }
        }
    }
    std::vector<std::size_t> used;
    for (std::size_t b = 0; b < kBuckets; ++b) {
        if (begin[b + 1] > begin[b]) {
            used.push_back(b);
        }
    }
    // The largest buckets first, so that no thread is left with a big one at the end.
    std::vector<std::size_t> bySize = used;
    std::sort(bySize.begin(), bySize.end(), [&](std::size_t a, std::size_t b) {
        return begin[a + 1] - begin[a] > begin[b + 1] - begin[b];
    });
    std::vector<uint32_t> distinct(kBuckets, 0);
    ParallelFor(bySize.size(), [&](std::size_t i) {
        const std::size_t b = bySize[i];
        Ranker ranker(keys, ranks, 0);
        ranker.Rank({entries.data() + begin[b], begin[b + 1] - begin[b]}, 0);
        distinct[b] = ranker.Next();
    });
    std::vector<uint32_t> offset(kBuckets, 0);
    uint32_t next = 0;
    for (std::size_t b : used) {
        offset[b] = next;
        next += distinct[b];
    }
    ParallelFor(used.size(), [&](std::size_t i) {
        const std::size_t b = used[i];
        for (std::size_t e = begin[b]; e < begin[b + 1]; ++e) {
            ranks[entries[e].row] += offset[b];
        }
    });
}

} // namespace

ColumnRanks ColumnRanks::Make(Collation collation, std::size_t rows,
                              const std::function<std::string_view(std::size_t row)>& text) {
    const Keys keys(collation, rows, text);
    std::vector<Entry> entries(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        entries[row].row = static_cast<uint32_t>(row);
    }
    ColumnRanks ranks;
    ranks.mRanks.resize(rows);
    Ranker ranker(keys, ranks.mRanks, 0);
    if (rows >= kParallelFrom) {
        ParallelFor((rows + kRowsPerPart - 1) / kRowsPerPart, [&](std::size_t p) {
            const std::size_t first = p * kRowsPerPart;
            ranker.FetchChunks({entries.data() + first, std::min(rows - first, kRowsPerPart)}, 0);
        });
        RankInBuckets(keys, entries, ranks.mRanks);
    } else if (rows > 0) {
        ranker.FetchChunks(entries, 0);
        ranker.Rank(entries, 0);
    }
    return ranks;
}

ColumnRanks::ColumnRanks(const std::vector<std::string>& texts, Collation collation)
    : ColumnRanks(
          Make(collation, texts.size(), [&](std::size_t row) { return std::string_view(texts[row]); })) {}

// Equal ranks keep their order in `rows`: each row is sorted together with its position.
namespace {

// Each row's sort key: its rank in the order, then its position, so that equal texts
// keep their order in both orders.
std::vector<uint64_t> SortableRows(const std::vector<int32_t>& rows, const ColumnRanks& ranks,
                                   SortOrder order) {
    std::vector<uint64_t> sortable(rows.size());
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const uint32_t rank = ranks.Rank(static_cast<std::size_t>(rows[position]));
        const uint32_t ordered = order == SortOrder::Ascending ? rank : ~rank;
        sortable[position] = (static_cast<uint64_t>(ordered) << 32) | position;
    }
    return sortable;
}

} // namespace

void SortRows(std::vector<int32_t>& rows, const ColumnRanks& ranks, SortOrder order) {
    std::vector<uint64_t> sortable = SortableRows(rows, ranks, order);
    std::sort(sortable.begin(), sortable.end());
    const std::vector<int32_t> unsorted = rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = unsorted[static_cast<uint32_t>(sortable[i])];
    }
}

std::vector<int32_t> FirstSortedRows(const std::vector<int32_t>& rows, const ColumnRanks& ranks,
                                     SortOrder order, std::size_t n) {
    std::vector<uint64_t> sortable = SortableRows(rows, ranks, order);
    n = std::min(n, sortable.size());
    std::partial_sort(sortable.begin(), sortable.begin() + static_cast<std::ptrdiff_t>(n), sortable.end());
    std::vector<int32_t> first(n);
    for (std::size_t i = 0; i < n; ++i)
        first[i] = rows[static_cast<uint32_t>(sortable[i])];
    return first;
}

} // namespace SortKeys
