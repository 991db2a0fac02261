#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace VemZoek {

namespace {

constexpr Option kOpties[] = {
    {"--map", "", "MAP", Argument::Map, "",
     "De programmamap met VEM.ini en de gegevensbestanden (standaard de map van het programma)."},
    {"--niveau", "", "CODES", Argument::Levels, "",
     "Alleen deze niveaus uit de niveaulijst, met komma's gescheiden (bijvoorbeeld 3,41); standaard alle "
     "niveaus."},
    {"--knoop", "", "CODE", Argument::Node, "",
     "Alleen de opleidingen onder deze sector, subsector, rubrieksgroep of rubriek (standaard de hele "
     "classificatie)."},
    {"--formaat", "", "FORMAAT", Argument::Choice, "txt csv tsv json",
     "Uitvoer als txt of csv (zoals \"Opslaan volledige selectie\" in het zoekvenster), tsv of json; "
     "standaard txt, bij --codeer tsv."},
    {"--accenten-negeren", "", "", Argument::Nothing, "",
     "Letters zonder hun accenten vergelijken, zodat financiele ook financi\u00eble vindt."},
    {"--utf8", "", "", Argument::Nothing, "", "txt en csv in UTF-8 schrijven in plaats van Windows-1252."},
    {"--gelijkenis", "", "", Argument::Nothing, "",
     "Zoeken op gelijkenis: de opleidingen die het meest op de woorden lijken, de beste eerst, met hun "
     "score (tsv en json) in plaats van alleen die met elk woord."},
    {"--conversies", "", "", Argument::Nothing, "",
     "Een zoekwoord dat een oude veldcode is vindt ook de opleidingen onder de nieuwe code, zoals het "
     "zoekvenster met \"Conversies tonen\"."},
    {"--decodeer", "", "", Argument::Nothing, "",
     "De gegeven VEM-codes ontleden in niveau, subniveau, sector, subsector, rubrieksgroep en rubriek; bij "
     "tsv en json ook het ISCED-niveau, het aggregaat en de oude veldcode."},
    {"--oude-code", "", "CODE", Argument::Text, "",
     "De nieuwe code en de toelichting van een oude veldcode uit de wijzigingen sinds de vorige editie."},
    {"--vergelijk", "", "MAP", Argument::Map, "",
     "Deze editie vergelijken met die in MAP (meestal de vorige): de toegevoegde, verwijderde, hernoemde en "
     "hergecodeerde opleidingen, als tsv of json."},
    {"--codeer", "", "BESTAND", Argument::File, "",
     "Elke regel van BESTAND (- voor standaardinvoer) als omschrijving van een opleiding opzoeken."},
    {"--max", "", "N", Argument::Number, "",
     "Bij --codeer: hoogstens N opleidingen per regel (standaard 5; 0: alleen het aantal), N van 0 tot en "
     "met 1000: elke opleiding kost vier kolommen op elke regel, ook waar er minder zijn gevonden."},
    {"--drempel", "", "N", Argument::Number, "",
     "Bij --codeer: een regel automatisch coderen als hij precies de naam van één opleidingsnummer is, of "
     "als de beste score minstens N is (0 tot 100) en ruim voor de tweede ligt (10 punten of meer, of er "
     "is geen tweede); anders controleren, en geen zonder gevonden opleiding. Bij 80 is in de meting van "
     "het project 99 % of meer van de automatisch gecodeerde regels juist."},
    {"--kolom", "", "NAAM|N", Argument::Text, "",
     "Bij --codeer van een csv- of tsv-bestand: de kolom met de antwoorden, bij de naam in de kopregel of "
     "het nummer (vanaf 1); standaard de tweede."},
    {"--behoud", "", "NAMEN", Argument::Text, "",
     "Bij --codeer van een csv- of tsv-bestand als tsv: deze kolommen (namen of nummers, met komma's "
     "gescheiden, bijvoorbeeld een respondentnummer) vooraan in elke regel van de uitvoer."},
    {"--niveau-van-codering", "", "NIVEAU", Argument::Choice, "code opleiding",
     "Bij --codeer met --drempel: beslissen op de VEM-code (code, standaard; namen met de VEM-code van de "
     "beste tellen niet als tweede, de beste geeft het opleidingsnummer) of op het opleidingsnummer "
     "(opleiding; elke andere opleiding telt als tweede)."},
    {"--draden", "", "N", Argument::Number, "",
     "Bij --codeer: het aantal regels dat tegelijk wordt opgezocht (standaard een per processor)."},
    {"--antwoordenboek", "", "BOEK", Argument::File, "",
     "Bij --codeer: elk antwoord eerst in dit antwoordenboek opzoeken (een treffer is score 100, "
     "automatisch, "
     "\"uit antwoordenboek\"; bij twee opleidingsnummers controleren), met een status per regel en een "
     "kolom bron; bij --leer en --samenvoegen: het boek dat wordt bijgewerkt of gemaakt."},
    {"--leer", "", "RESULTAAT", Argument::File, "",
     "De gekozen regels van een opgeslagen codeerresultaat (csv of tsv van het codeervenster) opnemen in het "
     "antwoordenboek van --antwoordenboek; opleidingsnummers die niet meer bestaan worden gemeld."},
    {"--samenvoegen", "", "BOEK", Argument::File, "",
     "Dit antwoordenboek samenvoegen met dat van --antwoordenboek (aantallen opgeteld); antwoorden met meer "
     "dan een opleidingsnummer worden gemeld."},
    {"--kwaliteit", "", "GECODEERD", Argument::File, "",
     "De codeergraad en precisie per drempel van 50 tot 100 (stappen van 5), en hoe vaak de juiste opleiding "
     "eerste of bij de eerste drie is, voor een bestand met regels antwoord;opleidingsnummer of een "
     "codeerresultaat met gekozen regels; als txt, tsv of json."},
    {"--help", "-h", "", Argument::Nothing, "", "Deze hulptekst tonen."},
    {"--version", "-V", "", Argument::Nothing, "", "De versie tonen."},
    {"--bash-completion", "", "", Argument::Nothing, "", "Het aanvulscript voor bash schrijven."},
    {"--man", "", "", Argument::Nothing, "", "De handleiding (man-pagina vem-zoek.1) schrijven."},
};

// Options for the completion script only.
constexpr Option kVerborgenOpties[] = {
    {kAanvulOptie, "", "SOORT", Argument::Choice, "niveau knoop",
     "De niveaucodes of de knoopcodes van de programmamap, een per regel."},
};

constexpr Example kVoorbeelden[] = {
    {"vem-zoek leraar wiskunde",
     "De opleidingen met zowel leraar als wiskunde, in txt zoals het zoekvenster ze opslaat."},
    {"vem-zoek --niveau 42 --knoop 12 --formaat csv > hbo.csv",
     "De hbo-bachelors onder subsector 12 als csv-bestand."},
    {"vem-zoek --accenten-negeren --formaat json financiele",
     "Zoeken zonder op accenten te letten, als JSON."},
    {"vem-zoek --decodeer 204311 100611", "Twee VEM-codes ontleden."},
    {"vem-zoek --oude-code 3381", "De nieuwe code van de oude veldcode 3381."},
    {"vem-zoek --vergelijk /pad/naar/vorige-editie > verschillen.tsv",
     "De verschillen met de vorige editie per opleiding."},
    {"vem-zoek --codeer antwoorden.txt --max 3 > codes.tsv",
     "Elke regel van antwoorden.txt coderen, met hoogstens drie opleidingen per regel."},
    {"vem-zoek --codeer antwoorden.txt --drempel 80 > codes.tsv",
     "Coderen met een status per regel: automatisch vanaf score 80 met ruime voorsprong, anders "
     "controleren."},
    {"vem-zoek --gelijkenis fysioterapie hbo", "Zoeken op gelijkenis, ook met een tikfout."},
    {"vem-zoek --codeer antwoorden.txt --antwoordenboek boek.tsv > codes.tsv",
     "Coderen met het antwoordenboek eerst: wat coders eerder besloten, wordt meteen automatisch gecodeerd."},
    {"vem-zoek --leer antwoorden-gecodeerd.csv --antwoordenboek boek.tsv",
     "De keuzes van een codeerresultaat opnemen in het antwoordenboek."},
    {"vem-zoek --kwaliteit gecodeerd.csv",
     "Codeergraad en precisie per drempel meten op antwoorden waarvan de juiste opleiding bekend is."},
};

const Option* FindOption(std::string_view naam) {
    for (const std::span<const Option> tabel :
         {std::span<const Option>(kOpties), std::span<const Option>(kVerborgenOpties)})
        for (const Option& optie : tabel)
            if (optie.name == naam || (!optie.shortName.empty() && optie.shortName == naam))
                return &optie;
    return nullptr;
}

std::string Text(std::string_view s) {
    return std::string(s);
}

// Accepts a value only if all of it is a decimal number within the bounds; without a maximum only
// the lower bound and the range of int32_t count. For --drempel (0 to 100), 80 passes, while 101,
// -1, 80x and an empty value throw.
int32_t ReadNumber(std::string_view optie, std::string_view waarde, int32_t minimum,
                   std::optional<int32_t> maximum = std::nullopt) {
    int32_t getal = 0;
    const auto [eind, fout] = std::from_chars(waarde.data(), waarde.data() + waarde.size(), getal);
    // from_chars stops at the first character that is no digit, so the end pointer has to be
    // compared too: 12a would otherwise pass as 12. A number too large for int32_t comes back as
    // an error code.
    if (waarde.empty() || fout != std::errc() || eind != waarde.data() + waarde.size() || getal < minimum ||
        (maximum && getal > *maximum))
        throw OptionError(Text(optie) + " verwacht een geheel getal van " +
                          (maximum ? std::to_string(minimum) + " tot en met " + std::to_string(*maximum)
                                   : "minstens " + std::to_string(minimum)) +
                          ", niet '" + Text(waarde) + "'.");
    return getal;
}

// Compares the value with each whole word of the list, so neither a part of a word nor two words
// together match. For csv in "txt csv tsv json" the first round compares txt and removes four
// characters, the second finds csv.
bool IsChoice(const Option& optie, std::string_view waarde) {
    std::string_view keuzes = optie.choices;
    while (!keuzes.empty()) {
        // After the last word find returns npos; taking the minimum with the size makes that word
        // run to the end, and the minimum below then empties the list, which ends the loop.
        const size_t spatie = std::min(keuzes.find(' '), keuzes.size());
        if (keuzes.substr(0, spatie) == waarde)
            return true;
        keuzes.remove_prefix(std::min(spatie + 1, keuzes.size()));
    }
    return false;
}

// Falls back to Txt for anything else, which can only be txt here, as Apply has already checked
// the value against the option's choices.
Format FormatOf(std::string_view waarde) {
    if (waarde == "csv")
        return Format::Csv;
    if (waarde == "tsv")
        return Format::Tsv;
    if (waarde == "json")
        return Format::Json;
    return Format::Txt;
}

const char* ModeOption(Mode modus) {
    switch (modus) {
    case Mode::Decoding:
        return "--decodeer";
    case Mode::Encoding:
        return "--codeer";
    case Mode::OldCode:
        return "--oude-code";
    case Mode::Compare:
        return "--vergelijk";
    case Mode::Learn:
        return "--leer";
    case Mode::MergeBooks:
        return "--samenvoegen";
    case Mode::Quality:
        return "--kwaliteit";
    case Mode::CompletionValues:
        return kAanvulOptie.data();
    default:
        return "";
    }
}

// The command line as read, before the checks of what goes together.
struct ReadValue {
    Command opdracht;
    std::optional<std::string> formaat;
    std::vector<std::string_view> gezien;                              // option names in the order given
    std::vector<std::pair<std::string_view, std::string_view>> values; // options with a value, as given
    bool Seen(std::string_view naam) const {
        return std::find(gezien.begin(), gezien.end(), naam) != gezien.end();
    }
};

// An option that takes a value takes one: given twice, which one was meant is unknown.
void RememberValue(ReadValue& g, const Option& optie, std::string_view value) {
    for (const auto& [name, earlier] : g.values)
        if (name == optie.name)
            throw OptionError(Text(optie.name) + " is meer dan eens gegeven ('" + Text(earlier) + "' en '" +
                              Text(value) + "'); geef het een keer.");
    g.values.emplace_back(optie.name, value);
}

// Search counts as no mode chosen yet, so the first mode option is accepted. The same option may
// be repeated; a different one throws, as in --decodeer --codeer x, where the message names both.
void SetMode(ReadValue& g, Mode modus, std::string_view naam) {
    if (g.opdracht.mode != Mode::Search && g.opdracht.mode != modus)
        throw OptionError(Text(naam) + " gaat niet samen met " + ModeOption(g.opdracht.mode) + ".");
    g.opdracht.mode = modus;
}

void Apply(ReadValue& g, const Option& optie, std::string_view waarde) {
    Command& o = g.opdracht;
    const std::string_view naam = optie.name;
    g.gezien.push_back(naam);
    if (optie.kind == Argument::Choice && !IsChoice(optie, waarde))
        throw OptionError("Onbekende waarde '" + Text(waarde) + "' voor " + Text(naam) +
                          "; kies uit: " + Text(optie.choices) + ".");
    if (naam == "--map")
        o.folder = Text(waarde);
    else if (naam == "--niveau")
        o.levels = Text(waarde);
    else if (naam == "--knoop")
        o.node = Text(waarde);
    else if (naam == "--formaat")
        g.formaat = Text(waarde);
    else if (naam == "--accenten-negeren")
        o.ignoreAccents = true;
    else if (naam == "--utf8")
        o.utf8 = true;
    else if (naam == "--gelijkenis")
        o.likeness = true;
    else if (naam == "--conversies")
        o.oldCodes = true;
    else if (naam == "--drempel")
        o.threshold = ReadNumber(naam, waarde, 0, 100);
    else if (naam == "--kolom")
        o.answerColumn = Text(waarde);
    else if (naam == "--behoud")
        o.keepColumns = Text(waarde);
    else if (naam == "--niveau-van-codering")
        o.codeLevel = waarde == "code";
    else if (naam == "--decodeer")
        SetMode(g, Mode::Decoding, naam);
    else if (naam == "--codeer") {
        SetMode(g, Mode::Encoding, naam);
        o.encodeFile = Text(waarde);
    } else if (naam == "--oude-code") {
        SetMode(g, Mode::OldCode, naam);
        o.oldCode = Text(waarde);
    } else if (naam == "--vergelijk") {
        SetMode(g, Mode::Compare, naam);
        o.compareFolder = Text(waarde);
    } else if (naam == "--antwoordenboek") {
        o.answerBook = Text(waarde);
    } else if (naam == "--leer") {
        SetMode(g, Mode::Learn, naam);
        o.learnFile = Text(waarde);
    } else if (naam == "--samenvoegen") {
        SetMode(g, Mode::MergeBooks, naam);
        o.mergeFile = Text(waarde);
    } else if (naam == "--kwaliteit") {
        SetMode(g, Mode::Quality, naam);
        o.qualityFile = Text(waarde);
    } else if (naam == kAanvulOptie) {
        SetMode(g, Mode::CompletionValues, naam);
        o.completionKind = Text(waarde);
    } else if (naam == "--max")
        o.max = ReadNumber(naam, waarde, 0, kMaxCandidates);
    else if (naam == "--draden")
        o.threads = ReadNumber(naam, waarde, 1);
}

// Options that only one way of working takes.
void CheckConsistency(ReadValue& g) {
    Command& o = g.opdracht;
    auto alleenBij = [&](std::string_view optie, const char* bij) {
        if (g.Seen(optie))
            throw OptionError(Text(optie) + " geldt alleen " + bij + ".");
    };
    auto formaatUit = [&](std::initializer_list<Format> toegestaan, const char* lijst) {
        if (!g.formaat)
            return;
        o.format = FormatOf(*g.formaat);
        if (std::find(toegestaan.begin(), toegestaan.end(), o.format) == toegestaan.end())
            throw OptionError("--formaat " + *g.formaat + " kan hier niet; kies uit: " + lijst + ".");
    };
    if (o.mode != Mode::Encoding && o.mode != Mode::Learn && o.mode != Mode::MergeBooks)
        alleenBij("--antwoordenboek", "bij --codeer, --leer en --samenvoegen");
    if (o.mode != Mode::Encoding) {
        alleenBij("--kolom", "bij --codeer");
        alleenBij("--behoud", "bij --codeer");
    } else if (o.keepColumns && g.formaat && *g.formaat != "tsv")
        throw OptionError("--behoud geldt alleen bij --formaat tsv.");
    if (o.mode != Mode::Encoding)
        alleenBij("--niveau-van-codering", "bij --codeer");
    else if (g.Seen("--niveau-van-codering") && !o.threshold)
        throw OptionError("--niveau-van-codering geldt alleen met --drempel.");
    switch (o.mode) {
    case Mode::Learn:
    case Mode::MergeBooks:
    case Mode::Quality:
        for (std::string_view optie : {"--niveau", "--knoop", "--accenten-negeren", "--utf8", "--max",
                                       "--draden", "--drempel", "--gelijkenis", "--conversies"})
            alleenBij(optie, "bij het zoeken of coderen");
        if (o.mode != Mode::Quality && !o.answerBook)
            throw OptionError(std::string(ModeOption(o.mode)) + " verwacht ook --antwoordenboek BOEK.");
        if (o.mode == Mode::Quality)
            formaatUit({Format::Txt, Format::Tsv, Format::Json}, "txt tsv json");
        else
            alleenBij("--formaat", "bij het zoeken, coderen en --kwaliteit");
        if (!o.words.empty())
            throw OptionError(std::string(ModeOption(o.mode)) + " neemt geen zoekwoorden; '" +
                              o.words.front() + "' is te veel.");
        break;
    case Mode::Search:
        alleenBij("--max", "bij --codeer");
        alleenBij("--draden", "bij --codeer");
        alleenBij("--drempel", "bij --codeer");
        formaatUit({Format::Txt, Format::Csv, Format::Tsv, Format::Json}, "txt csv tsv json");
        if (o.utf8 && o.format != Format::Txt && o.format != Format::Csv)
            throw OptionError(
                "--utf8 geldt alleen voor --formaat txt en csv (tsv en json zijn altijd UTF-8).");
        break;
    case Mode::Decoding:
        for (std::string_view optie : {"--niveau", "--knoop", "--accenten-negeren", "--utf8", "--max",
                                       "--draden", "--drempel", "--gelijkenis", "--conversies"})
            alleenBij(optie, "bij het zoeken of coderen, niet bij --decodeer");
        formaatUit({Format::Txt, Format::Tsv, Format::Json}, "txt tsv json");
        if (o.words.empty())
            throw OptionError("--decodeer verwacht een of meer VEM-codes.");
        break;
    case Mode::OldCode:
    case Mode::Compare: {
        const char* bij = o.mode == Mode::OldCode ? "--oude-code" : "--vergelijk";
        for (std::string_view optie : {"--niveau", "--knoop", "--accenten-negeren", "--utf8", "--max",
                                       "--draden", "--drempel", "--gelijkenis", "--conversies"})
            alleenBij(optie, "bij het zoeken of coderen");
        if (o.mode == Mode::Compare) {
            o.format = Format::Tsv;
            formaatUit({Format::Tsv, Format::Json}, "tsv json");
        } else
            formaatUit({Format::Txt, Format::Tsv, Format::Json}, "txt tsv json");
        if (!o.words.empty())
            throw OptionError(std::string(bij) + " neemt geen zoekwoorden; '" + o.words.front() +
                              "' is te veel.");
        break;
    }
    case Mode::Encoding:
        alleenBij("--utf8", "bij het zoeken met --formaat txt of csv");
        alleenBij("--gelijkenis", "bij het zoeken; --codeer zoekt altijd op gelijkenis");
        alleenBij("--conversies", "bij het zoeken");
        o.format = Format::Tsv;
        formaatUit({Format::Tsv, Format::Json}, "tsv json");
        if (!o.words.empty())
            throw OptionError("--codeer leest de zoekwoorden uit het bestand; '" + o.words.front() +
                              "' is te veel.");
        break;
    default:
        break;
    }
}

} // namespace

