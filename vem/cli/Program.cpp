#include "cli/Program.h"

#include "cli/Characters.h"
#include "io/search/LoadClassification.h"
#include "io/startup/FilePresence.h"
#include "rules/common/ProgramFolder.h"
#include "rules/startup/CFiles.h"
#include "rules/startup/StartupCheck.h"

#include <QFile>
#include <cstdio>
#include <filesystem>

namespace VemZoek {

namespace {

void ChooseFolder(const std::optional<std::string>& map) {
    if (!map)
        return;
    std::error_code fout;
    if (!std::filesystem::is_directory(*map, fout))
        throw Failure("De programmamap '" + *map + "' bestaat niet of is geen map.");
    SetProgramFolder(QFile::decodeName(QByteArray::fromStdString(std::filesystem::absolute(*map).lexically_normal().string())));
}

// Documents are no concern of the command line: only missing data files stop it.
void CheckDataFiles(const CReadIniFile& ini) {
    if (const auto onbruikbaar = StartupCheck::UnusableSettingsMessage(ini))
        throw Failure(MessageText(onbruikbaar->text));
    CFiles files;
    StartupCheck::AddRequiredFiles(files, ini);
    StartupCheck::MissingFiles missing = StartupCheck::CheckRequiredFiles(files, ini);
    missing.documents.clear();
    if (const auto melding = StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(ini)))
        throw Failure(MessageText(melding->text));
}

} // namespace

std::string MessageText(const std::string& cp1252) {
    std::string tekst = Utf8(cp1252);
    std::erase(tekst, '\r');
    return tekst;
}

std::string MessageText(const QString& tekst) {
    return QString(tekst).remove('\r').toStdString();
}

Program LoadProgram(const std::optional<std::string>& map) {
    ChooseFolder(map);
    Program p{std::make_unique<CReadIniFile>(), {}};
    CheckDataFiles(*p.ini);
    p.classificatie = LoadClassification(*p.ini);
    for (const QString& melding : p.classificatie.loadNotices) // what the search window tells too
        std::fprintf(stderr, "vem-zoek: %s\n", MessageText(melding).c_str());
    if (p.classificatie.loadError)
        throw Failure(MessageText(*p.classificatie.loadError));
    return p;
}

} // namespace VemZoek
