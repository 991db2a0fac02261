#include "cli/Help.h"

#include "cli/Options.h"
#include "rules/help/HelpFormat.h"

namespace VemZoek {

using HelpFormat::AppendOption;
using HelpFormat::Roff;
using HelpFormat::Wrap;

namespace {

constexpr std::string_view kOverzicht[] = {
    "vem-zoek [OPTIES] [WOORD...]",
    "vem-zoek --decodeer [--formaat txt|tsv|json] CODE...",
    "vem-zoek --gelijkenis [OPTIES] WOORD...",
    "vem-zoek --codeer BESTAND|- [--max N] [--drempel N] [--formaat FORMAAT]",
    "vem-zoek --codeer BESTAND --drempel N --niveau-van-codering NIVEAU",
    "vem-zoek --oude-code CODE [--formaat txt|tsv|json]",
    "vem-zoek --vergelijk MAP [--formaat tsv|json]",
};

constexpr std::string_view kBeschrijving[] = {
    "Zoekt in de classificatie van opleidingen zoals het zoekvenster van VEM: het toont de opleidingen "
    "onder de gekozen knoop, voor de gekozen niveaus, waarvan de tekst (VEM-code, opleidingsnummer, "
    "volgnummer, naam en hoofdnaam) elk WOORD bevat, in de volgorde van het zoekvenster. Hoofdletters "
    "tellen niet mee; in een woord staat ? voor een teken, * voor een reeks tekens, # voor een cijfer en "
    "[a-c] of [!x] voor een teken uit of buiten een lijst. Zonder woorden toont het alles onder de knoop.",
    "Met --decodeer ontleedt het elke CODE in zijn zes delen, met code en omschrijving uit de codelijsten "
    "(een CODE van meer of minder dan zes tekens is onbekend); tsv en json geven er het ISCED-niveau (uit de "
    "conversie VEM - ISCED), het aggregaat van de sector (uit "
    "het aggregatieschema) en de oude veldcode (uit de wijzigingen t.o.v. de vorige editie) bij, leeg "
    "wanneer de tabel het niet weet of ontbreekt.",
    "Met --oude-code schrijft het de nieuwe code en de toelichting van een oude veldcode uit de wijzigingen.",
    "Met --vergelijk vergelijkt het deze programmamap met de programmamap MAP van een andere (meestal de "
    "vorige) editie, per opleidingsnummer en volgnummer: toegevoegd (alleen in deze editie), verwijderd "
    "(alleen in MAP), hernoemd (andere naam of hoofdnaam) en hergecodeerd (andere VEM-code), met beide "
    "kanten; het aantal per soort komt op de standaardfoutuitvoer.",
    "Met --gelijkenis zoekt het op gelijkenis, zoals het zoekvenster met \"Zoeken op gelijkenis\": de "
    "opleidingen die het meest op de woorden lijken, de beste eerst, elk met zijn passende namen. Een woord "
    "past op een woord van de naam als het gelijk is (hoofdletters, accenten en leestekens tellen niet; "
    "hbo-bachelor is hbo bachelor), met een tikfout (geen onder de 4 letters, 1 tot en met 7 letters, "
    "daarboven 2), als begin van een langer woord (vanaf 4 letters), als meervoud of enkelvoud, of als "
    "afkorting (BSc, bb, hrm, en de afkortingen van de classificatie zelf). Niveauwoorden (vmbo, bb, mbo, "
    "havo, hbo, wo, bachelor, master ...) passen alleen als heel woord en geven de opleidingen van dat "
    "niveau voorrang; een cijfer ernaast (mbo 4) telt mee.",
    "De score (1 tot 100) zegt hoe goed een naam past: elk getypt woord weegt naar hoe zeldzaam het in de "
    "namen is (opleiding, diploma, studie en kleine woorden als en wegen weinig) en telt volledig als het "
    "gelijk is, minder als tikfout, begin, meervoud, afkorting of niveau. Een naam die meer zegt dan er "
    "getypt is, of de woorden in een andere volgorde, scoort iets lager; 100 krijgt alleen de naam die "
    "precies is wat er getypt is. Een woord dat nergens voorkomt verlaagt de score en laat de rest "
    "gewoon vinden. Bij gelijke score gaat de naam voor waarvan het minst overblijft, dan de hoofdnaam, "
    "dan de volgorde van het bestand. Elk opleidingsnummer komt een keer voor, met zijn best passende naam.",
    "Met --codeer leest het per regel een omschrijving van een opleiding (UTF-8 of Windows-1252) en "
    "schrijft het per regel het regelnummer, de tekst, het aantal opleidingen met een passend woord en de "
    "beste daarvan op gelijkenis met VEM-code, opleidingsnummer, naam en score. Het leest en schrijft in "
    "porties, zodat de uitvoer de invoer volgt; van een regel wordt alleen het begin (64 KiB) opgezocht. "
    "Met --drempel N krijgt elke regel een status: automatisch als de regel precies de naam van één "
    "opleidingsnummer is (score 100), of als de beste score minstens N is en ruim "
    "voor de tweede ligt, dat wil zeggen minstens 10 punten hoger (of er is geen tweede); controleren "
    "als dat niet zo is, en geen als er niets is gevonden. Er wordt beslist op de VEM-code: de tweede is "
    "de beste met een andere VEM-code, zodat twee namen van een code elkaar niet in de weg zitten, en de "
    "regel krijgt het opleidingsnummer van de beste; met --niveau-van-codering opleiding is de tweede "
    "elke andere opleiding. Op standaardfout volgt dan hoeveel regels automatisch zijn gecodeerd.",
    "Op een terminal schrijft het txt en csv in de tekenset van de terminal (UTF-8 als de taalinstelling "
    "dat zegt); naar een bestand of een pijp zijn het de bytes die VEM opslaat: Windows-1252, of UTF-8 met "
    "--utf8.",
    "Het leest dezelfde programmamap als VEM: VEM.ini en de gegevensbestanden die daarin staan.",
};

// Each text starts with a one-digit status and two blanks. ManPage cuts at those places: of "0  er
// is" it takes "0" as the tag and "er is", from position 3, as the text. HelpText passes Wrap 5,
// which is its own 2 blanks plus these 3 characters. A status of two digits would break both.
constexpr std::string_view kAfsluitstatus[] = {
    "0  er is iets gevonden (bij --decodeer: elke code is bekend; bij --vergelijk: er is een verschil; bij "
    "--codeer: de invoer is gecodeerd)",
    "1  er is niets gevonden, een code is onbekend, of de edities verschillen niet",
    "2  een fout: onbekende optie, ontbrekende map of bestand, onbruikbare gegevens",
};

// Gives "-h, --help" for an option with a short name and "--max N" for one with an argument;
// HelpText and ManPage share it.
std::string OptionHeading(const Option& optie) {
    std::string kop;
    if (!optie.shortName.empty())
        kop += std::string(optie.shortName) + ", ";
    kop += optie.name;
    if (!optie.argument.empty())
        kop += " " + std::string(optie.argument);
    return kop;
}

// Long names alone, parted by a blank, because compgen -W splits its word list on white space.
std::string OptionNames() {
    std::string namen;
    for (const Option& optie : OptionTable())
        namen += (namen.empty() ? "" : " ") + std::string(optie.name);
    return namen;
}

// The case lines that turn an option into the kind of values it takes.
std::string KindCases() {
    std::string uit;
    for (const Option& optie : OptionTable())
        if (const std::string_view soort = CompletionKind(optie.kind); !soort.empty())
            uit += "                " + std::string(optie.name) + ") soort=" + std::string(soort) + " ;;\n";
    return uit;
}

// The completion of an option whose values the program folder holds: the values are asked
// of vem-zoek itself, for the folder of a --map given before; a list of level codes is
// completed after its last comma.
std::string ValuesFromProgramFolder(const std::string& namen) {
    return "        " + namen +
           ")\n"
           "            local map=\"\" i\n"
           "            for ((i = 1; i < COMP_CWORD; i++)); do\n"
           "                [[ \"${COMP_WORDS[i]}\" == --map ]] && map=\"${COMP_WORDS[i+1]}\"\n"
           "                [[ \"${COMP_WORDS[i]}\" == --map=* ]] && map=\"${COMP_WORDS[i]#--map=}\"\n"
           "            done\n"
           "            local soort\n"
           "            case \"$prev\" in\n" +
           KindCases() +
           "            esac\n"
           "            local voor=\"\"\n"
           "            [[ \"$soort\" == niveau && \"$cur\" == *,* ]] && voor=\"${cur%,*},\"\n"
           "            local waarden\n"
           "            waarden=$(\"${COMP_WORDS[0]}\" " +
           std::string(kAanvulOptie) +
           " \"$soort\" ${map:+--map \"$map\"} 2>/dev/null)\n"
           "            COMPREPLY=($(compgen -P \"$voor\" -W \"$waarden\" -- \"${cur#\"$voor\"}\"))\n"
           "            return ;;\n";
}

} // namespace

std::string HelpText() {
    std::string uit = "Gebruik: ";
    // The nine blanks are the width of "Gebruik: ", so that the synopses start below each other.
    for (size_t i = 0; i < std::size(kOverzicht); ++i)
        uit += (i == 0 ? "" : "         ") + std::string(kOverzicht[i]) + "\n";
    for (std::string_view alinea : kBeschrijving) {
        uit += '\n';
        Wrap(uit, alinea, 0, 0);
    }
    uit += "\nOpties:\n";
    for (const Option& optie : OptionTable())
        AppendOption(uit, OptionHeading(optie), optie.explanation);
    uit += "\nVoorbeelden:\n";
    for (const Example& voorbeeld : Examples()) {
        // The blanks written after the line break must equal the 6 that Wrap is given for the text
        // behind them.
        uit += "  " + std::string(voorbeeld.command) + "\n      ";
        Wrap(uit, voorbeeld.explanation, 6, 6);
    }
    uit += "\nAfsluitstatus:\n";
    for (std::string_view regel : kAfsluitstatus) {
        uit += "  ";
        Wrap(uit, regel, 2, 5);
    }
    return uit;
}

std::string VersionText(std::string_view versie) {
    return "vem-zoek " + std::string(versie) + "\n";
}

std::string ManPage(std::string_view versie) {
    // The empty quotes are the date field, so the page changes with the version and the texts and
    // not with the day it is made.
    std::string uit = ".TH VEM-ZOEK 1 \"\" \"vem-zoek " + Roff(versie) + "\" \"VEM\"\n";
    // .nh turns hyphenation off, which keeps option names and codes whole at the end of a line.
    uit += ".nh\n.SH NAAM\nvem-zoek \\- de classificatie van opleidingen doorzoeken vanaf de opdrachtregel\n";
    uit += ".SH OVERZICHT\n";
    for (std::string_view regel : kOverzicht)
        uit += ".nf\n" + Roff(regel) + "\n.fi\n";
    uit += ".SH BESCHRIJVING\n";
    for (std::string_view alinea : kBeschrijving)
        uit += ".PP\n" + Roff(alinea) + "\n";
    uit += ".SH OPTIES\n";
    for (const Option& optie : OptionTable()) {
        // .TP takes the next line as the tag and what follows as the indented text; a line break
        // inside the heading would move part of it into the text.
        uit += ".TP\n.B " + Roff(OptionHeading(optie)) + "\n" + Roff(optie.explanation) + "\n";
        if (optie.kind == Argument::Choice)
            uit += "Keuzes: " + Roff(optie.choices) + ".\n";
    }
    uit += ".SH VOORBEELDEN\n";
    for (const Example& voorbeeld : Examples())
        uit += ".TP\n.B " + Roff(voorbeeld.command) + "\n" + Roff(voorbeeld.explanation) + "\n";
    uit += ".SH AFSLUITSTATUS\n";
    for (std::string_view regel : kAfsluitstatus)
        uit += ".TP\n.B " + Roff(regel.substr(0, 1)) + "\n" + Roff(regel.substr(3)) + "\n";
    uit += ".SH ZIE OOK\n.BR vem (1)\n";
    return uit;
}

std::string BashCompletion() {
    std::string mappen, bestanden, keuzes, uitMap, waarden;
    for (const Option& optie : OptionTable()) {
        const std::string naam(optie.name);
        switch (optie.kind) {
        case Argument::Map:
            mappen += (mappen.empty() ? "" : "|") + naam;
            break;
        case Argument::File:
            bestanden += (bestanden.empty() ? "" : "|") + naam;
            break;
        case Argument::Choice:
            keuzes += "        " + naam + ") COMPREPLY=($(compgen -W \"" + std::string(optie.choices) +
                      "\" -- \"$cur\")); return ;;\n";
            break;
        case Argument::Levels:
        case Argument::Node:
            uitMap += (uitMap.empty() ? "" : "|") + naam;
            break;
        case Argument::Number:
        case Argument::Text:
            waarden += (waarden.empty() ? "" : "|") + naam;
            break;
        case Argument::Nothing:
            break;
        }
    }
    std::string uit = "# bash completion for vem-zoek, made by vem-zoek --bash-completion\n"
                      "_vem_zoek() {\n"
                      "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                      "    case \"$prev\" in\n";
    if (!mappen.empty())
        uit += "        " + mappen +
               ") compopt -o filenames; COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n";
    if (!bestanden.empty())
        uit += "        " + bestanden +
               ") compopt -o filenames; COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
    uit += keuzes;
    if (!uitMap.empty())
        uit += ValuesFromProgramFolder(uitMap);
    if (!waarden.empty())
        uit += "        " + waarden + ") COMPREPLY=(); return ;;\n";
    uit += "    esac\n"
           "    if [[ \"$cur\" == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"" +
           OptionNames() +
           "\" -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -F _vem_zoek vem-zoek\n";
    return uit;
}

} // namespace VemZoek
