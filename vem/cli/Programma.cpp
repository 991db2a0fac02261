/*
 * Brings a program folder into memory for the command line: it chooses the folder, reads the
 * settings, checks the data files and loads the classification. The steps run in that order, since
 * each builds on the one before. What stops a step is thrown as a Fout; load messages that do not
 * stop it go to standard error.
 */
#include "cli/Programma.h"

#include "cli/Tekens.h"
#include "rules/common/ProgramFolder.h"
#include "rules/startup/CFiles.h"
#include "rules/startup/StartupCheck.h"

#include <QFile>
#include <cstdio>
#include <filesystem>

namespace VemZoek {

namespace {

void KiesMap(const std::optional<std::string>& map) {
    if (!map)
        return;
    // With the error_code form a path that cannot be examined gives false instead of a filesystem
    // exception, and so ends in the same Fout.
    std::error_code fout;
    if (!std::filesystem::is_directory(*map, fout))
        throw Fout("De programmamap '" + *map + "' bestaat niet of is geen map.");
    // Absolute and normalised: "data/../x" given in /srv becomes /srv/x.
    SetProgramFolder(QFile::decodeName(QByteArray::fromStdString(std::filesystem::absolute(*map).lexically_normal().string())));
}

// Documents are no concern of the command line: only missing data files stop it.
void ControleerGegevensbestanden(const CReadIniFile& ini) {
    if (const auto onbruikbaar = StartupCheck::UnusableSettingsMessage(ini))
        throw Fout(MeldingTekst(onbruikbaar->text));
    CFiles files;
    StartupCheck::AddRequiredFiles(files, ini);
    StartupCheck::MissingFiles missing = StartupCheck::CheckRequiredFiles(files, ini);
    missing.documents.clear();
    if (const auto melding = StartupCheck::ComposeMessage(missing, StartupCheck::MessageTexts::From(ini)))
        throw Fout(MeldingTekst(melding->text));
}

} // namespace

std::string MeldingTekst(const std::string& cp1252) {
    std::string tekst = Utf8(cp1252);
    std::erase(tekst, '\r');
    return tekst;
}

std::string MeldingTekst(const QString& tekst) {
    return QString(tekst).remove('\r').toStdString();
}

Programma LaadProgramma(const std::optional<std::string>& map) {
    KiesMap(map);
    Programma p{std::make_unique<CReadIniFile>(), {}};
    ControleerGegevensbestanden(*p.ini);
    p.classificatie = LaadClassificatie(*p.ini);
    for (const QString& melding : p.classificatie.laadMeldingen) // what the search window tells too
        std::fprintf(stderr, "vem-zoek: %s\n", MeldingTekst(melding).c_str());
    // Tested after the loop, so the load messages are printed even when the load failed.
    if (p.classificatie.laadFout)
        throw Fout(MeldingTekst(*p.classificatie.laadFout));
    return p;
}

} // namespace VemZoek
