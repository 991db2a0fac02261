#include "io/startup/FilePresence.h"

#include "io/common/RegularFile.h"
#include "rules/common/ProgramFolder.h"
#include "rules/startup/CFiles.h"

namespace MFormMainActies {

bool BestandAanwezig(const std::string& relativePath) {
    return IsRegularFile(ProgramPath(relativePath));
}

} // namespace MFormMainActies

namespace StartupCheck {

MissingFiles CheckRequiredFiles(CFiles& files, const SettingsTexts& ini) {
    MissingFiles missing;
    for (int32_t i = 1; i <= files.Count(); ++i) {
        if (MFormMainActies::BestandAanwezig(files.FileNaam(i)))
            continue;
        (IsDataFile(i) ? missing.data : missing.documents).push_back(MissingFileLine(i, files.FileNaam(i), ini));
        files.ChangeAanwezig(files.aanwezig(i), i);
    }
    return missing;
}

} // namespace StartupCheck
