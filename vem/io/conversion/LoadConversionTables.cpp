#include "io/conversion/LoadConversionTables.h"

#include "io/common/RegularFile.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"
#include "rules/settings/SettingsTexts.h"

#include <vemkern/VemError.h>

#include <array>

namespace Conversion {

namespace {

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

} // namespace

LoadedTables LoadTables(const QString& isced, const QString& aggregaat, const QString& wijzigingen) {
    LoadedTables geladen;
    const std::array<std::pair<TableKind, const QString*>, 3> bestanden = {
        {{TableKind::Isced, &isced}, {TableKind::Aggregaat, &aggregaat}, {TableKind::Wijzigingen, &wijzigingen}}};
    for (const auto& [soort, pad] : bestanden) {
        const QString naam = ToQt(Name(soort));
        const QString getoond = ShownPath(*pad);
        const auto inhoud = ReadRegularFile(*pad, kMaxSize);
        if (!inhoud) {
            geladen.meldingen.push_back("Geen conversie via " + naam + ": het bestand " + getoond +
                                        " ontbreekt of kan niet worden gelezen.");
            continue;
        }
        try {
            const ParsedTable tabel =
                ParseTable(soort, std::string_view(inhoud->bytes.constData(), size_t(inhoud->bytes.size())));
            geladen.tabellen.SetTable(soort, tabel);
            if (tabel.zonderKopregel)
                geladen.meldingen.push_back("Het bestand " + getoond +
                                            " heeft geen kopregel; regel 1 is als gegevens gelezen.");
            if (tabel.overgeslagen > 0)
                geladen.meldingen.push_back("Het bestand " + getoond + ": " + QString::number(tabel.overgeslagen) +
                                            (tabel.overgeslagen == 1 ? " regel" : " regels") +
                                            " overgeslagen die niet in de tabel passen (de eerste is regel " +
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
    const std::string folder = ini.PADTekstBestanden();
    return LoadTables(ProgramPath(folder, ini.FileISCED()), ProgramPath(folder, ini.FileAggregatieschema()),
                      ProgramPath(folder, ini.FileWijzigingen()));
}

} // namespace Conversion
