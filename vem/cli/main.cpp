#include "cli/Codeer.h"
#include "cli/Hulp.h"
#include "cli/Opties.h"
#include "cli/Programma.h"
#include "cli/Tekens.h"
#include "cli/Zoeken.h"

#include <vemkern/VemError.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace VemZoek;

constexpr int kGevonden = 0;
constexpr int kNietsGevonden = 1;
constexpr int kFout = 2;

void Schrijf(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        throw Fout(std::string("De uitvoer kan niet worden geschreven: ") + std::strerror(errno) + ".");
}

std::string LeesInvoer(const std::string& bestand) {
    std::FILE* f = bestand == "-" ? stdin : std::fopen(bestand.c_str(), "rb");
    if (!f)
        throw Fout("Het bestand '" + bestand + "' kan niet worden gelezen: " + std::strerror(errno) + ".");
    std::string inhoud;
    char blok[1 << 16];
    size_t gelezen;
    while ((gelezen = std::fread(blok, 1, sizeof blok, f)) > 0)
        inhoud.append(blok, gelezen);
    const bool fout = std::ferror(f);
    const int reden = errno;
    if (f != stdin)
        std::fclose(f);
    if (fout)
        throw Fout("Het bestand '" + bestand + "' kan niet worden gelezen: " + std::strerror(reden) + ".");
    return inhoud;
}

int Codeer(const Programma& p, const Opdracht& o) {
    const std::string inhoud = LeesInvoer(o.codeerBestand);
    CodeerInstellingen instellingen;
    instellingen.max = o.max;
    instellingen.draden = o.draden > 0 ? static_cast<unsigned>(o.draden) : std::max(1u, std::thread::hardware_concurrency());
    instellingen.formaat = o.formaat;
    instellingen.voortgang = isatty(fileno(stderr)) ? stderr : nullptr;
    VemZoek::Codeer(inhoud, CodeerZoeker(p, o, instellingen.draden), p.classificatie.moSynoniemList, instellingen, Schrijf);
    return kGevonden;
}

int Voer(const Opdracht& o) {
    switch (o.modus) {
    case Modus::Hulp:
        Schrijf(HulpTekst());
        return kGevonden;
    case Modus::Versie:
        Schrijf(VersieTekst(VEM_VERSION));
        return kGevonden;
    case Modus::BashCompletion:
        Schrijf(BashCompletion());
        return kGevonden;
    case Modus::Man:
        Schrijf(ManPagina(VEM_VERSION));
        return kGevonden;
    default:
        break;
    }
    const Programma p = LaadProgramma(o.map);
    switch (o.modus) {
    case Modus::Decoderen:
        return Decodeer(p, o.woorden, o.formaat, Schrijf) ? kGevonden : kNietsGevonden;
    case Modus::Coderen:
        return Codeer(p, o);
    default: {
        const std::vector<int32_t> rijen = ZoekLijst(p, o);
        SchrijfLijst(p, rijen, o.formaat, o.utf8, Schrijf);
        return rijen.empty() ? kNietsGevonden : kGevonden;
    }
    }
}

int Meld(const std::string& tekst) {
    std::fprintf(stderr, "vem-zoek: %s\n", tekst.c_str());
    return kFout;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const std::vector<std::string_view> argumenten(argv + 1, argv + argc);
    int uitkomst;
    try {
        uitkomst = Voer(LeesOpdracht(argumenten));
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            throw Fout(std::string("De uitvoer kan niet worden geschreven: ") + std::strerror(errno) + ".");
    } catch (const OptieFout& e) {
        return Meld(std::string(e.what()) + "\nZie 'vem-zoek --help' voor de opties.");
    } catch (const Fout& e) {
        return Meld(e.what());
    } catch (const vemkern::VemError& e) {
        return Meld(MeldingTekst(e.Description()));
    } catch (const std::exception& e) {
        return Meld(e.what());
    }
    return uitkomst;
}
