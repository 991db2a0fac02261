#include "cli/Program.h"

#include "cli/Characters.h"
#include "io/search/LoadClassification.h"
#include "io/startup/FilePresence.h"
#include "rules/errors/FailureTexts.h"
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
    SetProgramFolder(QFile::decodeName(
        QByteArray::fromStdString(std::filesystem::absolute(*map).lexically_normal().string())));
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

// The length of the UTF-8 character that starts at text[at], 0 when none starts there.
// C1 control characters (U+0080 to U+009F) count as none: a terminal takes U+009B for the
// start of a control sequence.
size_t Utf8CharacterAt(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char first = byte(at);
    const size_t length = first >= 0xF0 && first <= 0xF4  ? 4
                          : first >= 0xE0                 ? 3
                          : first >= 0xC2 && first < 0xE0 ? 2
                                                          : 0;
    if (length == 0 || at + length > text.size() || (first == 0xC2 && byte(at + 1) < 0xA0))
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
    const bool overlong = (first == 0xE0 && byte(at + 1) < 0xA0) || (first == 0xF0 && byte(at + 1) < 0x90);
    const bool surrogateOrBeyond =
        (first == 0xED && byte(at + 1) >= 0xA0) || (first == 0xF4 && byte(at + 1) >= 0x90);
    return overlong || surrogateOrBeyond ? 0 : length;
}

} // namespace

std::string PrintableText(std::string_view utf8) {
    std::string text;
    for (size_t at = 0; at < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (byte == '\r' || byte == '\n' || byte == '\t' || (byte >= 0x20 && byte < 0x7F)) {
            if (byte != '\r')
                text += static_cast<char>(byte);
            ++at;
            continue;
        }
        if (const size_t length = byte >= 0x80 ? Utf8CharacterAt(utf8, at) : 0) {
            text.append(utf8.substr(at, length));
            at += length;
            continue;
        }
        constexpr char kHex[] = "0123456789ABCDEF";
        text += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        ++at;
    }
    return text;
}

void Tell(const std::string& text) {
    std::fprintf(stderr, "vem-zoek: %s\n", PrintableText(text).c_str());
}

std::string MessageText(const std::string& cp1252) {
    return PrintableText(Utf8(cp1252));
}

std::string MessageText(const QString& tekst) {
    return PrintableText(tekst.toStdString());
}

std::string FailureText(int32_t number, const QString& description) {
    return MessageText(FailureTexts::Dutch(number, description));
}

Program LoadProgram(const std::optional<std::string>& map, const LoadScope& scope) {
    ChooseFolder(map);
    Program p{std::make_unique<CReadIniFile>(), {}};
    CheckDataFiles(*p.ini);
    p.classificatie = LoadClassification(*p.ini, {}, scope);
    for (const QString& melding : p.classificatie.loadNotices) // what the search window tells too
        Tell(MessageText(melding));
    if (p.classificatie.loadError)
        throw Failure(FailureText(p.classificatie.loadErrorNumber, *p.classificatie.loadError));
    return p;
}

} // namespace VemZoek
