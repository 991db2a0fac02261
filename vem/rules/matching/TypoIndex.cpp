#include "rules/matching/TypoIndex.h"

#include <algorithm>
#include <string>

namespace Matching {

namespace {

// The words' forms are hashed as polynomials in kBase (mod 2^64), so that the hash of a form
// with one or two letters left out is made from the word's prefix hashes in a few steps
// instead of a pass over the form: a look-up costs the square of the word's length, not its cube.
constexpr uint64_t kBase = 0x100000001b3ull;

// The prefix hashes of a word and the powers of the base, up to its length.
class PrefixHashes {
public:
    explicit PrefixHashes(std::string_view word)
        : mPrefix(word.size() + 1, 0)
        , mPower(word.size() + 1, 1) {
        for (size_t i = 0; i < word.size(); ++i) {
            mPrefix[i + 1] = mPrefix[i] * kBase + static_cast<unsigned char>(word[i]) + 1;
            mPower[i + 1] = mPower[i] * kBase;
        }
    }
    // The hash of the word's letters [begin, end).
    uint64_t Part(size_t begin, size_t end) const {
        return mPrefix[end] - mPrefix[begin] * mPower[end - begin];
    }
    // The hash of a text of `letters` letters followed by one with hash `tail`.
    uint64_t Joined(uint64_t head, uint64_t tail, size_t tailLetters) const {
        return head * mPower[tailLetters] + tail;
    }

private:
    std::vector<uint64_t> mPrefix, mPower;
};

// The hash of a form and its length mixed, so that near polynomials spread over the table.
uint64_t Mixed(uint64_t h, size_t letters) {
    h ^= letters * 0x9e3779b97f4a7c15ull;
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 29);
}

// The hash of every form of the word with up to `deletions` (0 to 2) letters left out,
// itself among them. Leaving out either of two equal neighbours gives the same form: only
// the first is taken.
template <class Take> void DeletionForms(std::string_view word, int deletions, Take&& take) {
    const size_t n = word.size();
    const PrefixHashes h(word);
    take(Mixed(h.Part(0, n), n));
    if (deletions == 0 || n <= 1)
        return;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && word[i] == word[i - 1])
            continue;
        take(Mixed(h.Joined(h.Part(0, i), h.Part(i + 1, n), n - i - 1), n - 1));
        if (deletions == 1 || n <= 2)
            continue;
        for (size_t j = i + 1; j < n; ++j) {
            if (j > i + 1 && word[j] == word[j - 1])
                continue;
            const uint64_t voor = h.Joined(h.Part(0, i), h.Part(i + 1, j), j - i - 1);
            take(Mixed(h.Joined(voor, h.Part(j + 1, n), n - j - 1), n - 2));
        }
    }
}

// Deletions kept per vocabulary word: enough to meet every typed word within its allowed
// edits (a typed word of 8 letters or more meets a word of 7 or more with two).
int StoredDeletions(size_t letters) {
    return letters >= 7 ? 2 : letters >= 3 ? 1 : 0;
}

} // namespace

int AllowedEdits(size_t letters) {
    return letters < 4 ? 0 : letters <= 7 ? 1 : 2;
}

int EditDistance(std::string_view a, std::string_view b, int limit) {
    const size_t n = a.size(), m = b.size();
    // Each edit changes the length by one at most, so words differing more in length than the
    // limit need no table.
    if ((n > m ? n - m : m - n) > static_cast<size_t>(limit))
        return limit + 1;
    std::vector<int> vorige2(m + 1), vorige(m + 1), rij(m + 1);
    for (size_t j = 0; j <= m; ++j)
        vorige[j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        rij[0] = static_cast<int>(i);
        int kleinste = rij[0];
        for (size_t j = 1; j <= m; ++j) {
            const int kosten = a[i - 1] == b[j - 1] ? 0 : 1;
            rij[j] = std::min({vorige[j] + 1, rij[j - 1] + 1, vorige[j - 1] + kosten});
            // Two swapped neighbours cost one edit counted from two rows back: "gals" and "glas"
            // are 1 apart, not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                rij[j] = std::min(rij[j], vorige2[j - 2] + 1);
            kleinste = std::min(kleinste, rij[j]);
        }
        // No later row can come back under the limit: a swap reaches back two rows, but adds an
        // edit of its own.
        if (kleinste > limit)
            return limit + 1;
        // The three rows change places without copying; the oldest becomes rij and is overwritten
        // in the next round.
        std::swap(vorige2, vorige);
        std::swap(vorige, rij);
    }
    return std::min(vorige[m], limit + 1);
}

TypoIndex::TypoIndex(const std::vector<std::string_view>& words) {
    for (uint32_t id = 0; id < words.size(); ++id)
        mLongest = std::max(mLongest, words[id].size());
    for (uint32_t id = 0; id < words.size(); ++id)
        if (!words[id].empty())
            DeletionForms(words[id], StoredDeletions(words[id].size()),
                          [&](uint64_t vorm) { mForms.emplace_back(vorm, id); });
    std::sort(mForms.begin(), mForms.end());
    mForms.erase(std::unique(mForms.begin(), mForms.end()), mForms.end());
    mForms.shrink_to_fit();
}

std::vector<std::pair<uint32_t, int>>
TypoIndex::Near(std::string_view typed, const std::vector<std::string_view>& words, size_t* formed) const {
    const int toegestaan = AllowedEdits(typed.size());
    std::vector<uint32_t> kandidaten;
    // No word lies within the allowed edits of a word longer than the longest by more.
    if (toegestaan == 0 || typed.size() > mLongest + static_cast<size_t>(toegestaan))
        return {};
    DeletionForms(typed, toegestaan, [&](uint64_t h) {
        if (formed)
            ++*formed;
        for (auto it = std::lower_bound(mForms.begin(), mForms.end(), std::make_pair(h, uint32_t{0}));
             it != mForms.end() && it->first == h; ++it)
            kandidaten.push_back(it->second);
    });
    std::sort(kandidaten.begin(), kandidaten.end());
    kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
    std::vector<std::pair<uint32_t, int>> dichtbij;
    for (const uint32_t id : kandidaten) {
        const int afstand = EditDistance(typed, words[id], toegestaan);
        if (afstand >= 1 && afstand <= toegestaan)
            dichtbij.emplace_back(id, afstand);
    }
    return dichtbij;
}

} // namespace Matching
