/*
 * Fills a row's cached field on demand. Value hands section and key to ReadSetting through
 * mSection and mKey, so both must be set before the call.
 */
#include "rules/settings/CReadIniFile.h"

#include "rules/common/ProgramFolder.h"
#include "rules/settings/mWinApi.h"

std::string CReadIniFile::Value(size_t i) const {
    std::string& field = mFields[i];
    if (field.empty() || field == "LEEG") {
        mSection = KeyAt(i).section;
        mKey = KeyAt(i).key;
        field = ReadSetting();
    }
    return field;
}

std::string CReadIniFile::ReadSetting() const {
    return mWinApi::ReadIniString(FileSystemName(ProgramFolder()), InifileNaam(), mSection, mKey, "LEEG");
}
