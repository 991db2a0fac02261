// Exporting a made-up list to .txt and .csv through the save command, against cp of a file
// of the same size in the same run. It measures the formatting and writing alone: the
// names come from a small pool that stays in cache and the rows are read in their own
// order. What a user waits for after a sort (rows read in display order from the loaded
// classification) is window_bench's "save list".
#include "export/ExportCommands.h"
#include "rules/export/ExportContent.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/platform/Platform.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int32_t kRows = 1'000'000;

// A list of educations as the search window holds it: codes and numbers per row, names
// of 30 to 60 characters drawn from a pool of distinct names (accented letters included).
class SyntheticList final : public IListRows {
public:
    explicit SyntheticList(int32_t rowCount) {
        std::mt19937 random(20261220);
        const char* words[] = {"Verpleegkunde", "techniek",
                               "bouw",          "Caf\xE9",
                               "medewerker",    "opleiding",
                               "administratie", "en",
                               "Re\xFCnie",     "zorg",
                               "logistiek",     "beheer",
                               "financi\xEBle", "dienstverlening",
                               "installatie",   "elektro"};
        for (int i = 0; i < 5000; ++i) {
            const size_t length = 30 + random() % 31;
            std::string name;
            while (name.size() < length)
                name += std::string(words[random() % std::size(words)]) + " ";
            mNames.push_back(name.substr(0, length));
        }
        mRows.reserve(rowCount);
        for (int32_t i = 0; i < rowCount; ++i) {
            char code[8];
            std::snprintf(code, sizeof code, "%06u", static_cast<unsigned>(random() % 900000 + 100000));
            char number[8];
            std::snprintf(number, sizeof number, "%06d", 100000 + i % 900000);
            mRows.push_back({code, number, i % 3 ? "01" : "02",
                             static_cast<int32_t>(random() % mNames.size()),
                             static_cast<int32_t>(random() % mNames.size())});
        }
    }

    int32_t RowCount() const override { return static_cast<int32_t>(mRows.size()); }
    std::string_view Text(int32_t row, int column) const override {
        const Row& r = mRows[row - 1];
        switch (column) {
        case 1:
            return r.code;
        case 2:
            return r.number;
        case 3:
            return r.sequence;
        case 4:
            return mNames[r.name];
        case 5:
            return mNames[r.mainName];
        }
        return {};
    }
    bool IsSelected(int32_t row) const override { return row % 2 == 0; }
    std::string HeaderText(int column) const override {
        const char* headers[] = {"VEM-code", "Opl.nr", "Vnr", "Opleidingsnaam", "Hoofdnaam"};
        return column >= 1 && column <= 5 ? headers[column - 1] : "";
    }

private:
    struct Row {
        std::string code, number, sequence;
        int32_t name, mainName;
    };
    std::vector<std::string> mNames;
    std::vector<Row> mRows;
};

const SyntheticList& List() {
    static const SyntheticList list(kRows);
    return list;
}

// Answers the save dialog with a fixed path and every question with Yes; an error box
// ends the run.
class BenchPlatform final : public IPlatform {
public:
    std::string path;
    MsgAnswer MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const std::string&) override {
        if (icon == MsgIcon::Critical || buttons == MsgButtons::Ok) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(text));
            std::exit(1);
        }
        return MsgAnswer::Yes;
    }
    std::optional<QString> SaveFileName(const SaveDialogRequest&) override {
        return QString::fromStdString(path);
    }
    void OpenDocument(const QString&, DocumentRefused) override {}
};

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One iteration: the whole list saved by the command as a new file (or over the previous
// run's file, which then has to be freed as well), then cp of that file to a new file; the
// command's time is the iteration's time.
void BM_SaveWholeList(benchmark::State& state, const char* fileName, bool overwrite) {
    QTemporaryDir dir;
    SetProgramFolder(dir.path());
    BenchPlatform platform;
    SetPlatform(&platform);
    platform.path = dir.path().toStdString() + "/" + fileName;
    const std::string copy = dir.path().toStdString() + "/copy";
    const std::string cp = "cp '" + platform.path + "' '" + copy + "'";
    const SyntheticList& list = List();

    double exportSeconds = 0;
    double cpSeconds = 0;
    for (auto _ : state) {
        if (!overwrite)
            QFile::remove(QString::fromStdString(platform.path));
        const double seconds = Seconds([&] {
            ExportCommands::Run(ExportCommands::Command::SaveSelection, list, {"lijst", ""});
        });
        state.SetIterationTime(seconds);
        exportSeconds += seconds;
        QFile::remove(QString::fromStdString(copy));
        cpSeconds += Seconds([&] {
            if (std::system(cp.c_str()) != 0)
                state.SkipWithError("cp failed");
        });
    }
    const double bytes = static_cast<double>(QFile(QString::fromStdString(platform.path)).size());
    state.counters["MB"] = bytes / 1e6;
    state.counters["cp_ms"] = 1e3 * cpSeconds / static_cast<double>(state.iterations());
    state.counters["x_cp"] = exportSeconds / cpSeconds;
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
    SetPlatform(nullptr);
    SetProgramFolder({});
}
BENCHMARK_CAPTURE(BM_SaveWholeList, txt, "lijst.txt", false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveWholeList, csv, "lijst.csv", false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveWholeList, txt_overwrite, "lijst.txt", true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveWholeList, csv_overwrite, "lijst.csv", true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The lines alone, into a sink that keeps nothing: what the formatting costs.
void BM_FormatWholeList(benchmark::State& state, ExportFormats::Format format) {
    const SyntheticList& list = List();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        ExportContent::Write(ExportCommands::Command::SaveSelection, format, list,
                             [&](std::string_view chunk) { bytes += chunk.size(); });
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
}
BENCHMARK_CAPTURE(BM_FormatWholeList, txt, ExportFormats::Format::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FormatWholeList, csv, ExportFormats::Format::Csv)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
