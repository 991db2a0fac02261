// Sorting the listed educations on a column, against GNU sort on the same field of the
// education file, in one run. Reads $VEM_BENCH_DATA/e1000000/Programma/opleidingen.txt
// (fixed columns: code 1-6, number 8-13, volgnummer 15-16, naam 18-111, hoofdnaam 112-205).
//
// The program's sort works on the column's ranks, made once when the classification is loaded
// (measured on its own); the sort process reads, sorts and writes the file.
// After the run the ratio of the two is printed per field.

#include "rules/search/SortKeys.h"
#include "rules/text/Text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using SortKeys::Collation;
using SortKeys::ColumnRanks;
using SortKeys::SortOrder;

std::string EducationFile() {
    const char* folder = std::getenv("VEM_BENCH_DATA");
    return folder ? std::string(folder) + "/e1000000/Programma/opleidingen.txt" : std::string();
}

struct Educations {
    std::vector<std::string> naam;
    std::vector<std::string> opleidingEnVolgNummer;
};

// The education file's records, heading left out, fields as the program lists them.
const Educations& Load() {
    static const Educations educations = [] {
        Educations loaded;
        std::ifstream in(EducationFile(), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (line.empty() || line.starts_with("VEM")) {
                continue;
            }
            loaded.naam.push_back(TrimSpaces(Mid(line, 18, 94)));
            loaded.opleidingEnVolgNummer.push_back(Mid(line, 8, 6) + Mid(line, 15, 2));
        }
        return loaded;
    }();
    return educations;
}

const std::vector<std::string>& Column(const std::string& field) {
    return field == "naam" ? Load().naam : Load().opleidingEnVolgNummer;
}

Collation CollationOf(const std::string& field) {
    return field == "naam" ? Collation::Name : Collation::Bytes;
}

bool HaveData(benchmark::State& state) {
    if (Load().naam.empty()) {
        state.SkipWithError("no education file: set VEM_BENCH_DATA to a folder holding e1000000/");
        return false;
    }
    return true;
}

// Made once per column when the classification is loaded.
void MakeRanks(benchmark::State& state, const std::string& field) {
    if (!HaveData(state)) {
        return;
    }
    for (auto _ : state) {
        const ColumnRanks ranks(Column(field), CollationOf(field));
        benchmark::DoNotOptimize(ranks.Size());
    }
    state.counters["rows"] = static_cast<double>(Column(field).size());
}

// Rows in file order, as a fill lists them, sorted on the field's ranks.
void ProgramSort(benchmark::State& state, const std::string& field, SortOrder order) {
    if (!HaveData(state)) {
        return;
    }
    const ColumnRanks ranks(Column(field), CollationOf(field));
    std::vector<int32_t> fileOrder(ranks.Size());
    std::iota(fileOrder.begin(), fileOrder.end(), 0);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int32_t> rows = fileOrder;
        state.ResumeTiming();
        SortKeys::SortRows(rows, ranks, order);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(ranks.Size());
}

// LC_ALL=C sort -s -t <a character not in the file> -k ... <file> -o /dev/null
void GnuSort(benchmark::State& state, std::vector<std::string> keyArguments) {
    if (!HaveData(state)) {
        return;
    }
    std::vector<std::string> arguments = {"sort", "-s", "-t", "\x01"};
    arguments.insert(arguments.end(), keyArguments.begin(), keyArguments.end());
    arguments.insert(arguments.end(), {EducationFile(), "-o", "/dev/null"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment = {"LC_ALL=C"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LC_ALL=")) {
            environment.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "sort", nullptr, nullptr, argv.data(), envp.data()) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the sort process failed");
            return;
        }
    }
}

// Real time per run, by benchmark name, as the console shows it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred) {
                mRealTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const std::string& program, const std::string& process) const {
        const auto ours = Find(program);
        const auto theirs = Find(process);
        if (ours > 0 && theirs > 0) {
            std::cout << "ratio " << program << " / " << process << " = " << ours / theirs << '\n';
        }
    }

private:
    double Find(const std::string& prefix) const {
        for (const auto& [name, time] : mRealTimes) {
            if (name.starts_with(prefix + "/") || name == prefix) {
                return time;
            }
        }
        return 0;
    }

    std::map<std::string, double> mRealTimes;
};

void Register() {
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("ranks/naam", MakeRanks, std::string("naam"))->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("ranks/kolom6", MakeRanks, std::string("kolom6"))->Unit(ms)->UseRealTime();
    benchmark::RegisterBenchmark("sort/naam", ProgramSort, std::string("naam"), SortOrder::Ascending)
        ->Unit(ms)
        ->UseRealTime();
    benchmark::RegisterBenchmark("sort/naam_aflopend", ProgramSort, std::string("naam"),
                                 SortOrder::Descending)
        ->Unit(ms)
        ->UseRealTime();
    benchmark::RegisterBenchmark("sort/kolom6", ProgramSort, std::string("kolom6"), SortOrder::Ascending)
        ->Unit(ms)
        ->UseRealTime();
    benchmark::RegisterBenchmark("gnusort/naam", GnuSort, std::vector<std::string>{"-k", "1.18,1.111"})
        ->Unit(ms)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("gnusort/kolom6", GnuSort,
                                 std::vector<std::string>{"-k", "1.8,1.13", "-k", "1.15,1.16"})
        ->Unit(ms)
        ->UseRealTime()
        ->Iterations(3);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("sort/naam", "gnusort/naam");
    reporter.PrintRatio("sort/kolom6", "gnusort/kolom6");
    reporter.PrintRatio("ranks/naam", "gnusort/naam");
    reporter.PrintRatio("ranks/kolom6", "gnusort/kolom6");
    benchmark::Shutdown();
    return 0;
}
