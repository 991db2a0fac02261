// Two editions compared, as the window's "Vergelijken met een andere editie..." waits for
// it, from the folder chosen to the differences ready to be shown: both editions loaded
// from their folders and compared. The peer, timed in the same run, is loading both
// editions alone. Each figure is the median of R repetitions; the ratio is printed last.
// Then the comparison window sorts the comparison of the editions of 3,000,000 and of
// 1,000,000 records (about 4,000,000 rows) by a click on a column's header, timed until the
// window is idle and has repainted the list; the peer is sort -s on that column of the
// same rows saved as tsv.
//
//   compare_bench [--repetitions R] [--changes N]
// Reads VEM_BENCH_DATA/e1000000 and e3000000 (scripts/bench.sh makes them) and writes the
// next edition of the first, with N records of each kind changed (default 1000), beside it
// with tools/gen_sample.py; that folder is deleted again at the end.

#include "compare/frmVergelijken.h"
#include "io/conversion/Edition.h"
#include "rules/conversion/EditionComparison.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <memory>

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

// The next edition of `deze` with `changes` records of each kind changed, as the previous one.
void MakeOtherEdition(const fs::path& deze, const fs::path& ander, int changes) {
    fs::remove_all(ander);
    const std::string maak = "python3 '" VEM_SOURCE_DIR "/tools/gen_sample.py' --next-edition-of '" +
                             deze.string() + "' --out '" + ander.string() + "' --changes " +
                             std::to_string(changes) + " > /dev/null";
    std::printf("making the other edition (%d changes of each kind)...\n", changes);
    if (std::system(maak.c_str()) != 0)
        Fail("the generator failed: " + maak);
}

// Counts the paints of the widget it watches.
class PaintCount final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Until a round of event processing delivers nothing more.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// A click on a column's header of the comparison window, until it is idle and has
// repainted the list; the milliseconds.
double ClickHeader(frmVergelijken& venster, int column) {
    QHeaderView& header = *venster.lvVerschillen->header();
    PaintCount paints;
    venster.lvVerschillen->viewport()->installEventFilter(&paints);
    const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                    header.height() / 2);
    const double begin = Now();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at);
    Settle();
    const double ms = Now() - begin;
    venster.lvVerschillen->viewport()->removeEventFilter(&paints);
    if (paints.paints == 0 || header.sortIndicatorSection() != column)
        Fail("a click on column " + std::to_string(column + 1) + " did not sort and repaint the list");
    return ms;
}

// The sorts of the comparison window on a large comparison, against sort -s on the same
// column of the same rows; false when a click took longer than the 300 ms a user may wait.
bool SortInTheWindow(const fs::path& deze, const fs::path& ander, int herhalingen) {
    const Classification a = Load(ander);
    const Classification b = Load(deze);
    auto uitkomst = std::make_shared<const Comparison::Result>(
        Comparison::CompareEditions(a.moSynoniemList, b.moSynoniemList));
    const fs::path tsv = deze.string() + "-vergelijking.tsv";
    {
        std::ofstream uit(tsv, std::ios::binary);
        std::vector<const Comparison::Difference*> rijen;
        for (const Comparison::Difference& verschil : uitkomst->verschillen)
            rijen.push_back(&verschil);
        Comparison::WriteFile(Comparison::FileFormat::Tsv, rijen, [&](std::string_view bytes) {
            uit.write(bytes.data(), std::streamsize(bytes.size()));
        });
    }
    const size_t aantal = uitkomst->verschillen.size();
    frmVergelijken venster(uitkomst, QString::fromStdString(deze.string()),
                           QString::fromStdString(ander.string()));
    venster.show();
    if (!QTest::qWaitForWindowExposed(&venster))
        Fail("the comparison window was not shown");
    Settle();
    bool inTime = true;
    const struct {
        int column;
        const char* name;
    } kolommen[] = {{7, "new name"}, {1, "education number"}, {0, "kind"}};
    for (const auto& kolom : kolommen) {
        // The first click makes the column's order (on the worker pool, the window painted);
        // the later ones reuse it, each reversing the last.
        const double first = ClickHeader(venster, kolom.column);
        std::vector<double> clicks;
        for (int r = 0; r < herhalingen; ++r)
            clicks.push_back(ClickHeader(venster, kolom.column));
        const std::string peer = "LC_ALL=C sort -s -t \"$(printf '\\t')\" -k" +
                                 std::to_string(kolom.column + 1) + "," + std::to_string(kolom.column + 1) +
                                 " '" + tsv.string() + "' > /dev/null";
        std::vector<double> peers;
        for (int r = 0; r < herhalingen; ++r)
            peers.push_back(Pipe(peer));
        const double ms = Median(clicks);
        const double peerMs = Median(peers);
        std::printf("  %-17s first click %6.0f ms, later %5.0f ms   sort -s %6.0f ms   ratio %4.2f / %4.2f\n",
                    kolom.name, first, ms, peerMs, first / peerMs, ms / peerMs);
        inTime = inTime && ms <= 300;
    }
    std::printf("  (%zu rows; a later click at most 300 ms; the first one waits painted)\n", aantal);
    fs::remove(tsv);
    return inTime;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    // The generated edition is the previous one here: what it lacks is added in this one.
    MakeOtherEdition(deze, ander.pad, wijzigingen);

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

    const fs::path groot = fs::path(data) / "e3000000";
    if (!fs::exists(groot / "VEM.ini"))
        Fail("no VEM_BENCH_DATA/e3000000: run scripts/bench.sh, which makes it");
    std::printf(
        "the comparison window sorting by a column, the first click and the median of %d later ones:\n",
        herhalingen);
    const bool sortInTime = SortInTheWindow(groot, deze, herhalingen);
    return wacht <= 2 * peer && sortInTime ? 0 : 1;
}
