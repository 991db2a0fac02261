#include "cli/Conversions.h"
#include "cli/Encode.h"
#include "cli/Help.h"
#include "cli/Options.h"
#include "cli/Program.h"
#include "cli/Characters.h"
#include "cli/Search.h"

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

void Write(std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        throw Failure(std::string("De uitvoer kan niet worden geschreven: ") + std::strerror(errno) + ".");
}

std::string ReadInput(const std::string& bestand) {
    std::FILE* f = bestand == "-" ? stdin : std::fopen(bestand.c_str(), "rb");
    if (!f)
        throw Failure("Het bestand '" + bestand + "' kan niet worden gelezen: " + std::strerror(errno) + ".");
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
        throw Failure("Het bestand '" + bestand + "' kan niet worden gelezen: " + std::strerror(reden) + ".");
    return inhoud;
}

int Encode(const Program& p, const Command& o) {
    const std::string inhoud = ReadInput(o.encodeFile);
    EncodeSettings instellingen;
    instellingen.max = o.max;
    instellingen.draden = o.threads > 0 ? static_cast<unsigned>(o.threads) : std::max(1u, std::thread::hardware_concurrency());
    instellingen.formaat = o.format;
    instellingen.voortgang = isatty(fileno(stderr)) ? stderr : nullptr;
    VemZoek::Encode(inhoud, EncodeSearcher(p, o, instellingen.draden), p.classificatie.moSynoniemList, instellingen, Write);
    return kGevonden;
}

// What the command needs loaded: decoding and the old codes only the code lists (the
// conversion tables are read apart), a search only the educations its words can match.
LoadScope ScopeOf(const Command& o) {
    switch (o.mode) {
    case Mode::Decoding:
    case Mode::OldCode: {
        LoadScope scope;
        scope.codeBookOnly = true;
        return scope;
    }
    case Mode::Search:
        return SearchScope(o);
    default:
        return {};
    }
}

int Execute(const Command& o) {
    switch (o.mode) {
    case Mode::Help:
        Write(HelpText());
        return kGevonden;
    case Mode::Version:
        Write(VersionText(VEM_VERSION));
        return kGevonden;
    case Mode::BashCompletion:
        Write(BashCompletion());
        return kGevonden;
    case Mode::Man:
        Write(ManPage(VEM_VERSION));
        return kGevonden;
    default:
        break;
    }
    const Program p = LoadProgram(o.folder, ScopeOf(o));
    switch (o.mode) {
    case Mode::Decoding:
        return Decode(p, LoadConversions(*p.ini), o.words, o.format, Write) ? kGevonden : kNietsGevonden;
    case Mode::OldCode:
        return WriteOldCode(LoadConversions(*p.ini), o.oldCode, o.format, Write) ? kGevonden : kNietsGevonden;
    case Mode::Compare:
        return CompareWith(p, o.compareFolder, o.format, Write) ? kGevonden : kNietsGevonden;
    case Mode::Encoding:
        return Encode(p, o);
    case Mode::CompletionValues:
        Write(CompletionValues(p, o.completionKind));
        return kGevonden;
    default: {
        const std::vector<int32_t> rijen = SearchList(p, o);
        WriteList(p, rijen, o.format, o.utf8, Write);
        return rijen.empty() ? kNietsGevonden : kGevonden;
    }
    }
}

int Report(const std::string& tekst) {
    std::fprintf(stderr, "vem-zoek: %s\n", tekst.c_str());
    return kFout;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const std::vector<std::string_view> argumenten(argv + 1, argv + argc);
    int uitkomst;
    try {
        uitkomst = Execute(ReadCommand(argumenten));
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            throw Failure(std::string("De uitvoer kan niet worden geschreven: ") + std::strerror(errno) + ".");
    } catch (const OptionError& e) {
        return Report(std::string(e.what()) + "\nZie 'vem-zoek --help' voor de opties.");
    } catch (const Failure& e) {
        return Report(e.what());
    } catch (const vemkern::VemError& e) {
        return Report(MessageText(e.Description()));
    } catch (const std::exception& e) {
        return Report(e.what());
    }
    return uitkomst;
}
