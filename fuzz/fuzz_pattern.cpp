// Compares the filter's pattern matcher with a plain reference matcher, result for result.
// The reference walks the pattern text itself by recursive backtracking (memoised): "?" any
// character, "*" any run, "#" a digit, "[..]" a list up to the first "]" after the "[",
// with "!" first to invert and "a-z" ranges; "[]" takes no character; an opening "[" that
// is never closed is a plain character. Input: byte 1 the pattern's length (0-63), then
// the pattern and the text. Each pattern is also tried on a text that holds an instance
// of it, so that matches are common.

#include "rules/search/MFormMainActies_Tekst.h"
#include "rules/search/Pattern.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool holds, const char* what, std::string_view pattern, std::string_view text) {
    if (!holds) {
        std::fprintf(stderr, "fuzz_patroon: %s: pattern \"%.*s\" text \"%.*s\"\n", what,
                     static_cast<int>(pattern.size()), pattern.data(), static_cast<int>(text.size()),
                     text.data());
        std::abort();
    }
}

bool InList(std::string_view list, unsigned char c) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto from = static_cast<unsigned char>(list[i]);
        if (i + 2 < list.size() && list[i + 1] == '-') {
            if (from <= c && c <= static_cast<unsigned char>(list[i + 2]))
                return true;
            i += 2;
        } else if (from == c) {
            return true;
        }
    }
    return false;
}

class Reference {
public:
    Reference(std::string_view pattern, std::string_view text)
        : mP(pattern)
        , mT(text)
        , mMemo((pattern.size() + 1) * (text.size() + 1), -1) {}

    bool Contains() {
        for (std::size_t start = 0; start <= mT.size(); ++start)
            if (MatchesAt(0, start))
                return true;
        return false;
    }

private:
    // The pattern from p on matches a stretch of the text starting at t.
    bool MatchesAt(std::size_t p, std::size_t t) {
        if (p == mP.size())
            return true;
        int8_t& memo = mMemo[p * (mT.size() + 1) + t];
        if (memo < 0)
            memo = Step(p, t) ? 1 : 0;
        return memo == 1;
    }

    bool Step(std::size_t p, std::size_t t) {
        const bool more = t < mT.size();
        const auto c = more ? static_cast<unsigned char>(mT[t]) : 0;
        switch (mP[p]) {
        case '*':
            return MatchesAt(p + 1, t) || (more && MatchesAt(p, t + 1));
        case '?':
            return more && MatchesAt(p + 1, t + 1);
        case '#':
            return more && c >= '0' && c <= '9' && MatchesAt(p + 1, t + 1);
        case '[': {
            const std::size_t close = mP.find(']', p + 1);
            if (close == std::string_view::npos)
                break;
            std::string_view list = mP.substr(p + 1, close - p - 1);
            if (list.empty())
                return MatchesAt(close + 1, t);
            const bool inverted = list.front() == '!';
            if (inverted)
                list.remove_prefix(1);
            return more && InList(list, c) != inverted && MatchesAt(close + 1, t + 1);
        }
        default:
            break;
        }
        return more && c == static_cast<unsigned char>(mP[p]) && MatchesAt(p + 1, t + 1);
    }

    std::string_view mP;
    std::string_view mT;
    std::vector<int8_t> mMemo;
};

// A text the pattern matches: each element replaced by a character it takes.
std::string Instance(std::string_view pattern) {
    std::string text;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        const char c = pattern[p];
        if (c == '?' || c == '*')
            text += c == '?' ? "x" : "ab";
        else if (c == '#')
            text += '7';
        else if (c == '[' && pattern.find(']', p + 1) != std::string_view::npos) {
            const std::size_t close = pattern.find(']', p + 1);
            if (close > p + 1 && pattern[p + 1] != '!')
                text += pattern[p + 1];
            p = close;
        } else
            text += c;
    }
    return text;
}

void Compare(std::string_view pattern, std::string_view text) {
    const bool expected = Reference(pattern, text).Contains();
    const Pattern patroon(pattern);
    Require(patroon.OccursIn(text) == expected, "Patroon disagrees with the reference", pattern, text);
    Require(MFormMainActies::BevatTekst(text, pattern) == expected, "BevatTekst disagrees with the reference",
            pattern, text);
    if (expected)
        Require(text.find(patroon.RequiredPiece()) != std::string_view::npos,
                "a match without the pattern's required part", pattern, text);
    if (patroon.IsLiteral())
        Require(expected == (text.find(pattern) != std::string_view::npos),
                "a plain word not matched as text", pattern, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t patternLength = std::min<std::size_t>(data[0] % 64, bytes.size());
    const std::string_view pattern = bytes.substr(0, patternLength);
    const std::string_view text = bytes.substr(patternLength, 512);
    Compare(pattern, text);
    const std::string half(text.substr(0, text.size() / 2));
    Compare(pattern, half + Instance(pattern) + std::string(text.substr(text.size() / 2)));
    return 0;
}
