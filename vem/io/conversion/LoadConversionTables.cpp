#include "io/conversion/LoadConversionTables.h"

#include "io/common/RegularFile.h"
#include "rules/errors/FailureTexts.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/settings/SettingsTexts.h"
#include "rules/text/Text.h"

#include <vemkern/VemError.h>

#include <array>

namespace Conversion {

namespace {

// 67108864 bytes; a larger file gets the same message as a missing one, because ReadRegularFile
// returns nothing for both.
constexpr int64_t kMaxSize = 64 << 20;

const char* Name(TableKind soort) {
    switch (soort) {
    case TableKind::Isced:
        return "de conversie naar ISCED";
    case TableKind::Aggregaat:
        return "het aggregatieschema";
    case TableKind::Wijzigingen:
        return "de wijzigingen";
    }
    return "";
}

// Why the table at path was not read, as the rest of a sentence: "het bestand ... ontbreekt".
QString WhyUnread(const QString& path) {
    const QString shown = "het bestand " + ShownPath(path);
    const std::optional<ReadProblem> problem = ProblemReading(path);
    if (!problem) {
        const std::optional<FileStamp> stamp = StampOfRegularFile(path);
        if (stamp && stamp->size > kMaxSize)
            return shown + " is te groot (" + QString::number(stamp->size / (1 << 20)) + " MB; hoogstens " +
                   QString::number(kMaxSize >> 20) + " MB)";
        return shown + " kan niet worden gelezen";
    }
    switch (problem->kind) {
    case ReadProblem::Kind::Missing:
        return shown + " ontbreekt";
    case ReadProblem::Kind::Folder:
    case ReadProblem::Kind::NotARegularFile:
        return shown + " is geen gewoon bestand";
    case ReadProblem::Kind::CannotOpen:
        break;
    }
    return shown + " kan niet worden gelezen: " + FailureTexts::SystemReason(problem->error);
}

} // namespace

LoadedTables LoadTables(const QString& isced, const QString& aggregaat, const QString& wijzigingen) {
    LoadedTables geladen;
    const std::array<std::pair<TableKind, const QString*>, 3> bestanden = {
        {{TableKind::Isced, &isced},
         {TableKind::Aggregaat, &aggregaat},
         {TableKind::Wijzigingen, &wijzigingen}}};
    for (const auto& [soort, pad] : bestanden) {
        const QString naam = ToQt(Name(soort));
        const QString getoond = ShownPath(*pad);
        const auto inhoud = ReadRegularFile(*pad, kMaxSize);
        if (!inhoud) {
            geladen.meldingen.push_back("Geen conversie via " + naam + ": " + WhyUnread(*pad) + ".");
            continue;
        }
        try {
            const ParsedTable tabel =
                ParseTable(soort, std::string_view(inhoud->bytes.constData(), size_t(inhoud->bytes.size())));
            geladen.tabellen.SetTable(soort, tabel);
            if (tabel.zonderKopregel)
                geladen.meldingen.push_back("Het bestand " + getoond +
                                            " heeft geen kopregel; regel 1 is als gegevens gelezen.");
            if (tabel.overgeslagen == 1)
                geladen.meldingen.push_back("Het bestand " + getoond +
                                            ": 1 regel overgeslagen die niet in de tabel past (regel " +
                                            QString::number(tabel.eersteOvergeslagen) + ").");
            else if (tabel.overgeslagen > 1)
                geladen.meldingen.push_back(
                    "Het bestand " + getoond + ": " + QString::number(tabel.overgeslagen) +
                    " regels overgeslagen die niet in de tabel passen (de eerste is regel " +
                    QString::number(tabel.eersteOvergeslagen) + ").");
        } catch (const vemkern::VemError& e) {
            geladen.meldingen.push_back("Geen conversie via " + naam + ": het bestand " + getoond +
                                        " is geen tekstbestand met kolommen gescheiden door ';' (" +
                                        ToQt(e.Description()) + ").");
        }
    }
    return geladen;
}

LoadedTables LoadTables(const SettingsTexts& ini) {
    // One folder serves all three files; each name is combined with it by ProgramPath.
    const std::string folder = ini.PADTekstBestanden();
    return LoadTables(ProgramPath(folder, ini.FileISCED()), ProgramPath(folder, ini.FileAggregatieschema()),
                      ProgramPath(folder, ini.FileWijzigingen()));
}

} // namespace Conversion
