#include "cli/Program.h"

#include "cli/Characters.h"
#include "io/search/LoadClassification.h"
#include "io/startup/FilePresence.h"
#include "rules/paths/ProgramFolder.h"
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

// Lines for standard error: CR LF ends a line as LF does, and every other control
// character (a NUL would end the message there, an escape would steer the terminal) is
// written as \xNN.
std::string PrintableLines(std::string_view utf8) {
    std::string tekst;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            continue;
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            tekst += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
            continue;
        }
        tekst += c;
    }
    return tekst;
}

} // namespace

std::string MessageText(const std::string& cp1252) {
    return PrintableLines(Utf8(cp1252));
}

std::string MessageText(const QString& tekst) {
    return PrintableLines(tekst.toStdString());
}

Program LoadProgram(const std::optional<std::string>& map, const LoadScope& scope) {
    ChooseFolder(map);
    Program p{std::make_unique<CReadIniFile>(), {}};
    CheckDataFiles(*p.ini);
    p.classificatie = LoadClassification(*p.ini, {}, scope);
    for (const QString& melding : p.classificatie.loadNotices) // what the search window tells too
        std::fprintf(stderr, "vem-zoek: %s\n", MessageText(melding).c_str());
    if (p.classificatie.loadError)
        throw Failure(MessageText(*p.classificatie.loadError));
    return p;
}

} // namespace VemZoek
