#include "io/startup/FilePresence.h"

#include "io/common/RegularFile.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/settings/SettingsTexts.h"
#include "rules/startup/CFiles.h"
#include "rules/text/Text.h"

#include <QFileInfo>

namespace MFormMainActies {

bool BestandAanwezig(const std::string& relativePath) {
    return IsRegularFile(ProgramPath(relativePath));
}

} // namespace MFormMainActies

namespace StartupCheck {

namespace {

// What is wrong with the settings file at path, which gave no folder for the data files.
QString SettingsFault(const QString& path) {
    using Kind = ReadProblem::Kind;
    // No problem means that the file could be read, so only then is its size a sign of an empty
    // file.
    const std::optional<ReadProblem> problem = ProblemReading(path);
    if (problem && problem->kind == Kind::Folder)
        return "is een map, geen bestand.";
    if (problem && problem->kind == Kind::CannotOpen)
        return "kan niet worden gelezen: " + QString::fromStdString(problem->Reason()) + ".";
    if (!problem && QFileInfo(path).size() == 0)
        return "is leeg.";
    // What is left: a missing file, or a filled one without the setting.
    return "ontbreekt of is onbruikbaar: het noemt geen map voor de gegevensbestanden.";
}

} // namespace

MissingFiles CheckRequiredFiles(CFiles& files, const SettingsTexts& ini) {
    MissingFiles missing;
    for (int32_t i = 1; i <= files.Count(); ++i) {
        if (MFormMainActies::BestandAanwezig(files.FileNaam(i)))
            continue;
        (IsDataFile(i) ? missing.data : missing.documents)
            .push_back(MissingFileLine(i, files.FileNaam(i), ini));
        files.ChangeAanwezig(files.aanwezig(i), i);
    }
    return missing;
}

std::optional<Message> UnusableSettingsMessage(const SettingsTexts& ini) {
    // LEEG is the text an absent key or file gives.
    if (ini.PadProgBestanden() != "LEEG")
        return std::nullopt;
    const QString path = ProgramPath("/", ini.InifileNaam());
    return Message{"Het instellingenbestand " + ShownPath(path) + " " + SettingsFault(path) + "\r\n" +
                       "Het programma wordt afgesloten.",
                   MsgButtons::Ok, MsgIcon::Critical, true};
}

} // namespace StartupCheck
