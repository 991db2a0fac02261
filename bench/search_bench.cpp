// The search window's load and fills on the generator's large classifications, next to
// `grep -c -i` counting one of the filter words over the same education file in the same
// run. Reads VEM_BENCH_DATA/e<N>/ (a whole program folder) for N = 100000 and 1000000
// (scripts/bench.sh makes them) and prints, per N, each fill's ratio to grep and the
// memory the loaded classification takes next to the education file's size.

#include "BenchSupport.h"
#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/classification/Classification.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/search/SearchRules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

// The second word is also kGrepWoord, so the two-word fill and grep look for a word in common.
const std::vector<std::string> kTweeWoorden = {"leraar", "wiskunde"};
const std::vector<std::string> kPatroonWoord = {"wis*nde"};
// This goes into a shell command without quotes, so it has to stay one plain word.
const char* const kGrepWoord = "wiskunde";

// Registered benchmarks keep a pointer to this, so it must stay at its address, with c loaded,
// until the run is over.
struct Map {
    std::string folder;
    std::string opleidingen;
    std::unique_ptr<Classification> c;
};

// The folder is set first because neither the settings reader nor LoadClassification is given it
// as an argument. A load error ends the whole process with status 1, so callers always get a
// loaded classification.
std::unique_ptr<Classification> Load(const std::string& folder) {
    SetProgramFolder(QString::fromStdString(folder));
    auto c = std::make_unique<Classification>(LoadClassification(CReadIniFile()));
    if (c->loadError) {
        std::fprintf(stderr, "search_bench: %s\n", qPrintable(*c->loadError));
        std::exit(1);
    }
    return c;
}

// The two lists run in parallel, and only the first entry is selected. With two level lines the
// flags are true, false, false.
LevelChoice AllLevels(const Classification& c) {
    LevelChoice keuze{{"Alle niveaus"}, {true}};
    for (const std::string& regel : c.levelLines) {
        keuze.entries.push_back(regel);
        keuze.geselecteerd.push_back(false);
    }
    return keuze;
}

// The loaded classification is a temporary that dies within the iteration, so the time covers
// freeing it as well as loading it.
void BM_Load(benchmark::State& state, const Map* map) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Load(map->folder)->Count());
}

void BM_Fill(benchmark::State& state, const Map* map, std::vector<std::string> pad,
             const std::vector<std::string>& woorden) {
    const LevelChoice keuze = AllLevels(*map->c);
    const NodeRule regel = DetermineNodeRule(pad);
    size_t rijen = 0;
    for (auto _ : state)
        rijen = FillList(*map->c, regel, keuze, woorden).size();
    state.counters["rows"] = static_cast<double>(rijen);
}

void BM_Grep(benchmark::State& state, const Map* map) {
    // The count goes to a real file because GNU grep can stop at the first match when its output
    // is /dev/null, and then it would not read the whole file.
    const std::string command = std::string("grep -c -i ") + kGrepWoord + " '" + map->opleidingen + "' > '" +
                                (std::filesystem::temp_directory_path() / "search_bench_grep.txt").string() +
                                "'";
    // The time includes starting the shell. Since grep exits with 1 when no line matches, a file
    // without the word also ends up as an error here.
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("grep failed");
}

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                realTime[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> realTime;
};

// Needs map->c loaded and a subnode with key 10 under the top node. Paths run from the chosen node
// up to the root, so the sector comes before the root's description.
void RegisterFor(const std::string& n, const Map* map) {
    const std::string sector = "10  " + map->c->moTopNode->SubNodes().ItemByKey("10")->Omschrijving();
    const std::vector<std::string> root = {map->c->moTopNode->Omschrijving()};
    const std::vector<std::string> sectorPad = {sector, root[0]};
    auto ms = [](benchmark::internal::Benchmark* b) {
        // UseRealTime adds "/real_time" to the benchmark's name, and the unit decides what the
        // reporter records. The summary in main relies on both.
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    // The fixed count adds "/iterations:3" to the name, so changing it means changing the lookup
    // in main too.
    ms(benchmark::RegisterBenchmark(("Laad/" + n).c_str(), BM_Load, map)->Iterations(3));
    ms(benchmark::RegisterBenchmark(("VulRootAlles/" + n).c_str(), BM_Fill, map, root,
                                    std::vector<std::string>{}));
    ms(benchmark::RegisterBenchmark(("VulRootTweeWoorden/" + n).c_str(), BM_Fill, map, root, kTweeWoorden));
    ms(benchmark::RegisterBenchmark(("VulRootPatroon/" + n).c_str(), BM_Fill, map, root, kPatroonWoord));
    ms(benchmark::RegisterBenchmark(("VulSector/" + n).c_str(), BM_Fill, map, sectorPad,
                                    std::vector<std::string>{}));
    ms(benchmark::RegisterBenchmark(("GrepCountI/" + n).c_str(), BM_Grep, map));
}

} // namespace

int main(int argc, char** argv) {
    const char* root = std::getenv("VEM_BENCH_DATA");
    const std::filesystem::path dataRoot = root != nullptr ? root : "build/benchdata";
    // A std::map keeps its elements in place when others are added, so the pointers given to
    // RegisterFor stay valid after the second folder is loaded.
    std::map<std::string, Map> maps;
    for (const char* n : {"100000", "1000000"}) {
        const auto folder = dataRoot / (std::string("e") + n);
        const auto opleidingen = folder / "Programma" / "opleidingen.txt";
        if (!std::filesystem::exists(opleidingen))
            continue;
        // Taken just before the load, so the difference afterwards is the growth in kilobytes:
        // 512000 more prints as 500 MB.
        const long voor = StatusKilobytes("VmRSS:");
        Map& map = maps[n];
        map = {folder.string(), opleidingen.string(), Load(folder.string())};
        std::printf("%s educations: loaded classification takes %.0f MB resident, education file %.0f MB\n",
                    n, static_cast<double>(StatusKilobytes("VmRSS:") - voor) / 1024.0,
                    static_cast<double>(std::filesystem::file_size(opleidingen)) / (1024.0 * 1024.0));
        RegisterFor(n, &map);
    }
    if (maps.empty()) {
        std::fprintf(stderr, "search_bench: no program folder under %s/e100000 or e1000000\n",
                     dataRoot.string().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [n, map] : maps) {
        // A benchmark that did not run, for instance because of a filter on the command line,
        // reads as 0 here.
        const double grep = reporter.realTime["GrepCountI/" + n + "/real_time"];
        std::printf("%s educations: load %.0f ms; grep -c -i %s %.1f ms\n", n.c_str(),
                    reporter.realTime["Laad/" + n + "/iterations:3/real_time"], kGrepWoord, grep);
        for (const char* fill : {"VulRootAlles", "VulRootTweeWoorden", "VulRootPatroon", "VulSector"}) {
            const double t = reporter.realTime[std::string(fill) + "/" + n + "/real_time"];
            // A fill of 30 ms against a grep of 20 ms prints 1.50. Without a grep time the ratio
            // prints as 0.00 instead of dividing by zero.
            std::printf("  %-20s %8.1f ms  ratio to grep %.2f\n", fill, t, grep > 0 ? t / grep : 0.0);
        }
    }
    // The peak covers this process with all loaded classifications together; grep runs in a child
    // process and is not counted.
    std::printf("peak resident size of the run: %.0f MB\n",
                static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
