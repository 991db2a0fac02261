#pragma once

#include <array>
#include <cstdint>
#include <string>

// The list of the files the program needs: 30 slots (1-based), each a path relative to
// the program folder and a present flag. An index outside 1 to 30 raises an
// out-of-range error.
class CFiles {
public:
    static constexpr int32_t kSlots = 30;

    // Stores name and flag in slot index and counts the call (whatever the slot).
    void Add(const std::string& sFileNaam, bool bAanwezig, int32_t index);
    int32_t Count() const { return mCount; }
    std::string FileNaam(int32_t index) const;
    bool aanwezig(int32_t index) const;
    // Stores the negation of bAanwezig; callers pass the slot's flag, so it flips it.
    void ChangeAanwezig(bool bAanwezig, int32_t index);

private:
    struct Slot {
        std::string fileNaam;
        std::string aanwezig = "False"; // the flag's text form, converted on each access
    };
    Slot& At(int32_t index);
    const Slot& At(int32_t index) const;

    std::array<Slot, kSlots> mSlots;
    int32_t mCount = 0;
};
