/*
 * Turns the command line into an Opdracht, driven by a table of options. LeesOpdracht walks the
 * arguments once, finds each option with ZoekOptie and lets Pas store its value in a Gelezen,
 * which also remembers which options were given. What depends on the way of working, such as the
 * allowed formats, waits for ControleerSamenhang after the walk, because the options may come in
 * any order. A request for help, version, completion script or manual page returns before that
 * check. Errors are thrown as OptieFout with a message for the user.
 */
#include "cli/Opties.h"

#include <algorithm>
#include <charconv>

namespace VemZoek {

namespace {

// The fields are name, short name, argument name, kind, choices and explanation. The kind decides
// in LeesOpdracht whether a value is taken. A row that has to set something also needs a branch in
// Pas; without one the option is accepted and merely recorded, as --help is, which LeesOpdracht
// handles itself.
constexpr Optie kOpties[] = {
    {"--map", "", "MAP", Argument::Map, "",
     "De programmamap met VEM.ini en de gegevensbestanden (standaard de map van het programma)."},
    {"--niveau", "", "CODES", Argument::Tekst, "",
     "Alleen deze niveaus uit de niveaulijst, met komma's gescheiden (bijvoorbeeld 3,41); standaard alle "
     "niveaus."},
    {"--knoop", "", "CODE", Argument::Tekst, "",
     "Alleen de opleidingen onder deze sector, subsector, rubrieksgroep of rubriek (standaard de hele "
     "classificatie)."},
    {"--formaat", "", "FORMAAT", Argument::Keuze, "txt csv tsv json",
     "Uitvoer als txt of csv (zoals \"Opslaan volledige selectie\" in het zoekvenster), tsv of json; "
     "standaard txt, bij --codeer tsv."},
    {"--accenten-negeren", "", "", Argument::Geen, "",
     "Letters zonder hun accenten vergelijken, zodat financiele ook financi\u00eble vindt."},
    {"--utf8", "", "", Argument::Geen, "", "txt en csv in UTF-8 schrijven in plaats van Windows-1252."},
    {"--decodeer", "", "", Argument::Geen, "",
     "De gegeven VEM-codes ontleden in niveau, subniveau, sector, subsector, rubrieksgroep en rubriek."},
    {"--codeer", "", "BESTAND", Argument::Bestand, "",
     "Elke regel van BESTAND (- voor standaardinvoer) als omschrijving van een opleiding opzoeken."},
    {"--max", "", "N", Argument::Getal, "", "Bij --codeer: hoogstens N opleidingen per regel (standaard 5)."},
    {"--draden", "", "N", Argument::Getal, "",
     "Bij --codeer: het aantal regels dat tegelijk wordt opgezocht (standaard een per processor)."},
    {"--help", "-h", "", Argument::Geen, "", "Deze hulptekst tonen."},
    {"--version", "-V", "", Argument::Geen, "", "De versie tonen."},
    {"--bash-completion", "", "", Argument::Geen, "", "Het aanvulscript voor bash schrijven."},
    {"--man", "", "", Argument::Geen, "", "De handleiding (man-pagina vem-zoek.1) schrijven."},
};

constexpr Voorbeeld kVoorbeelden[] = {
    {"vem-zoek leraar wiskunde", "De opleidingen met zowel leraar als wiskunde, in txt zoals het zoekvenster ze opslaat."},
    {"vem-zoek --niveau 42 --knoop 12 --formaat csv > hbo.csv",
     "De hbo-bachelors onder subsector 12 als csv-bestand."},
    {"vem-zoek --accenten-negeren --formaat json financiele", "Zoeken zonder op accenten te letten, als JSON."},
    {"vem-zoek --decodeer 204311 100611", "Twee VEM-codes ontleden."},
    {"vem-zoek --codeer antwoorden.txt --max 3 > codes.tsv",
     "Elke regel van antwoorden.txt coderen, met hoogstens drie opleidingen per regel."},
};

// Names must match in full: --form does not find --formaat. The result points into the static
// table, so it stays valid; nullptr means unknown.
const Optie* ZoekOptie(std::string_view naam) {
    for (const Optie& optie : kOpties)
        if (optie.naam == naam || (!optie.kort.empty() && optie.kort == naam))
            return &optie;
    return nullptr;
}

std::string Tekst(std::string_view s) {
    return std::string(s);
}

int32_t LeesGetal(std::string_view optie, std::string_view waarde, int32_t minimum) {
    int32_t getal = 0;
    // from_chars stops at the first character that does not fit, so eind must be the end of the
    // text: "5x" is refused. So are "+5", since it takes no plus sign, and 3000000000, which
    // int32_t cannot hold.
    const auto [eind, fout] = std::from_chars(waarde.data(), waarde.data() + waarde.size(), getal);
    if (waarde.empty() || fout != std::errc() || eind != waarde.data() + waarde.size() || getal < minimum)
        throw OptieFout(Tekst(optie) + " verwacht een geheel getal van minstens " + std::to_string(minimum) +
                        ", niet '" + Tekst(waarde) + "'.");
    return getal;
}

bool IsKeuze(const Optie& optie, std::string_view waarde) {
    std::string_view keuzes = optie.keuzes;
    while (!keuzes.empty()) {
        // The last word has no blank after it; find then gives npos, and min makes that the
        // length. The min further down keeps remove_prefix from taking more than is left: for a
        // last word "json" 4 and not 5.
        const size_t spatie = std::min(keuzes.find(' '), keuzes.size());
        if (keuzes.substr(0, spatie) == waarde)
            return true;
        keuzes.remove_prefix(std::min(spatie + 1, keuzes.size()));
    }
    return false;
}

// Other text becomes Txt without an error; Pas has checked the value against the table's choices
// before it gets here.
Formaat FormaatVan(std::string_view waarde) {
    if (waarde == "csv")
        return Formaat::Csv;
    if (waarde == "tsv")
        return Formaat::Tsv;
    if (waarde == "json")
        return Formaat::Json;
    return Formaat::Txt;
}

const char* ModusOptie(Modus modus) {
    switch (modus) {
    case Modus::Decoderen:
        return "--decodeer";
    case Modus::Coderen:
        return "--codeer";
    default:
        return "";
    }
}

// The command line as read, before the checks of what goes together.
struct Gelezen {
    Opdracht opdracht;
    // Kept as text until the mode is known: which formats may be used depends on it, and --codeer
    // can come after --formaat.
    std::optional<std::string> formaat;
    std::vector<std::string_view> gezien; // option names in the order given
    // Pas records the long name from the table, so ask for "--help" and not "-h".
    bool Gezien(std::string_view naam) const {
        return std::find(gezien.begin(), gezien.end(), naam) != gezien.end();
    }
};

void ZetModus(Gelezen& g, Modus modus, std::string_view naam) {
    // Zoeken stands for no choice made yet. The same mode twice is allowed; --decodeer followed by
    // --codeer is refused.
    if (g.opdracht.modus != Modus::Zoeken && g.opdracht.modus != modus)
        throw OptieFout(Tekst(naam) + " gaat niet samen met " + ModusOptie(g.opdracht.modus) + ".");
    g.opdracht.modus = modus;
}

void Pas(Gelezen& g, const Optie& optie, std::string_view waarde) {
    Opdracht& o = g.opdracht;
    const std::string_view naam = optie.naam;
    g.gezien.push_back(naam);
    if (optie.soort == Argument::Keuze && !IsKeuze(optie, waarde))
        throw OptieFout("Onbekende waarde '" + Tekst(waarde) + "' voor " + Tekst(naam) + "; kies uit: " +
                        Tekst(optie.keuzes) + ".");
    // An option given again overwrites its earlier value, so the last one counts.
    if (naam == "--map")
        o.map = Tekst(waarde);
    else if (naam == "--niveau")
        o.niveau = Tekst(waarde);
    else if (naam == "--knoop")
        o.knoop = Tekst(waarde);
    else if (naam == "--formaat")
        g.formaat = Tekst(waarde);
    else if (naam == "--accenten-negeren")
        o.accentenNegeren = true;
    else if (naam == "--utf8")
        o.utf8 = true;
    else if (naam == "--decodeer")
        ZetModus(g, Modus::Decoderen, naam);
    else if (naam == "--codeer") {
        ZetModus(g, Modus::Coderen, naam);
        o.codeerBestand = Tekst(waarde);
    } else if (naam == "--max")
        o.max = LeesGetal(naam, waarde, 0);
    else if (naam == "--draden")
        o.draden = LeesGetal(naam, waarde, 1);
}

// Options that only one way of working takes.
void ControleerSamenhang(Gelezen& g) {
    Opdracht& o = g.opdracht;
    auto alleenBij = [&](std::string_view optie, const char* bij) {
        if (g.Gezien(optie))
            throw OptieFout(Tekst(optie) + " geldt alleen " + bij + ".");
    };
    // Without --formaat the value in o.formaat stays, so a mode with a default of its own must set
    // it before this call.
    auto formaatUit = [&](std::initializer_list<Formaat> toegestaan, const char* lijst) {
        if (!g.formaat)
            return;
        o.formaat = FormaatVan(*g.formaat);
        if (std::find(toegestaan.begin(), toegestaan.end(), o.formaat) == toegestaan.end())
            throw OptieFout("--formaat " + *g.formaat + " kan hier niet; kies uit: " + lijst + ".");
    };
    switch (o.modus) {
    case Modus::Zoeken:
        alleenBij("--max", "bij --codeer");
        alleenBij("--draden", "bij --codeer");
        formaatUit({Formaat::Txt, Formaat::Csv, Formaat::Tsv, Formaat::Json}, "txt csv tsv json");
        // Has to come after formaatUit, which sets the o.formaat looked at here.
        if (o.utf8 && o.formaat != Formaat::Txt && o.formaat != Formaat::Csv)
            throw OptieFout("--utf8 geldt alleen voor --formaat txt en csv (tsv en json zijn altijd UTF-8).");
        break;
    case Modus::Decoderen:
        for (std::string_view optie : {"--niveau", "--knoop", "--accenten-negeren", "--utf8", "--max", "--draden"})
            alleenBij(optie, "bij het zoeken of coderen, niet bij --decodeer");
        formaatUit({Formaat::Txt, Formaat::Json}, "txt json");
        if (o.woorden.empty())
            throw OptieFout("--decodeer verwacht een of meer VEM-codes.");
        break;
    case Modus::Coderen:
        alleenBij("--utf8", "bij het zoeken met --formaat txt of csv");
        // The default for this mode, replaced by formaatUit if a format was given. --formaat csv
        // passes the table's choices but is refused here.
        o.formaat = Formaat::Tsv;
        formaatUit({Formaat::Tsv, Formaat::Json}, "tsv json");
        if (!o.woorden.empty())
            throw OptieFout("--codeer leest de zoekwoorden uit het bestand; '" + o.woorden.front() +
                            "' is te veel.");
        break;
    default:
        break;
    }
}

} // namespace

std::span<const Optie> OptieTabel() {
    return kOpties;
}

std::span<const Voorbeeld> Voorbeelden() {
    return kVoorbeelden;
}

// argumenten must not hold the program's name: an argument without a dash, the first included,
// counts as a word.
Opdracht LeesOpdracht(std::span<const std::string_view> argumenten) {
    Gelezen g;
    std::optional<Modus> info; // help, version, completion or manual page: no other work
    bool alleenWoorden = false;
    for (size_t i = 0; i < argumenten.size(); ++i) {
        const std::string_view arg = argumenten[i];
        // A lone "-" and an empty argument are words too; the empty test also has to come before
        // arg[0].
        if (alleenWoorden || arg == "-" || arg.empty() || arg[0] != '-') {
            g.opdracht.woorden.push_back(Tekst(arg));
            continue;
        }
        if (arg == "--") {
            alleenWoorden = true;
            continue;
        }
        // Split at the first =, so the value may hold more of them: --map=a=b gives a=b. Without =
        // find gives npos, and substr takes the whole argument.
        const size_t is = arg.find('=');
        const std::string_view naam = arg.substr(0, is);
        const Optie* optie = ZoekOptie(naam);
        if (!optie)
            throw OptieFout("Onbekende optie '" + Tekst(naam) + "'.");
        if (optie->soort == Argument::Geen) {
            if (is != std::string_view::npos)
                throw OptieFout(Tekst(optie->naam) + " neemt geen waarde.");
            // --help replaces whatever was asked before, --version replaces all but --help, and of
            // --bash-completion and --man the first one given stays.
            if (optie->naam == "--help")
                info = Modus::Hulp;
            else if (optie->naam == "--version" && info != Modus::Hulp)
                info = Modus::Versie;
            else if (optie->naam == "--bash-completion" && !info)
                info = Modus::BashCompletion;
            else if (optie->naam == "--man" && !info)
                info = Modus::Man;
            Pas(g, *optie, {});
            continue;
        }
        // The value follows = or is the next argument, which is taken even when it starts with a
        // dash; that is how --codeer - gets its "-". An empty value after = is passed on, and
        // --max= then fails in LeesGetal.
        std::string_view waarde;
        if (is != std::string_view::npos)
            waarde = arg.substr(is + 1);
        else if (i + 1 < argumenten.size())
            waarde = argumenten[++i];
        else
            throw OptieFout(Tekst(optie->naam) + " verwacht " + Tekst(optie->argument) + ".");
        Pas(g, *optie, waarde);
    }
    // Skips ControleerSamenhang, so --help --max 3 is a plain request for help although --max
    // belongs with --codeer. Errors met during the walk, such as an unknown option, are thrown all
    // the same.
    if (info) {
        g.opdracht.modus = *info;
        return g.opdracht;
    }
    ControleerSamenhang(g);
    return g.opdracht;
}

} // namespace VemZoek
