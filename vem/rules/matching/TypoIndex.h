#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Matching {

// The distance between two words in edits (a letter put in, left out, changed, or two
// neighbours swapped: the optimal string alignment distance); any distance above limit
// is given as limit + 1.
int EditDistance(std::string_view a, std::string_view b, int limit);

// How many edits a typed word of this many letters may hold and still count as a typo:
// none below 4 letters, 1 up to 7, 2 beyond.
int AllowedEdits(size_t letters);

// The words of a vocabulary within a few edits of a typed word, found through their
// deletion neighbourhoods (every form with up to two letters left out), so that a
// look-up never goes over the whole vocabulary.
class TypoIndex {
public:
    // words: the vocabulary, by id; words not to be found may be given as empty.
    explicit TypoIndex(const std::vector<std::string_view>& words);
    // The ids of the words within AllowedEdits(typed.size()) edits of typed, other than
    // typed itself, with their distances. A word longer than the longest word plus its
    // allowed edits is near none and forms no variant; any other costs the square of its
    // length. formed, when given, is raised by the number of variants looked up.
    std::vector<std::pair<uint32_t, int>>
    Near(std::string_view typed, const std::vector<std::string_view>& words, size_t* formed = nullptr) const;
    size_t Bytes() const { return mForms.capacity() * sizeof(mForms[0]); }

private:
    std::vector<std::pair<uint64_t, uint32_t>> mForms; // (hash of a deletion form, word id), sorted
    size_t mLongest = 0;                               // the letters of the longest word
};

} // namespace Matching
