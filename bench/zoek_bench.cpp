// vem-zoek as a user runs it, on the generator's large program folders: one search end to
// end (start, load, filter, written to a pipe) next to the project's own load of the same
// folder and `grep -c -i` of the search word over the education file, and `--codeer` of a
// file of 10,000 education descriptions next to 10,000 times one filter fill. All in the same
// run, each the median of R repetitions (every vem-zoek run is a fresh process).
//
//   zoek_bench [--repetitions R] [--sizes 100000,1000000] [--draden N]
// (--benchmark_repetitions=R, as scripts/bench.sh passes it on, is taken as well.)
// Reads VEM_BENCH_DATA/e<N> (scripts/bench.sh makes them). The lines to code are taken from
// the folder's own names (one to three words of every 100th name), as answers to a survey
// question about one's education would read.

#include "BenchSupport.h"

#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/classification/Classification.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/search/SearchRules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kZoekWoord = "wiskunde";
constexpr int kRegels = 10000;

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

Classification Load(const std::string& folder) {
    SetProgramFolder(QString::fromStdString(folder));
    Classification c = LoadClassification(CReadIniFile());
    SetProgramFolder({});
    if (c.loadError)
        Fail(c.loadError->toStdString());
    return c;
}

// One to three words of every 100th name, without its punctuation, in the file's own
// Windows-1252 (vem-zoek detects it).
std::vector<std::string> EncodeLines(const Classification& c) {
    std::vector<std::string> regels;
    for (int32_t k = 1; static_cast<int>(regels.size()) < kRegels; k = k % c.Count() + 100) {
        std::vector<std::string> woorden;
        std::stringstream naam(c.moSynoniemList.Naam(k));
        for (std::string w; naam >> w;) {
            std::erase_if(w, [](char ch) { return ch == ',' || ch == '(' || ch == ')'; });
            if (w.size() > 1)
                woorden.push_back(w);
        }
        if (woorden.empty())
            continue;
        const size_t aantal = std::min<size_t>(woorden.size(), 1 + k % 3);
        const size_t begin = static_cast<size_t>(k / 3) % (woorden.size() - aantal + 1);
        std::string regel;
        for (size_t i = begin; i < begin + aantal; ++i)
            regel += (regel.empty() ? "" : " ") + woorden[i];
        regels.push_back(regel);
    }
    return regels;
}

// One filter fill of a line as --codeer makes it (accents ignored, over the whole
// classification), the median over the first lines of the file.
double OneFill(const Classification& c, const std::vector<std::string>& regels) {
    const LevelChoice alles{{"Alle niveaus"}, {true}};
    const NodeRule root = DetermineNodeRule(std::vector<std::string>{c.moTopNode->Omschrijving()});
    std::vector<double> ms;
    for (size_t i = 0; i < 21 && i < regels.size(); ++i) {
        const std::vector<std::string> woorden = VullenFilterArray(regels[i]);
        const double begin = Now();
        FillList(c, root, alles, woorden, FilterOptions{true});
        ms.push_back(Now() - begin);
    }
    return Median(ms);
}

struct Measurements {
    std::vector<double> laad, grep, zoek, codeer, vulling;
};

void Measure(long n, const fs::path& folder, const std::string& zoek, int herhalingen,
             const std::string& draden) {
    const fs::path opleidingen = folder / "Programma" / "opleidingen.txt";
    if (!fs::exists(opleidingen)) {
        std::printf("%ld educations: no folder %s (scripts/bench.sh makes it)\n", n, folder.c_str());
        return;
    }
    const fs::path invoer = fs::temp_directory_path() / ("zoek_bench_codeer_" + std::to_string(n) + ".txt");
    Measurements m;
    for (int r = 0; r < herhalingen; ++r) {
        double begin = Now();
        {
            const Classification c = Load(folder.string());
            m.laad.push_back(Now() - begin);
            const std::vector<std::string> regels = EncodeLines(c);
            if (r == 0) {
                std::ofstream uit(invoer, std::ios::binary);
                for (const std::string& regel : regels)
                    uit << regel << '\n';
            }
            c.TextsWithoutAccents();
            m.vulling.push_back(OneFill(c, regels));
        }
        m.grep.push_back(Pipe("grep -c -i " + std::string(kZoekWoord) + " " + Quoted(opleidingen.string())));
        m.zoek.push_back(Pipe(Quoted(zoek) + " --map " + Quoted(folder.string()) + " " + kZoekWoord));
        m.codeer.push_back(Pipe(Quoted(zoek) + " --map " + Quoted(folder.string()) + " --codeer " +
                                Quoted(invoer.string()) + draden));
    }
    fs::remove(invoer);
    const double laad = Median(m.laad), grep = Median(m.grep), zoekMs = Median(m.zoek);
    const double codeer = Median(m.codeer), vulling = Median(m.vulling);
    std::printf("%ld educations, medians of %d runs:\n", n, herhalingen);
    std::printf("  own load %.0f ms; grep -c -i %s %.0f ms\n", laad, kZoekWoord, grep);
    std::printf("  vem-zoek %s > pipe     %7.0f ms  ratio to 2 x load + grep %.2f (goal <= 1)\n", kZoekWoord,
                zoekMs, zoekMs / (2 * laad + grep));
    std::printf(
        "  vem-zoek --codeer %d lines %7.0f ms  (goal < 10000 ms); one fill %.1f ms, ratio to %d fills "
        "%.4f\n",
        kRegels, codeer, vulling, kRegels, codeer / (kRegels * vulling));
}

} // namespace

int main(int argc, char** argv) {
    int herhalingen = 5;
    std::vector<long> sizes = {100000, 1000000};
    std::string draden;
    for (int i = 1; i < argc; ++i) {
        const std::string optie = argv[i];
        const std::string herhalingOptie = "--benchmark_repetitions=";
        if (optie.rfind(herhalingOptie, 0) == 0)
            herhalingen = std::max(1, std::atoi(optie.c_str() + herhalingOptie.size()));
        else if (optie.rfind("--benchmark_", 0) == 0)
            continue; // the other benches' options
        else if (i + 1 >= argc)
            Fail("option " + optie + " needs a value (--repetitions R, --sizes N,N,..., --draden N)");
        else if (optie == "--repetitions")
            herhalingen = std::max(1, std::atoi(argv[++i]));
        else if (optie == "--draden")
            draden = std::string(" --draden ") + argv[++i];
        else if (optie == "--sizes") {
            sizes.clear();
            std::stringstream lijst(argv[++i]);
            for (std::string n; std::getline(lijst, n, ',');)
                sizes.push_back(std::stol(n));
        } else
            Fail("unknown option " + optie);
    }
    const char* data = std::getenv("VEM_BENCH_DATA");
    const fs::path root = data ? data : "build/benchdata";
    for (long n : sizes)
        Measure(n, root / ("e" + std::to_string(n)), VEM_ZOEK_EXE, herhalingen, draden);
    return 0;
}
