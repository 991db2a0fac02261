/*
 * Finds likely typos by comparing shortened forms of words instead of the words themselves. The
 * constructor hashes each word with some letters left out and sorts the hashes with the word ids;
 * Near shortens the typed word likewise, gathers the ids that share a hash, and measures the real
 * distance to each. The ids are places in the vocabulary, so Near must be given the same words, in
 * the same order, as the constructor.
 */
#include "rules/matching/TypoIndex.h"

#include <algorithm>
#include <string>

namespace Matching {

namespace {

uint64_t Hash(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Every form of the word with up to `deletions` letters left out, itself among them.
template <class Take> void DeletionForms(std::string_view word, int deletions, Take&& take) {
    take(word);
    if (deletions == 0 || word.size() <= 1)
        return;
    std::string korter;
    for (size_t i = 0; i < word.size(); ++i) {
        if (i > 0 && word[i] == word[i - 1])
            continue; // leaving out either of two equal letters gives the same form
        korter.assign(word.substr(0, i));
        korter.append(word.substr(i + 1));
        DeletionForms(korter, deletions - 1, take);
    }
}

// Deletions kept per vocabulary word: enough to meet every typed word within its allowed
// edits (a typed word of 8 letters or more meets a word of 7 or more with two).
int StoredDeletions(size_t letters) { return letters >= 7 ? 2 : letters >= 3 ? 1 : 0; }

} // namespace

int AllowedEdits(size_t letters) { return letters < 4 ? 0 : letters <= 7 ? 1 : 2; }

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
        if (!words[id].empty())
            DeletionForms(words[id], StoredDeletions(words[id].size()),
                          [&](std::string_view vorm) { mForms.emplace_back(Hash(vorm), id); });
    // Near's binary search needs this order. Leaving out the same two letters in either order
    // gives one form twice, and the sort brings such pairs together for unique.
    std::sort(mForms.begin(), mForms.end());
    mForms.erase(std::unique(mForms.begin(), mForms.end()), mForms.end());
    mForms.shrink_to_fit();
}

std::vector<std::pair<uint32_t, int>> TypoIndex::Near(std::string_view typed,
                                                      const std::vector<std::string_view>& words) const {
    const int toegestaan = AllowedEdits(typed.size());
    std::vector<uint32_t> kandidaten;
    if (toegestaan == 0)
        return {};
    DeletionForms(typed, toegestaan, [&](std::string_view vorm) {
        const uint64_t h = Hash(vorm);
        // Id 0 is the lowest, so the search lands on the first pair with this hash.
        for (auto it = std::lower_bound(mForms.begin(), mForms.end(), std::make_pair(h, uint32_t{0}));
             it != mForms.end() && it->first == h; ++it)
            kandidaten.push_back(it->second);
    });
    std::sort(kandidaten.begin(), kandidaten.end());
    kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
    std::vector<std::pair<uint32_t, int>> dichtbij;
    for (const uint32_t id : kandidaten) {
        // A shared hash is no proof: two words can share a form and still lie further apart than
        // allowed, and different forms can hash alike. Distance 0 is the typed word itself and is
        // left out.
        const int afstand = EditDistance(typed, words[id], toegestaan);
        if (afstand >= 1 && afstand <= toegestaan)
            dichtbij.emplace_back(id, afstand);
    }
    return dichtbij;
}

} // namespace Matching
