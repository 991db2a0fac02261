#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A filter word as a pattern: "?" any one character, "*" any run of characters (also
// none), "#" any one digit, "[..]" any one character of the list (a hyphen between two
// characters gives the range between them, "!" right after "[" inverts the list). An
// opening "[" that is never closed stands for itself. Characters compare as bytes, so
// callers lower both sides when letter case should not count.
class Pattern {
public:
    explicit Pattern(std::string_view sWoord);

    // True when sTekst contains a stretch that matches the whole pattern.
    bool OccursIn(std::string_view sTekst) const;
    // The first stretch of sTekst starting at or after `vanaf` that matches the word, as
    // [begin, end): the leftmost, and of those the shortest (possibly empty, for a word of
    // stars). Nothing when there is none.
    std::optional<std::pair<size_t, size_t>> Find(std::string_view sTekst, size_t vanaf = 0) const;
    // False when the word opens a list ("[") that it never closes: such a "[" stands for
    // itself, which is seldom what was meant.
    bool IsValid() const { return mGeldig; }
    // True when the word has no pattern characters: it is matched as plain text.
    bool IsLiteral() const { return mLetterlijk; }
    // The longest run of plain characters every match must contain (the word itself
    // when it is plain); empty when the pattern has none.
    const std::string& RequiredPiece() const { return mVerplichtStuk; }

private:
    struct Character {
        enum class Kind { One, Star } kind;
        std::bitset<256> tekens; // the characters one position accepts
    };

    bool MatchesAt(std::string_view sTekst, size_t begin) const;
    std::optional<size_t> ShortestEnd(std::string_view sTekst, size_t begin) const;
    void AddLiteral(unsigned char c, std::string& run);
    size_t ReadList(std::string_view sWoord, size_t open);

    std::vector<Character> mTekens;
    std::string mVerplichtStuk;
    bool mLetterlijk = true;
    bool mGeldig = true;
};

// The first of the filter words that is not a valid pattern; nothing when all are.
std::optional<std::string> FirstInvalidPattern(const std::vector<std::string>& woorden);
