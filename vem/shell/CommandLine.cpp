#include "shell/CommandLine.h"

#include "ProgramInfo.h"
#include "rules/help/HelpFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace CommandLine {
namespace {

enum class Action { Help, Version, Man };

struct Option {
    std::string_view namen; // as the help shows them: "-V, -v, --version"
    Action actie;
    std::string_view uitleg;
};

constexpr Option kOpties[] = {
    {"-h, --help", Action::Help, "Deze hulptekst tonen."},
    {"-V, -v, --version", Action::Version, "De versie tonen."},
    {"--man", Action::Man, "De handleiding (man-pagina vem.1) schrijven."},
};

// Each string is one paragraph, wrapped in the help text and set under its own .PP in the manual
// page.
constexpr std::string_view kBeschrijving[] = {
    "VEM zoekt opleidingen op in de classificatie van opleidingen: het toont de richtingen als een "
    "boom, beperkt tot een of meer niveaus, somt de opleidingen op en filtert ze op woorden en "
    "patronen, ontleedt hun VEM-codes, sorteert en bewaart de lijst, en opent de documenten van de "
    "classificatie.",
    "Start het vanuit het menu van het bureaublad of als vem. Het neemt geen bestanden: het leest "
    "het instellingenbestand VEM.ini en de classificatie uit zijn programmamap, de map waarin het "
    "programma zelf staat (na het volgen van koppelingen; ge\u00efnstalleerd is dat lib/vem onder de "
    "installatiemap).",
    "De keuze of het openingsscherm bij het starten verschijnt, staat per gebruiker in "
    "~/.config/VEM/VEM.conf.",
};

constexpr std::string_view kQtOpties =
    "De eigen opties van Qt (-platform, -style, -reverse, ...) gaan door naar Qt.";

// Qt's own options, which QApplication takes out of the arguments itself.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
// These stand alone; a name put in the wrong one of the two lists would make Parse swallow the
// next argument or refuse a value.
constexpr std::array<std::string_view, 2> kQtFlags = {"reverse", "widgetcount"};

template <size_t N> bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its one or two leading dashes.
std::string_view OptionName(std::string_view arg) {
    // Both "-style" and "--style" give "style". The caller must pass at least one character, which
    // Parse has checked by then.
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg;
}

// The table's option that arg names exactly.
const Option* FindOption(std::string_view arg) {
    for (const Option& optie : kOpties) {
        std::string_view namen = optie.namen;
        while (!namen.empty()) {
            // For "-V, -v, --version" and arg "-v" the first comma is at 2: "-V" differs, four
            // characters go, and "-v" then matches. The last name has no comma, so both minimums
            // stop at the end of the text and the loop ends.
            const size_t komma = std::min(namen.find(", "), namen.size());
            if (namen.substr(0, komma) == arg)
                return &optie;
            namen.remove_prefix(std::min(komma + 2, namen.size()));
        }
    }
    return nullptr;
}

std::string Executable() {
    return ProgramInfo::kExecutable;
}

Outcome Refused(const std::string& what) {
    return {
        false, 2, {}, Executable() + ": " + what + "\nZie '" + Executable() + " --help' voor de opties.\n"};
}

Outcome Answer(Action actie) {
    switch (actie) {
    case Action::Help:
        return {false, 0, HelpText(), {}};
    case Action::Version:
        return {false, 0, std::string("VEM ") + ProgramInfo::kVersion + "\n", {}};
    case Action::Man:
        return {false, 0, ManPage(), {}};
    }
    return {};
}

} // namespace

std::string HelpText() {
    std::string uit = "Gebruik: " + Executable() + " [OPTIES]\n";
    for (std::string_view alinea : kBeschrijving) {
        uit += '\n';
        HelpFormat::Wrap(uit, alinea, 0, 0);
    }
    uit += "\nOpties:\n";
    for (const Option& optie : kOpties)
        HelpFormat::AppendOption(uit, optie.namen, optie.uitleg);
    uit += '\n';
    HelpFormat::Wrap(uit, kQtOpties, 0, 0);
    return uit;
}

std::string ManPage() {
    using HelpFormat::Roff;
    // Table texts and the version pass through Roff before they enter the page; the literal parts
    // here carry their own escapes, such as "\\-".
    std::string uit = ".TH VEM 1 \"\" \"VEM " + Roff(ProgramInfo::kVersion) + "\" \"VEM\"\n";
    uit += ".nh\n.SH NAAM\nvem \\- opleidingen opzoeken in de classificatie van opleidingen\n";
    uit += ".SH OVERZICHT\n.B vem\n[OPTIES]\n";
    uit += ".SH BESCHRIJVING\n";
    for (std::string_view alinea : kBeschrijving)
        uit += ".PP\n" + Roff(alinea) + "\n";
    uit += ".SH OPTIES\n";
    for (const Option& optie : kOpties)
        uit += ".TP\n.B " + Roff(optie.namen) + "\n" + Roff(optie.uitleg) + "\n";
    uit += ".PP\n" + Roff(kQtOpties) + "\n";
    uit += ".SH ZIE OOK\n.BR vem\\-zoek (1)\n";
    return uit;
}

Outcome Parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The first own option decides: "--help x" shows the help, but "x --help" is refused at
        // "x".
        if (const Option* optie = FindOption(arg))
            return Answer(optie->actie);
        // A lone "-" and an empty argument end here too, so OptionName has a dash to remove.
        if (arg.size() < 2 || arg[0] != '-')
            return Refused("Onverwacht argument '" + arg + "' (VEM neemt geen bestanden).");
        const std::string_view name = OptionName(arg);
        if (Contains(kQtFlags, name))
            continue;
        if (!Contains(kQtOptionsWithValue, name))
            return Refused("Onbekende optie '" + arg + "'.");
        // Steps over the value, so in "-style --help" the second word is taken as the style and no
        // help is shown.
        if (++i == args.size())
            return Refused("De optie '" + arg + "' verwacht een waarde.");
    }
    // The default Outcome starts the windows; no arguments at all also lead here.
    return {};
}

} // namespace CommandLine
