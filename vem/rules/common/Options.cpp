#include "rules/common/Options.h"

#include "rules/common/Text.h"
#include "rules/common/UserStore.h"
#include "rules/settings/CReadIniFile.h"


namespace {

struct OptionRow {
    const char* naam;
    const char* sleutel;
    const char* bijschrift;
    std::string (CReadIniFile::*uitInstellingen)() const;
};

constexpr OptionRow kRijen[kAantalOpties] = {
    {"mnuZoekenTijdensTypen", "ZoekenTijdensTypen", "Zoeken tijdens &typen", &CReadIniFile::OptZoekenTijdensTypen},
    {"mnuAccentenNegeren", "AccentenNegeren", "Accenten &negeren", &CReadIniFile::OptAccentenNegeren},
    {"mnuOvereenkomstenMarkeren", "OvereenkomstenMarkeren", "Overeenkomsten &markeren",
     &CReadIniFile::OptOvereenkomstenMarkeren},
    {"mnuVensterOnthouden", "VensterOnthouden", "&Venster en zoekopdracht onthouden",
     &CReadIniFile::OptVensterOnthouden},
    {"mnuOpslaanUTF8", "OpslaanUTF8", "Opslaan in &UTF-8", &CReadIniFile::OptOpslaanUTF8},
    {"mnuZoekenOpGelijkenis", "ZoekenOpGelijkenis", "Zoeken op &gelijkenis", &CReadIniFile::OptZoekenOpGelijkenis},
    {"mnuConversiesTonen", "ConversiesTonen", "&Conversies tonen", &CReadIniFile::OptConversiesTonen},
};

const OptionRow& Row(Option optie) {
    // There is no range check: a value cast from a number outside the enum would read past the
    // table.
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
    // The lowering applies to the word only; " 1" with a blank is off.
    return opgeslagen == "1" || LowerCp1252(opgeslagen) == "true";
}

Options ReadOptions() {
    const UserStore store;
    Options opties;
    for (Option optie : kOpties)
        opties.Set(optie, IsOptionOn(FromQt(store.Value(ToQt(OptionKey(optie))).toString())));
    return opties;
}

void StoreOption(Option optie, bool aan) {
    UserStore().SetValue(ToQt(OptionKey(optie)), aan ? QStringLiteral("1") : QStringLiteral("0"));
}

std::string TextOrBuiltIn(const std::string& uitInstellingen, std::string_view ingebouwd) {
    return uitInstellingen.empty() || uitInstellingen == "LEEG" ? std::string(ingebouwd) : uitInstellingen;
}

std::string BuiltInCaption(Option optie) {
    return Row(optie).bijschrift;
}

std::string OptionCaption(Option optie, const CReadIniFile& ini) {
    return TextOrBuiltIn((ini.*Row(optie).uitInstellingen)(), Row(optie).bijschrift);
}
