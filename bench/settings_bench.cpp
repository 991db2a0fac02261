// The settings reader on a settings file of 20 MB: every key of the key table read through a
// new CReadIniFile, as a window does at its start, first on a file just changed (read and
// parsed once) and then on the same file again (kept while its size and modification time
// are unchanged), next to `grep -c` reading the same file once in the same run. The file is
// the sample's VEM.ini with a section of 190,000 further keys before its own sections.

#include "io/settings/CReadIniFile.h"
#include "rules/paths/ProgramFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct SettingsFolder {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("VEM.ini"); }
    // A modification time well in the past, one second further back per call: a changed
    // file that has lain there a while.
    void Age() {
        QFile file(ini());
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 - ++mAged),
                         QFileDevice::FileModificationTime);
    }

private:
    int mAged = 0;
};

SettingsFolder* gFolder = nullptr;

void Write20MB(const SettingsFolder& folder) {
    QFile sample(QStringLiteral(VEM_SAMPLE_DIR) + "/VEM.ini");
    sample.open(QIODevice::ReadOnly);
    QByteArray text = sample.readAll();
    QByteArray padding = "[VULLING]\r\n";
    for (int i = 0; i < 190000; ++i)
        padding += "Sleutel" + QByteArray::number(i) + '=' + QByteArray(100, 'w') + "\r\n";
    text.replace("[PADEN]", padding + "[PADEN]");
    QFile out(folder.ini());
    out.open(QIODevice::WriteOnly);
    out.write(text);
}

size_t ReadEveryKey() {
    CReadIniFile ini;
    size_t total = 0;
    for (size_t i = 0; i < CReadIniFile::kKeyCount; ++i)
        total += ini.Value(i).size();
    return total;
}

void BM_EveryKeyOfAChangedFile(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        gFolder->Age();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReadEveryKey());
    }
}

void BM_EveryKeyAgain(benchmark::State& state) {
    gFolder->Age();
    ReadEveryKey();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadEveryKey());
}

void BM_GrepCount(benchmark::State& state) {
    const std::string command = "grep -c = '" + gFolder->ini().toStdString() + "' > /dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("grep failed");
}

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                median[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> median;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SettingsFolder folder;
    gFolder = &folder;
    Write20MB(folder);
    SetProgramFolder(folder.dir.path());
    const int kRepetitions = 5;
    benchmark::RegisterBenchmark("EveryKeyOfAChangedFile", BM_EveryKeyOfAChangedFile)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EveryKeyAgain", BM_EveryKeyAgain)
        ->Repetitions(kRepetitions)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("GrepCount", BM_GrepCount)
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double grep = reporter.median["GrepCount"];
    std::printf("settings file of %.1f MB, %zu keys read (medians of %d):\n",
                static_cast<double>(QFile(folder.ini()).size()) / (1024.0 * 1024.0), CReadIniFile::kKeyCount,
                kRepetitions);
    std::printf("  grep -c =               %8.1f ms\n", grep);
    for (const char* name : {"EveryKeyOfAChangedFile", "EveryKeyAgain"}) {
        const double t = reporter.median[name];
        std::printf("  %-24s %8.1f ms  ratio to grep %.2f\n", name, t, grep > 0 ? t / grep : 0.0);
    }
    benchmark::Shutdown();
    return 0;
}