std::span<const Option> OptionTable() {
    return kOpties;
}

// The texts must match the choices of the hidden option in kVerborgenOpties, or Apply would refuse
// them.
std::string_view CompletionKind(Argument kind) {
    return kind == Argument::Levels ? "niveau" : kind == Argument::Node ? "knoop" : "";
}

std::span<const Example> Examples() {
    return kVoorbeelden;
}

Command ReadCommand(std::span<const std::string_view> argumenten) {
    ReadValue g;
    std::optional<Mode> info; // help, version, completion or manual page: no other work
    bool alleenWoorden = false;
    for (size_t i = 0; i < argumenten.size(); ++i) {
        const std::string_view arg = argumenten[i];
        if (alleenWoorden || arg == "-" || arg.empty() || arg[0] != '-') {
            g.opdracht.words.push_back(Text(arg));
            continue;
        }
        if (arg == "--") {
            alleenWoorden = true;
            continue;
        }
        const size_t is = arg.find('=');
        const std::string_view naam = arg.substr(0, is);
        const Option* optie = FindOption(naam);
        if (!optie)
            throw OptionError("Onbekende optie '" + Text(naam) + "'.");
        if (optie->kind == Argument::Nothing) {
            if (is != std::string_view::npos)
                throw OptionError(Text(optie->name) + " neemt geen waarde.");
            if (optie->name == "--help")
                info = Mode::Help;
            else if (optie->name == "--version" && info != Mode::Help)
                info = Mode::Version;
            else if (optie->name == "--bash-completion" && !info)
                info = Mode::BashCompletion;
            else if (optie->name == "--man" && !info)
                info = Mode::Man;
            Apply(g, *optie, {});
            continue;
        }
        std::string_view waarde;
        if (is != std::string_view::npos)
            waarde = arg.substr(is + 1);
        else if (i + 1 < argumenten.size())
            waarde = argumenten[++i];
        else
            throw OptionError(Text(optie->name) + " verwacht " + Text(optie->argument) + ".");
        RememberValue(g, *optie, waarde);
        Apply(g, *optie, waarde);
    }
    if (info) {
        g.opdracht.mode = *info;
        return g.opdracht;
    }
    CheckConsistency(g);
    return g.opdracht;
}

} // namespace VemZoek
