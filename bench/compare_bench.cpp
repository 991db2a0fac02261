// Two editions compared, as the window's "Vergelijken met een andere editie..." waits for
// it, from the folder chosen to the differences ready to be shown: both editions loaded
// from their folders and compared. The peer, timed in the same run, is loading both
// editions alone. Each figure is the median of R repetitions; the ratio is printed last.
//
//   compare_bench [--repetitions R] [--changes N]
// Reads VEM_BENCH_DATA/e1000000 (scripts/bench.sh makes it) and writes its next edition,
// with N records of each kind changed (default 1000), beside it with tools/gen_sample.py;
// that folder is deleted again at the end.

#include "io/conversion/Edition.h"
#include "rules/conversion/EditionComparison.h"

#include "BenchSupport.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

Classification Load(const fs::path& folder) {
    Classification c = Comparison::LoadEdition(QString::fromStdString(folder.string()));
    if (c.loadError)
        Fail("cannot load " + folder.string() + ": " + c.loadError->toStdString());
    return c;
}

// Deletes the generated next edition however the run ends.
struct GeneratedFolder {
    fs::path pad;
    ~GeneratedFolder() {
        std::error_code fout;
        fs::remove_all(pad, fout);
    }
};

} // namespace

int main(int argc, char** argv) {
    int herhalingen = 3;
    int wijzigingen = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string optie = argv[i];
        if (optie == "--repetitions")
            herhalingen = std::max(1, std::atoi(argv[i + 1]));
        else if (optie == "--changes")
            wijzigingen = std::max(0, std::atoi(argv[i + 1]));
    }
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with("--benchmark_repetitions="))
            herhalingen = std::max(1, std::atoi(argv[i] + std::strlen("--benchmark_repetitions=")));
    const char* data = std::getenv("VEM_BENCH_DATA");
    if (!data || !fs::exists(fs::path(data) / "e1000000" / "VEM.ini"))
        Fail("no VEM_BENCH_DATA/e1000000: run scripts/bench.sh, which makes it");
    const fs::path deze = fs::path(data) / "e1000000";
    const GeneratedFolder ander{fs::path(data) / "e1000000-vorige"};
    fs::remove_all(ander.pad);
    // The generated edition is the previous one here: what it lacks is added in this one.
    const std::string maak = "python3 '" VEM_SOURCE_DIR "/tools/gen_sample.py' --next-edition-of '" +
                             deze.string() + "' --out '" + ander.pad.string() + "' --changes " +
                             std::to_string(wijzigingen) + " > /dev/null";
    std::printf("making the other edition (%d changes of each kind)...\n", wijzigingen);
    if (std::system(maak.c_str()) != 0)
        Fail("the generator failed: " + maak);

    std::vector<double> laden, vergelijken;
    std::array<int64_t, 4> aantallen{};
    for (int r = 0; r < herhalingen; ++r) {
        double begin = Now();
        {
            const Classification a = Load(ander.pad);
            const Classification b = Load(deze);
        }
        laden.push_back(Now() - begin);

        begin = Now();
        const Classification a = Load(ander.pad);
        const Classification b = Load(deze);
        const Comparison::Result uitkomst = Comparison::CompareEditions(a.moSynoniemList, b.moSynoniemList);
        vergelijken.push_back(Now() - begin);
        aantallen = uitkomst.CountPerKind();
        if (b.Count() < 1000000)
            Fail("this edition has fewer than 1,000,000 educations");
    }
    const double peer = Median(laden);
    const double wacht = Median(vergelijken);
    std::printf(
        "1,000,000 educations per side, median of %d; measured from the folder chosen to the differences "
        "ready:\n",
        herhalingen);
    std::printf("  loading both editions (peer)        %8.0f ms\n", peer);
    std::printf("  loading both and comparing them     %8.0f ms   (%s)\n", wacht,
                Comparison::CountsText(aantallen).c_str());
    std::printf("  ratio                               %8.2f   (at most 2)\n", wacht / peer);
    return wacht <= 2 * peer ? 0 : 1;
}
