/*
 * Keeps what belongs to each option in one table, from which the name, storage key and menu
 * caption are looked up by enum value. LeesOpties and BewaarOptie go through the same key
 * function, so a value written by one is found by the other. A caption comes from the settings
 * file first and falls back on the table.
 */
#include "rules/common/Opties.h"

#include "rules/common/Text.h"
#include "rules/settings/CReadIniFile.h"

#include <QSettings>

namespace {

struct OptieRij {
    const char* naam;
    const char* sleutel;
    const char* bijschrift;
    std::string (CReadIniFile::*uitInstellingen)() const;
};

// The rows must stand in the order of the enum, because Rij uses the enum value as index:
// OpslaanUtf8 is 4 and so takes the fifth row.
constexpr OptieRij kRijen[kAantalOpties] = {
    {"mnuZoekenTijdensTypen", "ZoekenTijdensTypen", "Zoeken tijdens &typen", &CReadIniFile::OptZoekenTijdensTypen},
    {"mnuAccentenNegeren", "AccentenNegeren", "Accenten &negeren", &CReadIniFile::OptAccentenNegeren},
    {"mnuOvereenkomstenMarkeren", "OvereenkomstenMarkeren", "Overeenkomsten &markeren",
     &CReadIniFile::OptOvereenkomstenMarkeren},
    {"mnuVensterOnthouden", "VensterOnthouden", "&Venster en zoekopdracht onthouden",
     &CReadIniFile::OptVensterOnthouden},
    {"mnuOpslaanUTF8", "OpslaanUTF8", "Opslaan in &UTF-8", &CReadIniFile::OptOpslaanUTF8},
};

const OptieRij& Rij(Optie optie) {
    return kRijen[static_cast<size_t>(optie)];
}

} // namespace

const char* OptieNaam(Optie optie) {
    return Rij(optie).naam;
}

std::string OptieSleutel(Optie optie) {
    return std::string("Settings/") + Rij(optie).sleutel;
}

bool IsOptieAan(std::string_view opgeslagen) {
    // "TRUE" is on through the lowering; "0", "2" and an empty text are off.
    return opgeslagen == "1" || LowerCp1252(opgeslagen) == "true";
}

Opties LeesOpties() {
    const QSettings store("VEM", "VEM");
    Opties opties;
    // A key that was never stored gives an empty text, which leaves that option off.
    for (Optie optie : kOpties)
        opties.Zet(optie, IsOptieAan(FromQt(store.value(ToQt(OptieSleutel(optie))).toString())));
    return opties;
}

void BewaarOptie(Optie optie, bool aan) {
    QSettings("VEM", "VEM").setValue(ToQt(OptieSleutel(optie)), aan ? QStringLiteral("1") : QStringLiteral("0"));
}

std::string TekstOfIngebouwd(const std::string& uitInstellingen, std::string_view ingebouwd) {
    // The exact word "LEEG" counts as no text, just like an empty one; "leeg" would be used as the
    // caption.
    return uitInstellingen.empty() || uitInstellingen == "LEEG" ? std::string(ingebouwd) : uitInstellingen;
}

std::string IngebouwdBijschrift(Optie optie) {
    return Rij(optie).bijschrift;
}

std::string OptieBijschrift(Optie optie, const CReadIniFile& ini) {
    return TekstOfIngebouwd((ini.*Rij(optie).uitInstellingen)(), Rij(optie).bijschrift);
}
