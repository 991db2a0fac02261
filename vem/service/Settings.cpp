#include "service/Settings.h"

#include "rules/help/HelpFormat.h"

#include <charconv>

namespace Dienst {

namespace {

struct Option {
    std::string_view name;
    std::string_view shortName;
    std::string_view argument; // empty for a switch
    std::string_view explanation;
};

constexpr Option kOptions[] = {
    {"--map", "", "MAP",
     "De programmamap met VEM.ini en de gegevensbestanden (standaard de map van het programma)."},
    {"--adres", "", "HOST:POORT",
     "Het adres waarop de dienst luistert (standaard 127.0.0.1:8080); een ander adres dan de eigen machine "
     "alleen achter een proxy die TLS en een verzoekenlimiet geeft."},
    {"--herkomst", "", "URL",
     "Een herkomst (https://host[:poort]) waarvan pagina's de dienst mogen aanroepen en de pagina mogen "
     "insluiten; mag vaker gegeven worden. Zonder deze optie geen enkele andere herkomst."},
    {"--verbindingen", "", "N",
     "Het hoogste aantal open verbindingen (standaard 4096); een verbinding meer krijgt 503."},
    {"--stil", "", "SECONDEN",
     "Zo lang wacht een verbinding op een volledig verzoek voordat zij wordt gesloten (standaard 10)."},
    {"--draden", "", "N", "Het aantal draden dat verzoeken beantwoordt (standaard een per processor)."},
    {"--volg", "", "",
     "Laadt de programmamap opnieuw wanneer VEM.ini of een gegevensbestand verandert (zoals SIGHUP doet)."},
    {"--help", "-h", "", "Toont deze hulp."},
    {"--version", "-V", "", "Toont de versie."},
    {"--man", "", "", "Schrijft de handleidingpagina (roff)."},
};

constexpr std::string_view kDescription[] = {
    "Beantwoordt vragen over de classificatie van opleidingen over HTTP met JSON, voor webvragenlijsten: "
    "suggesties terwijl iemand typt, het filter van het zoekvenster, een opleiding of code ontleed, en het "
    "coderen van antwoorden. Het laadt de programmamap eenmaal en beantwoordt daarna alleen leesvragen.",
    "Routes: GET /v1/suggesties?q=TEKST&max=10&niveau=CODES, GET "
    "/v1/zoek?q=WOORDEN&niveau=CODES&knoop=CODE&max=N, "
    "GET /v1/opleidingen/NUMMER, GET /v1/codes/VEMCODE, POST /v1/coderen?drempel=N&max=N (JSON "
    "{\"antwoorden\":[...]}), GET /v1/editie, /healthz, /readyz, /metrics (Prometheus) en / (de zoekpagina).",
    "SIGHUP laadt de programmamap opnieuw naast de huidige editie en schakelt om zodra die klaar is; lopende "
    "verzoeken eindigen op de oude. Laadt de map niet, dan blijft de oude editie antwoorden en zegt de log "
    "waarom. SIGTERM en SIGINT laten lopende verzoeken afmaken en stoppen de dienst.",
};

constexpr std::string_view kExitStatus[] = {
    "0  gestopt op SIGTERM of SIGINT",
    "2  een fout: onbekende optie, een adres dat niet vrij is, een programmamap die niet laadt",
};

std::string Heading(const Option& option) {
    std::string heading;
    if (!option.shortName.empty())
        heading += std::string(option.shortName) + ", ";
    heading += option.name;
    if (!option.argument.empty())
        heading += " " + std::string(option.argument);
    return heading;
}

template <class Number>
Number ParseNumber(std::string_view name, std::string_view text, Number least, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most)
        throw OptionError("De optie " + std::string(name) + " wil een getal van " + std::to_string(least) +
                          " tot en met " + std::to_string(most) + ", niet '" + std::string(text) + "'.");
    return value;
}

void ReadAddress(Settings& s, std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        throw OptionError("De optie --adres wil HOST:POORT, zoals 127.0.0.1:8080, niet '" +
                          std::string(text) + "'.");
    std::string_view host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    s.host = std::string(host);
    s.port = ParseNumber<uint16_t>("--adres", text.substr(colon + 1), 0, 65535);
}

void ReadOrigin(Settings& s, std::string_view text) {
    const bool scheme = text.starts_with("https://") || text.starts_with("http://");
    const std::string_view rest =
        text.substr(text.find("//") == std::string_view::npos ? 0 : text.find("//") + 2);
    if (!scheme || rest.empty() || rest.find_first_of("/?#* ") != std::string_view::npos)
        throw OptionError(
            "De optie --herkomst wil een herkomst als https://enquete.example.nl (schema, host en "
            "eventueel poort, zonder pad), niet '" +
            std::string(text) + "'.");
    s.origins.emplace_back(text);
}

} // namespace

