#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Matching {

// Texts by number (0, 1, ...), laid one after another in one block instead of a string
// each. A view of a text holds until the next Add.
class TextList {
public:
    uint32_t Add(std::string_view text);
    std::string_view operator[](size_t i) const {
        return std::string_view(mText).substr(mEnd[i], mEnd[i + 1] - mEnd[i]);
    }
    size_t size() const { return mEnd.size() - 1; }

private:
    std::string mText;
    std::vector<uint32_t> mEnd{0};
};

// Distinct words, each kept once and numbered in the order they were added; found again
// by a hash table over their numbers.
class WordTable {
public:
    // The word's number and whether it is new: a new word gets the next number.
    std::pair<uint32_t, bool> Add(std::string_view word);
    std::optional<uint32_t> Find(std::string_view word) const;
    // Room for this many words in all, so that adding them does not grow the table.
    void Reserve(size_t words);
    std::string_view operator[](size_t id) const { return mWords[id]; }
    size_t size() const { return mWords.size(); }

private:
    // The slot that holds word, or the empty slot where it belongs.
    size_t SlotOf(std::string_view word) const;
    void Grow(size_t slots);

    TextList mWords;
    std::vector<uint32_t> mSlots; // a word's number + 1 per slot; 0: empty
};

} // namespace Matching
