#include "rules/settings/Options.h"

#include "rules/settings/SettingsTexts.h"
#include "rules/text/Text.h"

namespace {

struct OptionRow {
    const char* naam;
    const char* sleutel;
    const char* bijschrift;
    std::string (SettingsTexts::*uitInstellingen)() const;
};

constexpr OptionRow kRijen[kAantalOpties] = {
    {"mnuZoekenTijdensTypen", "ZoekenTijdensTypen", "Zoeken tijdens &typen",
     &SettingsTexts::OptZoekenTijdensTypen},
    {"mnuAccentenNegeren", "AccentenNegeren", "Accenten &negeren", &SettingsTexts::OptAccentenNegeren},
    {"mnuOvereenkomstenMarkeren", "OvereenkomstenMarkeren", "Overeenkomsten &markeren",
     &SettingsTexts::OptOvereenkomstenMarkeren},
    {"mnuVensterOnthouden", "VensterOnthouden", "&Venster en zoekopdracht onthouden",
     &SettingsTexts::OptVensterOnthouden},
    {"mnuOpslaanUTF8", "OpslaanUTF8", "Opslaan in &UTF-8", &SettingsTexts::OptOpslaanUTF8},
    {"mnuZoekenOpGelijkenis", "ZoekenOpGelijkenis", "Zoeken op &gelijkenis",
     &SettingsTexts::OptZoekenOpGelijkenis},
    {"mnuConversiesTonen", "ConversiesTonen", "&Conversies tonen", &SettingsTexts::OptConversiesTonen},
};

const OptionRow& Row(Option optie) {
    return kRijen[static_cast<size_t>(optie)];
}

} // namespace

const char* OptionName(Option optie) {
    return Row(optie).naam;
}

std::string OptionKey(Option optie) {
    return std::string("Settings/") + Row(optie).sleutel;
}

bool IsOptionOn(std::string_view opgeslagen) {
    return opgeslagen == "1" || LowerCp1252(opgeslagen) == "true";
}

std::string TextOrBuiltIn(const std::string& uitInstellingen, std::string_view ingebouwd) {
    return uitInstellingen.empty() || uitInstellingen == "LEEG" ? std::string(ingebouwd) : uitInstellingen;
}

std::string OptionCaption(Option optie, const SettingsTexts& ini) {
    return TextOrBuiltIn((ini.*Row(optie).uitInstellingen)(), Row(optie).bijschrift);
}