Settings ReadSettings(std::span<const std::string_view> arguments) {
    Settings s;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view word = arguments[i];
        std::optional<std::string_view> attached;
        if (const size_t is = word.find('='); word.starts_with("--") && is != std::string_view::npos) {
            attached = word.substr(is + 1);
            word = word.substr(0, is);
        }
        const Option* option = nullptr;
        for (const Option& o : kOptions)
            if (word == o.name || (!o.shortName.empty() && word == o.shortName))
                option = &o;
        if (!option)
            throw OptionError("Onbekende optie of woord '" + std::string(arguments[i]) + "'.");
        std::string_view value;
        if (!option->argument.empty()) {
            if (attached)
                value = *attached;
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                throw OptionError("De optie " + std::string(option->name) + " wil een " +
                                  std::string(option->argument) + ".");
        } else if (attached) {
            throw OptionError("De optie " + std::string(option->name) + " neemt geen waarde.");
        }
        const std::string_view name = option->name;
        if (name == "--map")
            s.folder = std::string(value);
        else if (name == "--adres")
            ReadAddress(s, value);
        else if (name == "--herkomst")
            ReadOrigin(s, value);
        else if (name == "--verbindingen")
            s.limits.maxConnections = ParseNumber<size_t>(name, value, 1, 1000000);
        else if (name == "--stil")
            s.limits.idle = std::chrono::seconds(ParseNumber<int>(name, value, 1, 3600));
        else if (name == "--draden")
            s.threads = ParseNumber<unsigned>(name, value, 1, 1024);
        else if (name == "--volg")
            s.watch = true;
        else if (name == "--help")
            s.mode = Mode::Help;
        else if (name == "--version")
            s.mode = Mode::Version;
        else if (name == "--man")
            s.mode = Mode::Man;
    }
    return s;
}

std::string HelpText() {
    std::string out = "Gebruik: vem-dienst [--map MAP] [--adres HOST:POORT] [--herkomst URL]... [OPTIES]\n";
    for (std::string_view paragraph : kDescription) {
        out += '\n';
        HelpFormat::Wrap(out, paragraph, 0, 0);
    }
    out += "\nOpties:\n";
    for (const Option& option : kOptions)
        HelpFormat::AppendOption(out, Heading(option), option.explanation);
    out += "\nAfsluitstatus:\n";
    for (std::string_view line : kExitStatus) {
        out += "  ";
        HelpFormat::Wrap(out, line, 2, 5);
    }
    return out;
}

std::string VersionText(std::string_view version) {
    return "vem-dienst " + std::string(version) + "\n";
}

std::string ManPage(std::string_view version) {
    using HelpFormat::Roff;
    std::string out = ".TH VEM-DIENST 1 \"\" \"vem-dienst " + Roff(version) + "\" \"VEM\"\n";
    out += ".nh\n.SH NAAM\nvem-dienst \\- de classificatie van opleidingen als HTTP/JSON-dienst voor "
           "webvragenlijsten\n";
    out += ".SH OVERZICHT\n.nf\n" +
           Roff("vem-dienst [--map MAP] [--adres HOST:POORT] [--herkomst URL]... [OPTIES]") + "\n.fi\n";
    out += ".SH BESCHRIJVING\n";
    for (std::string_view paragraph : kDescription)
        out += ".PP\n" + Roff(paragraph) + "\n";
    out += ".SH OPTIES\n";
    for (const Option& option : kOptions)
        out += ".TP\n.B " + Roff(Heading(option)) + "\n" + Roff(option.explanation) + "\n";
    out += ".SH AFSLUITSTATUS\n";
    for (std::string_view line : kExitStatus)
        out += ".TP\n.B " + Roff(line.substr(0, 1)) + "\n" + Roff(line.substr(3)) + "\n";
    out += ".SH ZIE OOK\n.BR vem-zoek (1)\n";
    return out;
}

} // namespace Dienst
