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
class Patroon {
public:
    explicit Patroon(std::string_view sWoord);

    // True when sTekst contains a stretch that matches the whole pattern.
    bool KomtVoorIn(std::string_view sTekst) const;
    // The first stretch of sTekst starting at or after `vanaf` that matches the word, as
    // [begin, end): the leftmost, and of those the shortest (possibly empty, for a word of
    // stars). Nothing when there is none.
    std::optional<std::pair<size_t, size_t>> Vind(std::string_view sTekst, size_t vanaf = 0) const;
    // True when the word has no pattern characters: it is matched as plain text.
    bool IsLetterlijk() const { return mLetterlijk; }
    // The longest run of plain characters every match must contain (the word itself
    // when it is plain); empty when the pattern has none.
    const std::string& VerplichtStuk() const { return mVerplichtStuk; }

private:
    struct Teken {
        enum class Soort { Een, Ster } soort;
        std::bitset<256> tekens; // the characters one position accepts
    };

    bool PastOp(std::string_view sTekst, size_t begin) const;
    std::optional<size_t> KortsteEinde(std::string_view sTekst, size_t begin) const;
    void VoegLetterlijkToe(unsigned char c, std::string& run);
    size_t LeesLijst(std::string_view sWoord, size_t open);

    std::vector<Teken> mTekens;
    std::string mVerplichtStuk;
    bool mLetterlijk = true;
};
