#include "cli/Conversions.h"

#include "cli/Characters.h"
#include "cli/Output.h"
#include "io/conversion/Edition.h"
#include "io/conversion/LoadConversionTables.h"
#include "rules/conversion/EditionComparison.h"

#include <QFile>
#include <cstdio>

namespace VemZoek {

namespace {

// The other edition, as the program loads its own folder.
Classification LoadOtherEdition(const std::string& map) {
    Classification ander = Comparison::LoadEdition(QFile::decodeName(QByteArray::fromStdString(map)));
    if (ander.loadError)
        throw Failure("De editie in '" + map + "' kan niet worden vergeleken: " +
                      FailureText(ander.loadErrorNumber, *ander.loadError));
    for (const QString& melding : ander.loadNotices)
        Tell(MessageText(melding));
    return ander;
}

void WriteTsv(const Comparison::Result& r, const Writer& schrijf) {
    std::string uit;
    for (size_t i = 0; i < Comparison::kColumns.size(); ++i)
        uit += std::string(i == 0 ? "" : "\t") + Comparison::kColumns[i];
    uit += '\n';
    for (const Comparison::Difference& verschil : r.verschillen) {
        const auto velden = Comparison::FieldsOf(verschil);
        for (size_t i = 0; i < velden.size(); ++i) {
            if (i > 0)
                uit += '\t';
            TsvField(uit, Utf8(velden[i]));
        }
        uit += '\n';
        // Hands over the text once it passes 1 MiB, so memory stays bounded on a long list. The
        // writer can therefore be called several times for one result and must append.
        if (uit.size() > (1u << 20)) {
            schrijf(uit);
            uit.clear();
        }
    }
    schrijf(uit);
}

// Starts with a comma, so it can only follow an earlier member of the same object.
void JsonSide(std::string& uit, const char* naam, const Comparison::Side& kant) {
    uit += std::string(",\"") + naam + "\":{\"vemcode\":";
    JsonText(uit, Utf8(kant.vemcode));
    uit += ",\"naam\":";
    JsonText(uit, Utf8(kant.naam));
    uit += ",\"hoofdnaam\":";
    JsonText(uit, Utf8(kant.hoofdnaam));
    uit += '}';
}

void WriteJson(const Comparison::Result& r, const Writer& schrijf) {
    std::string uit = "[";
    for (size_t i = 0; i < r.verschillen.size(); ++i) {
        const Comparison::Difference& v = r.verschillen[i];
        uit += i == 0 ? "\n{\"soort\":" : ",\n{\"soort\":";
        JsonText(uit, Comparison::KindName(v.soort));
        uit += ",\"opleidingsnummer\":";
        JsonText(uit, Utf8(v.opleidingsnummer));
        uit += ",\"volgnummer\":";
        JsonText(uit, Utf8(v.volgnummer));
        JsonSide(uit, "oud", v.oud);
        JsonSide(uit, "nieuw", v.nieuw);
        uit += '}';
        if (uit.size() > (1u << 20)) {
            schrijf(uit);
            uit.clear();
        }
    }
    // No differences give "[]" on one line; one difference gives "[", the object on its own line,
    // then "]".
    uit += r.verschillen.empty() ? "]\n" : "\n]\n";
    schrijf(uit);
}

} // namespace

Conversion::Tables LoadConversions(const CReadIniFile& ini) {
    Conversion::LoadedTables geladen = Conversion::LoadTables(ini);
    for (const QString& melding : geladen.meldingen)
        Tell(MessageText(melding));
    // The move is needed because a member of a local is not moved implicitly on return; without it
    // the tables would be copied.
    return std::move(geladen.tabellen);
}

bool WriteOldCode(const Conversion::Tables& tabellen, const std::string& code, Format formaat,
                  const Writer& schrijf) {
    // A code with a character outside Windows-1252 cannot be in the tables, so it takes the same
    // path as an unknown code.
    const auto cp1252 = Cp1252(code);
    const Conversion::Change* wijziging = cp1252 ? tabellen.ChangeOf(*cp1252) : nullptr;
    if (!wijziging) {
        Tell("'" + code + "' is geen oude code in de wijzigingen t.o.v. de vorige editie.");
        return false;
    }
    const std::string nieuw = Utf8(wijziging->nieuw);
    const std::string toelichting = Utf8(wijziging->toelichting);
    std::string uit;
    if (formaat == Format::Json) {
        uit = "{\"oude_code\":";
        JsonText(uit, Utf8(wijziging->oud));
        uit += ",\"nieuwe_code\":";
        JsonText(uit, nieuw);
        uit += ",\"toelichting\":";
        JsonText(uit, toelichting);
        uit += "}\n";
    } else if (formaat == Format::Tsv) {
        uit = "oude_code\tnieuwe_code\ttoelichting\n";
        for (const std::string* veld : {&wijziging->oud, &wijziging->nieuw, &wijziging->toelichting}) {
            TsvField(uit, Utf8(*veld));
            // Compares addresses, not contents: only the third field ends the line, even when its
            // text equals another's.
            uit += veld == &wijziging->toelichting ? '\n' : '\t';
        }
    } else
        uit = nieuw + (toelichting.empty() ? "" : " " + toelichting) + "\n";
    schrijf(uit);
    return true;
}

bool CompareWith(const Program& p, const std::string& map, Format formaat, const Writer& schrijf) {
    const Classification ander = LoadOtherEdition(map);
    const Comparison::Result r =
        Comparison::CompareEditions(ander.moSynoniemList, p.classificatie.moSynoniemList);
    if (formaat == Format::Json)
        WriteJson(r, schrijf);
    else
        WriteTsv(r, schrijf);
    for (const auto& [aantal, waar] : {std::pair{r.dubbelNieuw, "deze editie"}, {r.dubbelOud, map.c_str()}})
        if (aantal > 0)
            Tell(aantal == 1
                     ? "1 opleiding in " + std::string(waar) +
                           " heeft het opleidingsnummer en volgnummer van een eerdere en is niet vergeleken."
                     : std::to_string(aantal) + " opleidingen in " + waar +
                           " hebben het opleidingsnummer en volgnummer van een eerdere en zijn niet "
                           "vergeleken.");
    Tell(Comparison::CountsText(r.CountPerKind()));
    return !r.verschillen.empty();
}

} // namespace VemZoek
