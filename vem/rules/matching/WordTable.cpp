/*
 * Stores texts end to end in one block and finds them by number or, through a hash table, by
 * content. The table holds numbers, not texts, so SlotOf compares with the text in the list; a
 * collision goes on to the next slot. Add makes room before it looks for a slot, because growing
 * gives the words new slots, though their numbers stay.
 */
#include "rules/matching/WordTable.h"

#include <algorithm>
#include <cstring>

namespace Matching {

namespace {

// The n bytes at p (n at most 8) as one number; with n known, different bytes give
// different numbers.
uint64_t Bytes(const char* p, size_t n) {
    // The two reads overlap below 8 bytes: for 5 bytes they take bytes 0 to 3 and 1 to 4.
    if (n >= 4) {
        uint32_t begin = 0, eind = 0;
        std::memcpy(&begin, p, 4);
        std::memcpy(&eind, p + n - 4, 4);
        return begin | static_cast<uint64_t>(eind) << 32;
    }
    const auto byte = [&](size_t i) {
        return static_cast<uint64_t>(static_cast<unsigned char>(p[i]));
    };
    return n == 0 ? 0 : byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
}

// Eight bytes at a time (words are short), every bit of them mixed into the low bits
// that pick the slot.
uint64_t Hash(std::string_view s) {
    // The length goes in first, as Bytes gives "a" and "aaa" the same number.
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t h = s.size() * kMultiplier;
    size_t i = 0;
    // Strictly less, so the last step gets 1 to 8 bytes: a text of 8 skips the loop, one of 9
    // leaves 1.
    for (; i + 8 < s.size(); i += 8) {
        h = (h ^ Bytes(s.data() + i, 8)) * kMultiplier;
        h ^= h >> 29;
    }
    h = (h ^ Bytes(s.data() + i, s.size() - i)) * kMultiplier;
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}

} // namespace

uint32_t TextList::Add(std::string_view text) {
    mText.append(text);
    mEnd.push_back(static_cast<uint32_t>(mText.size()));
    return static_cast<uint32_t>(size() - 1);
}

size_t WordTable::SlotOf(std::string_view word) const {
    // Works as a remainder because the slot count is a power of two. The search ends because at
    // least half the slots stay empty.
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = Hash(word) & mask;; slot = (slot + 1) & mask)
        if (mSlots[slot] == 0 || mWords[mSlots[slot] - 1] == word)
            return slot;
}

void WordTable::Grow(size_t slots) {
    mSlots.assign(slots, 0);
    for (uint32_t id = 0; id < mWords.size(); ++id)
        mSlots[SlotOf(mWords[id])] = id + 1;
}

std::pair<uint32_t, bool> WordTable::Add(std::string_view word) {
    // With 64 slots the 33rd word doubles them, as 2 * 33 is more than 64.
    if (2 * (mWords.size() + 1) > mSlots.size())
        Grow(std::max<size_t>(64, mSlots.size() * 2));
    const size_t slot = SlotOf(word);
    if (mSlots[slot] != 0)
        return {mSlots[slot] - 1, false};
    mSlots[slot] = mWords.Add(word) + 1;
    return {mSlots[slot] - 1, true};
}

void WordTable::Reserve(size_t words) {
    size_t slots = 64;
    while (slots < 2 * words + 2)
        slots *= 2;
    if (slots > mSlots.size())
        Grow(slots);
}

std::optional<uint32_t> WordTable::Find(std::string_view word) const {
    // Before the first Add or Reserve there are no slots, and SlotOf would read outside the table.
    if (mSlots.empty())
        return std::nullopt;
    const uint32_t found = mSlots[SlotOf(word)];
    return found == 0 ? std::nullopt : std::optional<uint32_t>(found - 1);
}

} // namespace Matching
