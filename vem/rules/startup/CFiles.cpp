/*
 * Keeps the table of required files, where slot access passes through the two At overloads, which
 * turn a 1-based index into an array position and throw for one outside 1 to 30.
 */
#include "rules/startup/CFiles.h"

#include <vemkern/VemError.h>

namespace {
std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}
} // namespace

CFiles::Slot& CFiles::At(int32_t index) {
    return const_cast<Slot&>(static_cast<const CFiles&>(*this).At(index));
}

const CFiles::Slot& CFiles::At(int32_t index) const {
    if (index < 1 || index > kSlots)
        throw vemkern::VemError(vemkern::kErrOutOfRange, "CFiles",
                                "Subscript out of range: required file " + std::to_string(index));
    return mSlots[static_cast<size_t>(index - 1)];
}

void CFiles::Add(const std::string& sFileNaam, bool bAanwezig, int32_t index) {
    // The slot is looked up first, so an index that throws leaves both the slots and the count
    // unchanged.
    Slot& slot = At(index);
    slot.fileNaam = sFileNaam;
    slot.aanwezig = FlagText(bAanwezig);
    ++mCount;
}

std::string CFiles::FileNaam(int32_t index) const {
    return At(index).fileNaam;
}

bool CFiles::aanwezig(int32_t index) const {
    return At(index).aanwezig == "True";
}

void CFiles::ChangeAanwezig(bool bAanwezig, int32_t index) {
    At(index).aanwezig = FlagText(!bAanwezig);
}
