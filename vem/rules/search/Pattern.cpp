#include "rules/search/Pattern.h"

#include <algorithm>

namespace {

std::bitset<256> OneCharacter(unsigned char c) {
    std::bitset<256> tekens;
    tekens.set(c);
    return tekens;
}

std::bitset<256> Digits() {
    std::bitset<256> tekens;
    for (unsigned char c = '0'; c <= '9'; ++c)
        tekens.set(c);
    return tekens;
}

} // namespace

Pattern::Pattern(std::string_view sWoord) {
    // A match may start and end anywhere in the text: the pattern is "*", the word, "*".
    mTekens.push_back({Character::Kind::Star, {}});
    std::string run;
    for (size_t i = 0; i < sWoord.size(); ++i) {
        auto c = static_cast<unsigned char>(sWoord[i]);
        if (c == '[') {
            size_t na = ReadList(sWoord, i);
            if (na != i) {
                i = na;
                mVerplichtStuk = run.size() > mVerplichtStuk.size() ? run : mVerplichtStuk;
                run.clear();
                continue;
            }
            mGeldig = false;
            AddLiteral(c, run);
            continue;
        }
        if (c != '?' && c != '*' && c != '#') {
            AddLiteral(c, run);
            continue;
        }
        mLetterlijk = false;
        if (run.size() > mVerplichtStuk.size())
            mVerplichtStuk = run;
        run.clear();
        if (c == '*') {
            if (mTekens.back().kind != Character::Kind::Star)
                mTekens.push_back({Character::Kind::Star, {}});
        } else {
            mTekens.push_back({Character::Kind::One, c == '#' ? Digits() : std::bitset<256>().set()});
        }
    }
    if (run.size() > mVerplichtStuk.size())
        mVerplichtStuk = run;
    if (mTekens.back().kind != Character::Kind::Star)
        mTekens.push_back({Character::Kind::Star, {}});
}

void Pattern::AddLiteral(unsigned char c, std::string& run) {
    mTekens.push_back({Character::Kind::One, OneCharacter(c)});
    run.push_back(static_cast<char>(c));
}

// Reads the character list opened at `open`; returns the position of its "]", or `open`
// itself when the list is never closed (the "[" is then a plain character).
size_t Pattern::ReadList(std::string_view sWoord, size_t open) {
    size_t sluit = sWoord.find(']', open + 1);
    if (sluit == std::string_view::npos)
        return open;
    mLetterlijk = false;
    std::string_view lijst = sWoord.substr(open + 1, sluit - open - 1);
    if (lijst.empty())
        return sluit; // "[]" stands for no character at all
    bool omgekeerd = lijst.front() == '!';
    if (omgekeerd)
        lijst.remove_prefix(1);
    std::bitset<256> tekens;
    for (size_t i = 0; i < lijst.size(); ++i) {
        auto van = static_cast<unsigned char>(lijst[i]);
        if (i + 2 < lijst.size() && lijst[i + 1] == '-') {
            auto tot = static_cast<unsigned char>(lijst[i + 2]);
            for (unsigned c = van; c <= tot; ++c)
                tekens.set(c);
            i += 2;
        } else {
            tekens.set(van);
        }
    }
    mTekens.push_back({Character::Kind::One, omgekeerd ? ~tekens : tekens});
    return sluit;
}

bool Pattern::OccursIn(std::string_view sTekst) const {
    if (mLetterlijk)
        return sTekst.find(mVerplichtStuk) != std::string_view::npos;
    return MatchesAt(sTekst, 0);
}

// Wildcard matching with one back-tracking point (the last star met), which is complete
// for patterns whose other elements each match exactly one character.
bool Pattern::MatchesAt(std::string_view sTekst, size_t t) const {
    const size_t laatste = mTekens.size() - 1; // always a star
    size_t p = 0;
    size_t sterP = 0;
    size_t sterT = 0;
    bool ster = false;
    while (true) {
        if (p == laatste)
            return true;
        const Character& teken = mTekens[p];
        if (teken.kind == Character::Kind::Star) {
            ster = true;
            sterP = p++;
            sterT = t;
            continue;
        }
        if (t < sTekst.size() && teken.tekens.test(static_cast<unsigned char>(sTekst[t]))) {
            ++p;
            ++t;
            continue;
        }
        if (!ster || sterT >= sTekst.size())
            return false;
        p = sterP + 1;
        t = ++sterT;
    }
}

std::optional<std::pair<size_t, size_t>> Pattern::Find(std::string_view sTekst, size_t vanaf) const {
    if (mLetterlijk) {
        const size_t begin = sTekst.find(mVerplichtStuk, vanaf);
        if (begin == std::string_view::npos)
            return std::nullopt;
        return std::pair{begin, begin + mVerplichtStuk.size()};
    }
    for (size_t begin = vanaf; begin <= sTekst.size(); ++begin)
        if (const auto eind = ShortestEnd(sTekst, begin))
            return std::pair{begin, *eind};
    return std::nullopt;
}

// The positions the pattern can have reached in sTekst after each of its inner elements
// (the outer stars left out), starting at `begin`: the smallest one left at the end is
// the end of the shortest match.
std::optional<size_t> Pattern::ShortestEnd(std::string_view sTekst, size_t begin) const {
    std::vector<bool> bereikt(sTekst.size() + 1, false);
    bereikt[begin] = true;
    size_t eerste = begin;
    for (size_t p = 1; p + 1 < mTekens.size(); ++p) {
        std::vector<bool> volgende(sTekst.size() + 1, false);
        size_t nieuwEerste = sTekst.size() + 1;
        for (size_t t = eerste; t <= sTekst.size(); ++t) {
            if (!bereikt[t])
                continue;
            if (mTekens[p].kind == Character::Kind::Star) {
                std::fill(volgende.begin() + static_cast<std::ptrdiff_t>(t), volgende.end(), true);
                nieuwEerste = std::min(nieuwEerste, t);
                break;
            }
            if (t < sTekst.size() && mTekens[p].tekens.test(static_cast<unsigned char>(sTekst[t]))) {
                volgende[t + 1] = true;
                nieuwEerste = std::min(nieuwEerste, t + 1);
            }
        }
        if (nieuwEerste > sTekst.size())
            return std::nullopt;
        bereikt = std::move(volgende);
        eerste = nieuwEerste;
    }
    return eerste;
}

std::optional<std::string> FirstInvalidPattern(const std::vector<std::string>& woorden) {
    for (const std::string& woord : woorden)
        if (!Pattern(woord).IsValid())
            return woord;
    return std::nullopt;
}
