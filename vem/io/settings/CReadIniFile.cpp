#include "io/settings/CReadIniFile.h"

#include "io/settings/mWinApi.h"
#include "rules/paths/ProgramFolder.h"

std::string CReadIniFile::ReadSetting(const std::string& section, const std::string& key) const {
    return mWinApi::ReadIniString(FileSystemName(ProgramFolder()), InifileNaam(), section, key, "LEEG");
}
