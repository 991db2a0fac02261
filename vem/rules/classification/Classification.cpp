#include "rules/classification/Classification.h"

#include "rules/classification/Decode.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/text/Accents.h"
#include "rules/text/Text.h"

#include <vemkern/VemError.h>

using vemkern::VemError;

std::string RequireSectorCode(std::string_view sSubsectorCode) {
    if (auto sector = Decode::BepaalSectorCode(sSubsectorCode))
        return *sector;
    throw VemError(MErrorHandler::kErrTypeMismatch, "frmZoeken.BepaalSectorCode",
                   "Type mismatch: subsector code '" + std::string(sSubsectorCode) + "' is not a number");
}

int8_t SectorNumber(std::string_view sectorCode) {
    if (sectorCode.size() != 2 || sectorCode.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    return static_cast<int8_t>((sectorCode[0] - '0') * 10 + (sectorCode[1] - '0'));
}

int8_t EducationSectorNumber(std::string_view sCode) {
    auto sector = Decode::BepaalSectorCode(Mid(sCode, 3, 2));
    return sector ? SectorNumber(*sector) : int8_t{-1};
}

Classification::Slot& Classification::Slots::SlotFor(std::type_index type) {
    const std::lock_guard<std::mutex> hold(mLock);
    for (auto& [made, slot] : mSlots)
        if (made == type)
            return *slot;
    return *mSlots.emplace_back(type, std::make_unique<Slot>()).second;
}

const Classification::Texts& Classification::TextsWithoutAccents() const {
    std::call_once(mWithoutAccents->made, [this] {
        Texts& folded = mWithoutAccents->texts;
        folded.texts.reserve(texts.size() + texts.size() / 64);
        folded.textBegin.reserve(textBegin.size());
        for (int32_t i = 0; i < Count(); ++i) {
            folded.texts += WithoutAccents(Text(i));
            folded.texts.push_back('\n');
            folded.textBegin.push_back(static_cast<uint32_t>(folded.texts.size()));
        }
    });
    return mWithoutAccents->texts;
}
