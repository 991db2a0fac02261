#include <vemkern/RecordLists.h>
#include <vemkern/VemError.h>

#include <algorithm>
#include <array>
#include <limits>

namespace vemkern {

namespace detail {

namespace {
constexpr std::size_t kBlockEntries = 1024;
}

TextTable::TextTable(const char* className, std::size_t fieldCount, int32_t capacity)
    : mClassName(className)
    , mFieldCount(fieldCount)
    , mCapacity(capacity) {}

void TextTable::CheckIndex(int64_t i, const char* member) const {
    if (i < 1 || i > mCapacity)
        throw VemError(kErrOutOfRange, std::string(mClassName) + "." + member,
                       "Index out of range: " + std::to_string(i));
}

void TextTable::Add(int32_t i, std::span<std::string> fields, const char* member) {
    if (i > mCapacity)
        mCapacity = std::min<int64_t>(mCapacity * 2, std::numeric_limits<int32_t>::max());
    CheckIndex(i, member);
    const auto entry = static_cast<std::size_t>(i - 1);
    const std::size_t block = entry / kBlockEntries;
    while (mBlocks.size() <= block)
        mBlocks.push_back(std::make_unique<std::string[]>(kBlockEntries * mFieldCount));
    std::string* slot = &mBlocks[block][(entry % kBlockEntries) * mFieldCount];
    std::move(fields.begin(), fields.end(), slot);
    ++mCount;
}

const std::string& TextTable::Field(int32_t i, std::size_t field, const char* member) const {
    static const std::string empty;
    CheckIndex(i, member);
    const auto entry = static_cast<std::size_t>(i - 1);
    const std::size_t block = entry / kBlockEntries;
    return block < mBlocks.size() ? mBlocks[block][(entry % kBlockEntries) * mFieldCount + field] : empty;
}

} // namespace detail

// ---------------------------------------------------------------------------- CVEMList

CVEMList::CVEMList()
    : mTable("CVEMList", 3, 14000) {}

void CVEMList::Add(std::string sVEMCode, std::string sVEMOpleidingsnummer, std::string sVEMOmschrijving,
                   int32_t i) {
    std::array fields{std::move(sVEMCode), std::move(sVEMOpleidingsnummer), std::move(sVEMOmschrijving)};
    mTable.Add(i, fields, "Add");
}

const std::string& CVEMList::VEMCode(int32_t i) const {
    return mTable.Field(i, 0, "VEMCode");
}
const std::string& CVEMList::VEMOpleidingsnummer(int32_t i) const {
    return mTable.Field(i, 1, "VEMOpleidingsnummer");
}
const std::string& CVEMList::VEMOmschrijving(int32_t i) const {
    return mTable.Field(i, 2, "VEMOmschrijving");
}

// ----------------------------------------------------------------------- CSynoniemList

CSynoniemList::CSynoniemList()
    : mTable("CSynoniemList", 7, 14000) {}

void CSynoniemList::Add(std::string sSynVEMCode, std::string sOpleidingsnummer, std::string sVolgnummer,
                        std::string sNaam, std::string sHoofdnaam, std::string sOpleidingEnVolgNummer,
                        std::string sRichtingEnNiveau, int32_t k) {
    std::array fields{std::move(sSynVEMCode),      std::move(sOpleidingsnummer),
                      std::move(sVolgnummer),      std::move(sNaam),
                      std::move(sHoofdnaam),       std::move(sOpleidingEnVolgNummer),
                      std::move(sRichtingEnNiveau)};
    mTable.Add(k, fields, "Add");
}

const std::string& CSynoniemList::SynVEMCode(int32_t k) const {
    return mTable.Field(k, 0, "SynVEMCode");
}
const std::string& CSynoniemList::Opleidingsnummer(int32_t k) const {
    return mTable.Field(k, 1, "Opleidingsnummer");
}
const std::string& CSynoniemList::Volgnummer(int32_t k) const {
    return mTable.Field(k, 2, "Volgnummer");
}
const std::string& CSynoniemList::Naam(int32_t k) const {
    return mTable.Field(k, 3, "Naam");
}
const std::string& CSynoniemList::Hoofdnaam(int32_t k) const {
    return mTable.Field(k, 4, "Hoofdnaam");
}
const std::string& CSynoniemList::OpleidingEnVolgNummer(int32_t k) const {
    return mTable.Field(k, 5, "OpleidingEnVolgNummer");
}
const std::string& CSynoniemList::RichtingEnNiveau(int32_t k) const {
    return mTable.Field(k, 6, "RichtingEnNiveau");
}

// --------------------------------------------------------------------------- CCodering

CCodering::CCodering()
    : mTable("CCodering", 3, 2000) {}

void CCodering::Add(std::string sCode, std::string sOmschrijving, std::string sUitFile, int32_t i) {
    std::array fields{std::move(sCode), std::move(sOmschrijving), std::move(sUitFile)};
    mTable.Add(i, fields, "Add");
}

const std::string& CCodering::Code(int32_t i) const {
    return mTable.Field(i, 0, "Code");
}
const std::string& CCodering::Omschrijving(int32_t i) const {
    return mTable.Field(i, 1, "Omschrijving");
}
const std::string& CCodering::UitFile(int32_t i) const {
    return mTable.Field(i, 2, "UitFile");
}

std::string CCodering::FindCodeOmschrijving(const std::string& sCode, const std::string& sUitFile) const {
    const int32_t count = Count();
    for (int32_t i = 1; i <= count; ++i) {
        if (UitFile(i) == sUitFile && Code(i) == sCode)
            return Code(i) + " " + Omschrijving(i);
    }
    return {};
}

} // namespace vemkern
