#include "rules/matching/NameIndex.h"

#include "rules/matching/TextWords.h"
#include "rules/threads/Parallel.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace Matching {

namespace {

using Field = vemkern::CSynoniemList::Field;

std::string_view SpacesTrimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The distinct texts of one field of a run's names, numbered in the order first met. The
// names of one education mostly follow one another, so a text is often the last one again.
class FieldTexts {
public:
    uint32_t Add(std::string_view text) {
        if (!mLast || text != mLastText) {
            mLast = mTable.Add(text).first;
            mLastText = text;
        }
        return *mLast;
    }
    const WordTable& Table() const { return mTable; }

private:
    WordTable mTable;
    std::string_view mLastText;
    std::optional<uint32_t> mLast;
};

// A run of names, gone through on its own with its own numbers for words, education
// numbers and levels, which joining the runs turns into those of the whole index.
struct Piece {
    uint32_t first = 0, end = 0; // the names first to end - 1
    size_t scratch = 0;          // where the run's own word numbers of its names begin in the scratch
    WordTable words;
    TextList shown;
    std::vector<uint32_t> frequency;
    FieldTexts numbers, levels;

    // Set when the runs are joined, per word, education number and level of the run:
    std::vector<uint32_t> wordId;    // its id in the index
    std::vector<int32_t> numberId;   // its id in the index
    std::vector<uint16_t> levelId;   // its id in the index
    std::vector<uint32_t> postingAt; // where the word's next name goes in postings
};

constexpr size_t kViewed = static_cast<size_t>(Field::Hoofdnaam) + 1;

// A name of n bytes holds at most this many words: each one letter or more, with a byte
// between two.
size_t WordsAtMost(std::string_view naam) {
    return (naam.size() + 1) / 2;
}

// Reads the run's names: the run's own numbers of each name's distinct words (in order,
// into the scratch, their count into nameBegin's next place), of its education and of its
// level, and whether it is its education's main name.
void ReadPiece(const vemkern::CSynoniemList& list, Piece& p, uint32_t* scratch, NameIndex& index) {
    WordScanner scanner;
    std::array<std::string_view, kViewed> velden;
    const auto veld = [&](Field f) {
        return velden[static_cast<size_t>(f)];
    };
    uint32_t* volgende = scratch + p.scratch;
    for (uint32_t r = p.first; r < p.end; ++r) {
        list.Views(static_cast<int32_t>(r) + 1, velden);
        uint32_t* const begin = volgende;
        scanner.Start(veld(Field::Naam));
        while (scanner.Next()) {
            const auto [woord, nieuw] = p.words.Add(scanner.Folded());
            if (nieuw) {
                p.shown.Add(scanner.Lowered());
                p.frequency.push_back(0);
            }
            if (std::find(begin, volgende, woord) == volgende) {
                *volgende++ = woord;
                ++p.frequency[woord];
            }
        }
        index.nameBegin[r + 1] = static_cast<uint32_t>(volgende - begin);
        index.numberOf[r] = static_cast<int32_t>(p.numbers.Add(veld(Field::Opleidingsnummer)));
        index.levelOf[r] = static_cast<uint16_t>(p.levels.Add(veld(Field::SynVEMCode).substr(0, 2)));
        index.isMain[r] = veld(Field::Naam) == veld(Field::Hoofdnaam) ||
                          SpacesTrimmed(veld(Field::Naam)) == SpacesTrimmed(veld(Field::Hoofdnaam));
    }
}

// The ids in `whole` of the run's texts `own`, added to it when new.
template <class Id> std::vector<Id> Joined(const WordTable& own, WordTable& whole) {
    std::vector<Id> ids(own.size());
    for (size_t i = 0; i < own.size(); ++i)
        ids[i] = static_cast<Id>(whole.Add(own[i]).first);
    return ids;
}

// The runs' words, education numbers and levels numbered for the whole index, run after
// run, so that each keeps the place where the names first hold it; and where each run's
// names go.
void JoinPieces(std::vector<Piece>& pieces, NameIndex& index) {
    WordTable niveaus;
    for (Piece& p : pieces) {
        p.wordId = Joined<uint32_t>(p.words, index.vocabulary);
        for (uint32_t w = 0; w < p.words.size(); ++w) {
            if (p.wordId[w] == index.frequency.size()) {
                index.shown.Add(p.shown[w]);
                index.frequency.push_back(0);
            }
            index.frequency[p.wordId[w]] += p.frequency[w];
        }
        p.levelId = Joined<uint16_t>(p.levels.Table(), niveaus);
    }
    WordTable nummers;
    size_t alleNummers = 0;
    for (const Piece& p : pieces)
        alleNummers += p.numbers.Table().size();
    nummers.Reserve(alleNummers);
    for (Piece& p : pieces)
        p.numberId = Joined<int32_t>(p.numbers.Table(), nummers);
    index.numbers = static_cast<int32_t>(nummers.size());
    for (size_t l = 0; l < niveaus.size(); ++l)
        index.levelCodes.emplace_back(niveaus[l]);
    for (size_t r = 1; r < index.nameBegin.size(); ++r)
        index.nameBegin[r] += index.nameBegin[r - 1];
    index.nameWords.resize(index.nameBegin.back());
    index.postings.resize(index.nameBegin.back());
    index.postingBegin.resize(index.frequency.size() + 1);
    for (size_t w = 0; w < index.frequency.size(); ++w)
        index.postingBegin[w + 1] = index.postingBegin[w] + index.frequency[w];
    std::vector<uint32_t> vul(index.postingBegin.begin(), index.postingBegin.end() - 1);
    for (Piece& p : pieces) {
        p.postingAt.resize(p.words.size());
        for (uint32_t w = 0; w < p.words.size(); ++w) {
            p.postingAt[w] = vul[p.wordId[w]];
            vul[p.wordId[w]] += p.frequency[w];
        }
    }
}

// The run's names' words, postings, education numbers and levels in the index's ids.
void FillPiece(Piece& p, const uint32_t* scratch, NameIndex& index) {
    const uint32_t* woorden = scratch + p.scratch;
    for (uint32_t r = p.first; r < p.end; ++r) {
        for (uint32_t at = index.nameBegin[r]; at < index.nameBegin[r + 1]; ++at) {
            const uint32_t woord = *woorden++;
            index.nameWords[at] = p.wordId[woord];
            index.postings[p.postingAt[woord]++] = r;
        }
        index.numberOf[r] = p.numberId[static_cast<size_t>(index.numberOf[r])];
        index.levelOf[r] = p.levelId[index.levelOf[r]];
    }
}

size_t PiecesFor(size_t names) {
    return std::min(1 + names / 4096, 4 * ParallelThreads());
}

} // namespace

