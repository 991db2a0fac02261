// Loading the education file into a CSynoniemList, against a plain std::getline pass over
// the same file. Reads VEM_BENCH_DATA/e<N>/Programma/opleidingen.txt for each N whose
// folder exists (scripts/bench.sh makes them) and prints, per N, the ratio of the two.

#include <vemkern/RecordFiles.h>
#include <vemkern/RecordLists.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// The search window's load: every record but the header into the list, numbered from 1.
int32_t LoadSynoniemList(const std::string& path, vemkern::CSynoniemList& list) {
    vemkern::CSynoniemFile file;
    file.SetFileName(path);
    int32_t k = 0;
    while (file.ReadRecord()) {
        if (file.SynVEMCode().starts_with("VEM"))
            continue;
        list.Add(file.SynVEMCode(), file.Opleidingsnummer(), file.Volgnummer(), file.Naam(), file.Hoofdnaam(),
                 file.OpleidingEnVolgNummer(), file.RichtingEnNiveau(), ++k);
    }
    file.CloseFileName();
    return k;
}

void BM_LoadSynoniemList(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        vemkern::CSynoniemList list;
        benchmark::DoNotOptimize(LoadSynoniemList(path, list));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

void BM_GetlinePass(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        int64_t lines = 0;
        while (std::getline(in, line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
}

// Prints as the console does and keeps each benchmark's real time (in its time unit): of
// its run, or the median of its repetitions.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                realTime[run.run_name.str()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> realTime;
};

} // namespace

int main(int argc, char** argv) {
    const char* root = std::getenv("VEM_BENCH_DATA");
    const std::filesystem::path dataRoot = root != nullptr ? root : "build/benchdata";
    std::map<std::string, std::string> pathBySize;
    for (const char* size : {"100000", "1000000"}) {
        const auto path = dataRoot / (std::string("e") + size) / "Programma" / "opleidingen.txt";
        if (!std::filesystem::exists(path))
            continue;
        pathBySize[size] = path.string();
        benchmark::RegisterBenchmark((std::string("LoadSynoniemList/") + size).c_str(), BM_LoadSynoniemList,
                                     path.string())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("GetlinePass/") + size).c_str(), BM_GetlinePass,
                                     path.string())
            ->Unit(benchmark::kMillisecond);
    }
    if (pathBySize.empty()) {
        std::fprintf(stderr, "kern_bench: no education file under %s/e100000 or e1000000\n",
                     dataRoot.string().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [size, path] : pathBySize) {
        const double load = reporter.realTime["LoadSynoniemList/" + size];
        const double getline = reporter.realTime["GetlinePass/" + size];
        if (load > 0 && getline > 0)
            std::printf(
                "%s educations: load into CSynoniemList %.1f ms, std::getline pass %.1f ms, ratio %.2f\n",
                size.c_str(), load, getline, load / getline);
    }
    benchmark::Shutdown();
    return 0;
}
