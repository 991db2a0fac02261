#pragma once

#include "rules/matching/WordTable.h"

#include <vemkern/RecordLists.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Matching {

// Makes the new elements of a vector without setting them: the index's long arrays are
// filled on several threads, each writing its own part first, and setting them all to
// zero on one thread beforehand would take as long again.
template <class T> struct UnsetAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UnsetAllocator<U>; };
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
template <class T> using Unset = std::vector<T, UnsetAllocator<T>>;

// The words of every name of an education list, as the matching index looks them up.
// Names are numbered from 0 (entry k of the list is name k - 1); words by the order in
// which the names first hold them, as are education numbers and levels.
struct NameIndex {
    WordTable vocabulary;            // every folded word of the names
    TextList shown;                  // per word: its first spelling, in lower case with its accents
    std::vector<uint32_t> frequency; // per word: the names holding it
    // Per name: its distinct words, in order, laid one after another.
    Unset<uint32_t> nameBegin{0};
    Unset<uint32_t> nameWords;
    // Per word: the names that hold it, in order.
    std::vector<uint32_t> postingBegin{0};
    Unset<uint32_t> postings;

    Unset<int32_t> numberOf; // per name: a dense id of its education number
    int32_t numbers = 0;
    Unset<uint8_t> isMain;               // the name is its education's main name
    std::vector<std::string> levelCodes; // the levels: the first two characters of the code
    Unset<uint16_t> levelOf;             // per name: its level in levelCodes

    std::span<const uint32_t> NameWords(size_t name) const {
        return {nameWords.data() + nameBegin[name], nameBegin[name + 1] - nameBegin[name]};
    }
    std::span<const uint32_t> Postings(size_t word) const {
        return {postings.data() + postingBegin[word], postingBegin[word + 1] - postingBegin[word]};
    }
};

// The index of the list's names. They are split into `pieces` runs of names, each gone
// through on a thread of its own and then joined in order, so that the index is the same
// for any number of pieces (0: as many as suit the threads there are).
NameIndex IndexNames(const vemkern::CSynoniemList& list, size_t pieces = 0);

} // namespace Matching