NameIndex IndexNames(const vemkern::CSynoniemList& list, size_t pieces) {
    const auto names = static_cast<uint32_t>(list.SynCount());
    pieces = std::max<size_t>(1, pieces == 0 ? PiecesFor(names) : pieces);
    std::vector<Piece> runs(pieces);
    ParallelFor(pieces, [&](size_t i) {
        Piece& p = runs[i];
        p.first = static_cast<uint32_t>(names * i / pieces);
        p.end = static_cast<uint32_t>(names * (i + 1) / pieces);
        for (uint32_t r = p.first; r < p.end; ++r)
            p.scratch += WordsAtMost(list.View(static_cast<int32_t>(r) + 1, Field::Naam));
    });
    size_t plaats = 0;
    for (Piece& p : runs)
        plaats += std::exchange(p.scratch, plaats);
    // Room for the most words the names could hold, of which only the pages written take
    // memory; given back as a whole once the index is made.
    const auto scratch = std::make_unique_for_overwrite<uint32_t[]>(plaats);

    NameIndex index;
    index.nameBegin.resize(names + size_t{1});
    index.numberOf.resize(names);
    index.levelOf.resize(names);
    index.isMain.resize(names);
    ParallelFor(pieces, [&](size_t i) { ReadPiece(list, runs[i], scratch.get(), index); });
    JoinPieces(runs, index);
    ParallelFor(pieces, [&](size_t i) { FillPiece(runs[i], scratch.get(), index); });
    return index;
}

} // namespace Matching
