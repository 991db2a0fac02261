#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the matching engine splits a text into words, alike for what is typed and for the
// classification's names (8-bit, Windows-1252): letters and digits make words, every
// other character (spaces, punctuation, brackets, hyphens, slashes) parts them, and an
// apostrophe inside a word is left out ("baby's" is "babys").
namespace Matching {

struct TextWord {
    std::string lowered; // in lower case, accents kept
    std::string folded;  // in lower case, without accents: the form the engine compares
    uint32_t begin = 0;  // its place in the text (0-based)
    uint32_t length = 0;
};
std::vector<TextWord> SplitWords(std::string_view cp1252);

// The words of a text one after another, as SplitWords gives them, without a string made
// for every word: what Lowered and Folded show holds until the next call of Next.
class WordScanner {
public:
    explicit WordScanner(std::string_view cp1252 = {}) { Start(cp1252); }
    void Start(std::string_view cp1252);
    // Moves on to the next word; false when there is none left.
    bool Next();
    std::string_view Lowered() const { return {mLowered.data(), mLetters}; }
    std::string_view Folded() const { return mAscii ? Lowered() : mFolded; }
    uint32_t Begin() const { return mBegin; }
    uint32_t Length() const { return mLength; }

private:
    std::string_view mText;
    size_t mAt = 0;
    std::string mLowered, mFolded; // mLowered: the word's mLetters letters, then room
    size_t mLetters = 0;
    bool mAscii = true; // the word is plain ASCII: folded as it is lowered
    uint32_t mBegin = 0, mLength = 0;
};

// The folded words alone, without their places.
std::vector<std::string> FoldedWords(std::string_view cp1252);

// Typed text in Windows-1252: UTF-8 text (valid, with a character beyond ASCII) is turned
// into Windows-1252 first, anything else is taken as it is.
std::string TypedCp1252(std::string_view text);

} // namespace Matching
