// What a user waits for, measured on the program's own windows: the start until the search
// window is loaded, the root fill (a click on the level list), a filter typed and Enter, the
// first and a later click on the name and the code column headers, the first click on a
// column whose sort keys are not made ahead (the main name), sorts that keep no, one, every
// and half the rows selected, and every save and append command after a name sort. Each
// step is timed end to end and ends when the window is idle and has repainted: events are
// processed until a round of them delivers none (every event the step posted, and those
// they posted in turn, delivered), and a step that changed the list must have painted it.
// Next to each step a peer command on the same data (wc, grep, sort, cp of the written
// file) runs in the same run. The start is timed from the process's own start (as the
// kernel tells it, in 10 ms ticks), and so is the first paint of any window (the load
// screen or the main window). During the first click on the main name the list is asked
// to repaint every 20 ms, and the longest it went without painting is told as well.
//
// Memory is the whole process's: "loaded" is its resident size once the load and every
// background task it started (the sort keys made ahead) are done and the window is idle;
// "peak" is its highest resident size (VmHWM) over the start, the root fill, the first name
// sort and the first save.
//
// Beside the window, the parent times vem-zoek as a whole process on the same folders: a
// search for the filter word next to `grep -ci WORD FILE | cat`, and a decode of one code
// next to `cat` of the six code lists.
//
// A run of its own starts the program on a remembered search (every level, a filter of one
// letter 8192 times) and times it until that search is listed, with the longest the window
// went without painting meanwhile.
//
// A run is one fresh program process (so every first call is a real first call, and the
// run's peak resident size is its own): the parent starts `window_bench --run <folder>
// <work folder>` once per repetition for each generated program folder
// VEM_BENCH_DATA/e<N> (N = 100000, 1000000, 3000000; scripts/bench.sh makes them) and
// prints the medians, the ratios to the peers, the goals, and a growth table.
//
//   window_bench [--repetitions R] [--sizes 100000,1000000]
// (--benchmark_repetitions=R, as scripts/bench.sh passes it on, is taken as well.)
//
// Plain timing rather than Google Benchmark: a step's first call happens once per process,
// so repetitions are whole processes.

#include "BenchSupport.h"
#include "models/EducationsModel.h"
#include "rules/paths/ProgramFolder.h"
#include "search/frmZoeken.h"
#include "shell/Application.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFilterWoord = "wiskunde";
constexpr const char* kRun = "--run";
constexpr const char* kRememberedRun = "--run-remembered";
// The fewest runs at a size up to kManyRunsUpTo educations, and of the remembered search.
constexpr long kManyRunsUpTo = 100000;
constexpr int kManyRuns = 15;
constexpr int kRememberedRuns = 5;

// Milliseconds that f takes.
double Time(const std::function<void()>& f) {
    const double begin = Now();
    f();
    return Now() - begin;
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// ---- one run: the program's windows ---------------------------------------------------

// When a widget painted.
class PaintTimes : public QObject {
public:
    std::vector<double> times;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            times.push_back(Now());
        return false;
    }
};

// Every event the application delivers, and the first paint of a window.
class EventCount : public QObject {
public:
    long delivered = 0;
    std::optional<double> firstPaint;

    bool eventFilter(QObject* object, QEvent* event) override {
        ++delivered;
        if (!firstPaint && event->type() == QEvent::Paint && object->isWidgetType())
            firstPaint = Now();
        return false;
    }
};

// The moment the process started, on the clock of Now(): its start in clock ticks since
// the boot (/proc/self/stat), placed on the boot clock.
double ProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        rest >> field; // field 22: starttime
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double sinceBootMs =
        static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) / 1e6;
    const double startedMs = std::stod(field) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return Now() - (sinceBootMs - startedMs);
}

// The longest stretch between begin, the paints and end.
double LongestWithoutPaint(const std::vector<double>& paints, double begin, double end) {
    double longest = 0, previous = begin;
    for (double t : paints) {
        longest = std::max(longest, t - previous);
        previous = t;
    }
    return std::max(longest, end - previous);
}

class Run {
public:
    Run(const std::string& folder, const std::string& work, double processStart)
        : mFolder(folder)
        , mWork(work)
        , mOpleidingen(folder + "/Programma/opleidingen.txt")
        , mProcessStart(processStart) {
        qApp->installEventFilter(&mEvents);
    }
    ~Run() { qApp->removeEventFilter(&mEvents); }

    void All() {
        Start();
        RootFill();
        SortClicks(EducationsModel::Naam, "name", "-k1.18,1.111");
        Saves();
        SortClicks(EducationsModel::VEMCode, "code", "-k1.1,1.6");
        FirstClickNotMadeAhead();
        SortsKeepingSelections();
        FilterFills();
        mFrame->close();
    }

    // The start on a remembered search ("Venster en zoekopdracht onthouden" on): every level
    // and a filter of one letter typed 8192 times, 16,383 characters. Timed from the end of
    // the start (the search window loaded) until the search is listed; meanwhile the frame is
    // asked to repaint every 20 ms, and the longest it went without painting is told.
    void RememberedSearch() {
        QSettings store("VEM", "VEM");
        store.setValue("Settings/VensterOnthouden", QStringLiteral("1"));
        store.setValue("Zoekopdracht/Niveaus", QStringLiteral("0"));
        store.setValue("Zoekopdracht/Filter", QString("e ").repeated(8192).trimmed());
        store.sync();
        mFrame = std::make_unique<MDIVEM>();
        if (!mFrame->Start())
            Fail("the program did not start on " + mFolder);
        PaintTimes paints;
        qApp->installEventFilter(&paints);
        QTimer herhaal;
        QObject::connect(&herhaal, &QTimer::timeout, mFrame.get(), [&] { mFrame->update(); });
        herhaal.start(20);
        const double begin = Now();
        const bool gelijst = QTest::qWaitFor(
            [&] {
                const auto& model = static_cast<const EducationsModel&>(*Search().lvListView->model());
                return model.RowCount() > 0 && model.Education(0) >= 0;
            },
            600000);
        Settle();
        const double end = Now();
        herhaal.stop();
        qApp->removeEventFilter(&paints);
        if (!gelijst)
            Fail("the remembered search was not listed");
        Report("remembered search", end - begin, "grep -ci | cat",
               Pipe("LC_ALL=C grep -ci e " + Quoted(mOpleidingen) + " | cat > /dev/null"));
        std::printf("U\tremembered search\t%.3f\n", LongestWithoutPaint(paints.times, begin, end));
        mFrame->close();
    }

private:
    // A step's time and its peer's, printed for the parent.
    // With the resident size after the step, for a look at where memory goes.
    void Report(const std::string& step, double ms, const std::string& peerName, double peerMs) {
        std::printf("T\t%s\t%.3f\t%s\t%.3f\n", step.c_str(), ms, peerName.c_str(), peerMs);
        ReportMemory("resident after " + step, static_cast<double>(StatusKilobytes("VmRSS:")) / 1024.0);
        ReportMemory("highest after " + step, static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0);
    }
    void ReportMemory(const std::string& what, double mib) {
        std::printf("M\t%s\t%.1f\n", what.c_str(), mib);
        std::fflush(stdout);
    }

    frmZoeken& Search() const {
        frmZoeken* zoeken = mFrame->SearchWindow();
        if (!zoeken)
            Fail("no search window after the start");
        return *zoeken;
    }

    // The events a step posted (layout, repaint) are part of the step: it ends when a
    // round of event processing delivers nothing more.
    void Settle() {
        const double begin = Now();
        for (long before = -1; before != mEvents.delivered;) {
            before = mEvents.delivered;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (Now() - begin > 60000)
                Fail("the window did not become idle within a minute");
        }
    }

    // A step that changes the list, ended once the window is idle, having painted the list.
    // handledMs, when given, gets the part until f returned (the action itself handled).
    double TimeListStep(const std::string& step, const std::function<void()>& f,
                        double* handledMs = nullptr) {
        QWidget& lijst = *Search().lvListView->viewport();
        PaintTimes paints;
        lijst.installEventFilter(&paints);
        const double begin = Now();
        f();
        const double handled = Now();
        Settle();
        const double ms = Now() - begin;
        lijst.removeEventFilter(&paints);
        if (paints.times.empty())
            Fail(step + ": the list was not repainted");
        if (handledMs)
            *handledMs = handled - begin;
        return ms;
    }

    void Start() {
        mFrame = std::make_unique<MDIVEM>();
        if (!mFrame->Start())
            Fail("the program did not start on " + mFolder);
        Settle();
        const double ms = Now() - mProcessStart;
        Report("start", ms, "wc -l", Pipe("wc -l " + Quoted(mOpleidingen) + " > /dev/null"));
        std::printf("T\tfirst paint\t%.3f\twc -l\t%.3f\n",
                    mEvents.firstPaint ? *mEvents.firstPaint - mProcessStart : ms,
                    Pipe("wc -l " + Quoted(mOpleidingen) + " > /dev/null"));
        // The sort keys the window makes ahead on its own thread: a user clicks later than
        // the next step does, so that step would otherwise also time what is left of them.
        const double keys = Time([&] {
            Search().WaitForBackgroundWork();
            Settle();
        });
        Report("keys ahead (rest)", keys, "wc -l", Pipe("wc -l " + Quoted(mOpleidingen) + " > /dev/null"));
        ReportMemory("loaded", static_cast<double>(StatusKilobytes("VmRSS:")) / 1024.0);
        ReportMemory("file", static_cast<double>(fs::file_size(mOpleidingen)) / (1024.0 * 1024.0));
    }

    // A click on entry 0 (all levels): the tree for every level and the root's educations.
    void RootFill() {
        QListWidget& lst = *Search().lstNiveau;
        const QPoint entry0 = lst.visualItemRect(lst.item(0)).center();
        const double ms =
            TimeListStep("root fill", [&] { QTest::mouseClick(lst.viewport(), Qt::LeftButton, {}, entry0); });
        mRows = Search().ListRows().RowCount();
        if (mRows < 2)
            Fail("the root fill listed " + std::to_string(mRows) + " rows");
        Report("root fill", ms, "grep -c ''",
               Pipe("LC_ALL=C grep -c '' " + Quoted(mOpleidingen) + " | cat > /dev/null"));
    }

    // A click on the column's header, until the window is idle and the list repainted; the
    // milliseconds.
    double ClickHeader(int column) {
        QHeaderView& header = *Search().lvListView->header();
        const QPoint at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
        const double ms = TimeListStep("a click on column " + std::to_string(column + 1),
                                       [&] { QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, at); });
        if (Search().mlColumnSorted() != column + 1)
            Fail("a click on column " + std::to_string(column + 1) + " did not sort on it");
        return ms;
    }

    // The first click sorts ascending, the later ones reverse; the last leaves it ascending.
    void SortClicks(int column, const std::string& name, const std::string& sortKey) {
        const std::string peer = SortPipe(sortKey);
        Report("first click " + name, ClickHeader(column), "sort -s", Pipe(peer));
        for (int i = 0; i < 2; ++i)
            Report("later click " + name, ClickHeader(column), "sort -s", Pipe(peer));
        fs::remove(mWork + "/sorted.txt");
    }

    std::string SortPipe(const std::string& sortKey) const {
        return "LC_ALL=C sort -s -t \"$(printf '\\t')\" " + sortKey + " " + Quoted(mOpleidingen) + " > " +
               Quoted(mWork + "/sorted.txt");
    }

    // The main name's sort keys are made at its first sort, as the user waits; meanwhile the
    // list is asked to repaint every 20 ms, as a window that something covered would be.
    void FirstClickNotMadeAhead() {
        QWidget& lijst = *Search().lvListView->viewport();
        PaintTimes paints;
        lijst.installEventFilter(&paints);
        QTimer herhaal;
        QObject::connect(&herhaal, &QTimer::timeout, &lijst, [&] { lijst.update(); });
        herhaal.start(20);
        const double begin = Now();
        ClickHeader(EducationsModel::Hoofdnaam);
        const double end = Now();
        herhaal.stop();
        lijst.removeEventFilter(&paints);
        Report("first click main name", end - begin, "sort -s", Pipe(SortPipe("-k1.113,1.205")));
        std::printf("U\tfirst click main name\t%.3f\n", LongestWithoutPaint(paints.times, begin, end));
        fs::remove(mWork + "/sorted.txt");
    }

    // Sorts that keep a selection: none, the current row only, every row (Ctrl+A), half the
    // rows in 1000 ranges, and every other row (half the rows, each a range of its own). Each
    // sort moves every row (name order from code order and back, both made ahead), and the
    // same number of rows is selected after it.
    void SortsKeepingSelections() {
        QTreeView& lijst = *Search().lvListView;
        QItemSelectionModel& selectie = *lijst.selectionModel();
        const QAbstractItemModel& model = *lijst.model();
        // Selects ranges of `lengte` rows, one every `stap` rows; an empty selection first,
        // so that the selection model has nothing to compare the new one with.
        auto ranges = [&](int lengte, int stap) {
            selectie.clearSelection();
            QItemSelection gekozen;
            for (int row = 0; row < mRows; row += stap)
                gekozen.select(model.index(row, 0),
                               model.index(std::min(row + lengte, mRows) - 1, model.columnCount() - 1));
            selectie.select(gekozen, QItemSelectionModel::Select);
        };
        auto geselecteerd = [&](int lengte, int stap) {
            return (mRows / stap) * lengte + std::min(mRows % stap, lengte);
        };
        const int stap = std::max(2, mRows / 1000);
        struct Case {
            std::string name;
            std::function<void()> select;
            int32_t selected;
        };
        const Case cases[] = {
            {"none", [&] { selectie.clearSelection(); }, 0},
            {"one",
             [&] {
                 selectie.setCurrentIndex(model.index(mRows / 2, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
             },
             1},
            {"every", [&] { lijst.selectAll(); }, mRows},
            {"half in 1000", [&] { ranges(stap / 2, stap); }, geselecteerd(stap / 2, stap)},
            {"every other", [&] { ranges(1, 2); }, geselecteerd(1, 2)},
        };
        const std::string codePeer = SortPipe("-k1.1,1.6"), naamPeer = SortPipe("-k1.18,1.111");
        bool opNaam = true;
        for (const Case& c : cases) {
            c.select();
            Settle();
            const int kolom = opNaam ? EducationsModel::Naam : EducationsModel::VEMCode;
            Report("sort, " + c.name + " selected", ClickHeader(kolom), "sort -s",
                   Pipe(opNaam ? naamPeer : codePeer));
            opNaam = !opNaam;
            const auto kept = static_cast<int32_t>(Search().ListRows().SelectedRows().size());
            if (kept != c.selected)
                Fail("a sort with " + c.name + " selected kept " + std::to_string(kept) + " of " +
                     std::to_string(c.selected) + " rows selected");
        }
        // The steps after these start with every row selected, as they did before them (an
        // empty selection first: the selection model then has nothing to compare with).
        selectie.clearSelection();
        lijst.selectAll();
        Settle();
        fs::remove(mWork + "/sorted.txt");
    }

    // Every command after the name sort, with every row selected so that the commands and
    // formats that write the selected rows write the whole list too.
    void Saves() {
        Search().lvListView->selectAll();
        Settle();
        struct Command {
            const char* name;
            QAction* action;
            bool appends;
        };
        const Command commands[] = {{"save list", mFrame->Menus().mnuOpslaanSelectie, false},
                                    {"append list", mFrame->Menus().mnuToevoegenSelectie, true},
                                    {"save records", mFrame->Menus().mnuOpslaanRecords, false},
                                    {"append records", mFrame->Menus().mnuToevoegenRecords, true}};
        bool eerste = true;
        for (const Command& command : commands)
            for (const char* extension : {"txt", "csv"}) {
                const std::string path = mWork + "/lijst." + extension;
                fs::remove(path);
                if (command.appends)
                    std::ofstream(path, std::ios::binary) << "bestaande regel\r\n";
                mPlatform.saveAnswers.push_back(QString::fromStdString(path));
                const double ms = Time([&] {
                    command.action->trigger();
                    Settle();
                });
                if (!mPlatform.messages.empty())
                    Fail(std::string(command.name) + " showed: " + mPlatform.messages.back().text);
                if (!fs::exists(path) || fs::file_size(path) < static_cast<uintmax_t>(mRows) * 20)
                    Fail(std::string(command.name) + " did not write the list to " + path);
                const std::string copy = mWork + "/kopie." + extension;
                Report(std::string(command.name) + " ." + extension, ms, "cp",
                       Pipe("cp " + Quoted(path) + " " + Quoted(copy)));
                fs::remove(copy);
                fs::remove(path);
                if (eerste) // start, root fill, first name sort and a save: the one run
                    ReportMemory("peak", static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0);
                eerste = false;
            }
    }

    // The word typed into the filter box, and Enter there: a user's Enter reaches the box
    // while it has the focus (Ctrl+F or a click), and each Enter hands the focus on to the
    // tree, so it is given back before the next one (untimed).
    void FilterFills() {
        frmZoeken& zoeken = Search();
        zoeken.txtFilter->setText(kFilterWoord);
        const std::string peer = std::string("LC_ALL=C grep -ci ") + kFilterWoord + " " +
                                 Quoted(mOpleidingen) + " | cat > /dev/null";
        for (int i = 0; i < 3; ++i) {
            zoeken.txtFilter->setFocus(Qt::ShortcutFocusReason);
            Settle();
            if (!zoeken.txtFilter->hasFocus())
                Fail("the filter box did not take the focus");
            double handled = 0;
            const double ms = TimeListStep(
                "a filter", [&] { QTest::keyClick(zoeken.txtFilter, Qt::Key_Return); }, &handled);
            const std::string step = i == 0 ? "first filter" : "later filter";
            Report(step, ms, "grep -ci | cat", Pipe(peer));
            // What painting the list takes of the rest: the same rows painted once more, alone.
            QWidget& lijst = *zoeken.lvListView->viewport();
            const double paint = Time([&] { lijst.repaint(); });
            std::printf("H\t%s\t%.3f\t%.3f\n", step.c_str(), handled, paint);
        }
    }

    std::string mFolder;
    std::string mWork;
    std::string mOpleidingen;
    RecordingPlatform mPlatform;
    std::unique_ptr<MDIVEM> mFrame;
    int32_t mRows = 0;
    double mProcessStart;
    EventCount mEvents;
};

int RunOnce(int argc, char** argv, const std::string& mode, const std::string& folder,
            const std::string& work) {
    const double processStart = ProcessStart();
    fs::create_directories(work + "/config");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(work + "/config"));
    QApplication app(argc, argv);
    Application::Prepare(app);
    QSettings("VEM", "VEM").clear(); // what an earlier run of either kind left
    QSettings("VEM", "VEM").setValue("Settings/Opstartscherm", QStringLiteral("0"));
    SetProgramFolder(QString::fromStdString(folder));
    Run run(folder, work, processStart);
    if (mode == kRememberedRun)
        run.RememberedSearch();
    else
        run.All();
    return 0;
}

// ---- the parent: repetitions, medians, goals, growth ---------------------------------

struct Samples {
    std::vector<double> ms, peerMs;
    std::string peer;
};

struct SizeResult {
    std::vector<std::string> order; // steps as first reported
    std::map<std::string, Samples> steps;
    std::map<std::string, std::vector<double>> memory;
    std::map<std::string, std::vector<double>> unpainted; // ms, by step
    std::map<std::string, std::vector<double>> handled;   // ms until the action was handled, by step
    std::map<std::string, std::vector<double>> listPaint; // ms of the list painted alone after it, by step
};

// Adds the runs of one kind (kRun, kRememberedRun) to result.
void Repeat(const std::string& self, const std::string& mode, const std::string& folder,
            const std::string& work, int repetitions, SizeResult& result) {
    for (int r = 0; r < repetitions; ++r) {
        const std::string command = Quoted(self) + " " + mode + " " + Quoted(folder) + " " + Quoted(work);
        FILE* child = popen(command.c_str(), "r");
        if (!child)
            Fail("cannot start " + command);
        char line[4096];
        while (std::fgets(line, sizeof line, child)) {
            std::istringstream in(line);
            std::string kind, step;
            std::getline(in, kind, '\t');
            std::getline(in, step, '\t');
            if (kind == "T") {
                std::string ms, peer, peerMs;
                std::getline(in, ms, '\t');
                std::getline(in, peer, '\t');
                std::getline(in, peerMs);
                if (!result.steps.count(step))
                    result.order.push_back(step);
                Samples& s = result.steps[step];
                s.ms.push_back(std::stod(ms));
                s.peer = peer;
                s.peerMs.push_back(std::stod(peerMs));
            } else if (kind == "M") {
                std::string mib;
                std::getline(in, mib);
                result.memory[step].push_back(std::stod(mib));
            } else if (kind == "U") {
                std::string ms;
                std::getline(in, ms);
                result.unpainted[step].push_back(std::stod(ms));
            } else if (kind == "H") {
                std::string ms, paint;
                std::getline(in, ms, '\t');
                std::getline(in, paint);
                result.handled[step].push_back(std::stod(ms));
                result.listPaint[step].push_back(std::stod(paint));
            }
        }
        if (pclose(child) != 0)
            Fail("a run on " + folder + " failed");
    }
}

// vem-zoek as a whole process, R times, beside its peers: a search for the filter word
// (its list read from a pipe to the end) and the decode of one code.
void TimeCommandLine(SizeResult& result, const std::string& self, const std::string& folder,
                     int repetitions) {
    const std::string zoek =
        Quoted((fs::path(self).parent_path() / "vem-zoek").string()) + " --map " + Quoted(folder);
    const std::string opleidingen = Quoted(folder + "/Programma/opleidingen.txt");
    std::string codelijsten;
    for (const char* lijst : {"niveau", "subniveau", "sector", "subsector", "rubrieksgroep", "rubriek"})
        codelijsten += " " + Quoted(folder + "/Programma/" + lijst + ".txt");
    const struct {
        std::string step, command, peer, peerCommand;
    } commands[] = {
        {"vem-zoek search", zoek + " " + kFilterWoord + " | cat > /dev/null", "grep -ci | cat",
         std::string("LC_ALL=C grep -ci ") + kFilterWoord + " " + opleidingen + " | cat > /dev/null"},
        {"vem-zoek decode", zoek + " --decodeer 204311 > /dev/null", "cat code lists",
         "cat" + codelijsten + " > /dev/null"},
    };
    for (const auto& c : commands) {
        result.order.push_back(c.step);
        Samples& s = result.steps[c.step];
        s.peer = c.peer;
        for (int r = 0; r < repetitions; ++r) {
            s.ms.push_back(Pipe(c.command));
            s.peerMs.push_back(Pipe(c.peerCommand));
        }
    }
}

struct Goal {
    std::string text;
    std::function<bool(double ms, double ratio)> holds;
};

// The goals, each at the size it is set for (0: every size).
std::optional<Goal> GoalOf(const std::string& step, long n) {
    const auto ratio = [](double most) {
        return [most](double, double r) {
            return r <= most;
        };
    };
    const auto ms = [](double most) {
        return [most](double t, double) {
            return t <= most;
        };
    };
    static const std::map<std::string, std::pair<long, Goal>> goals = {
        {"save list .txt", {1000000, {"<= 2.0 x", ratio(2.0)}}},
        {"save list .csv", {1000000, {"<= 2.0 x", ratio(2.0)}}},
        {"first click name", {1000000, {"<= 0.5 x", ratio(0.5)}}},
        {"first filter", {100000, {"<= 0.5 x", ratio(0.5)}}},
        {"start", {3000000, {"<= 2000 ms", ms(2000)}}},
        {"first paint", {0, {"<= 300 ms", ms(300)}}},
        {"vem-zoek search", {1000000, {"<= 1.5 x", ratio(1.5)}}},
    };
    auto it = goals.find(step);
    if (it == goals.end() || (it->second.first != 0 && it->second.first != n))
        return std::nullopt;
    return it->second.second;
}

std::string Verdict(bool holds) {
    return holds ? "holds" : "NOT MET";
}

void PrintSize(long n, const SizeResult& r) {
    std::printf(
        "\n== %ld educations (medians of the samples counted; ratios to the peer of the same run) ==\n", n);
    std::printf("%-20s %10s %7s   %-16s %10s %8s  %s\n", "step", "ms", "samples", "peer", "peer ms", "ratio",
                "goal");
    for (const std::string& step : r.order) {
        const Samples& s = r.steps.at(step);
        const double ms = Median(s.ms), peer = Median(s.peerMs), ratio = peer > 0 ? ms / peer : 0.0;
        std::string goal;
        if (auto g = GoalOf(step, n))
            goal = g->text + " " + Verdict(g->holds(ms, ratio));
        std::printf("%-20s %10.1f %7zu   %-16s %10.1f %8.2f  %s\n", step.c_str(), ms, s.ms.size(),
                    s.peer.c_str(), peer, ratio, goal.c_str());
    }
    for (const auto& [step, ms] : r.handled) {
        const double total = Median(r.steps.at(step).ms), handled = Median(ms),
                     paint = Median(r.listPaint.at(step));
        std::printf(
            "%s: %.1f ms until Enter was handled (the fill, the rows handed to the list model), then %.1f ms "
            "until idle and painted, of which the list's rows %.1f ms (painted once more alone)\n",
            step.c_str(), handled, total - handled, paint);
    }
    const double file = Median(r.memory.at("file"));
    const bool memoryGoal = n == 1000000 || n == 3000000;
    for (const auto& [what, goal] : {std::pair{"loaded", 2.0}, {"peak", 2.5}})
        if (r.memory.count(what)) {
            const double mib = Median(r.memory.at(what));
            std::printf("%-20s %8.0f MiB  education file %6.0f MiB  %5.2f x  goal <= %.1f x%s\n",
                        what == std::string("loaded") ? "memory: loaded" : "memory: peak (HWM)", mib, file,
                        mib / file, goal, memoryGoal ? (" " + Verdict(mib / file <= goal)).c_str() : "");
        }
    for (const auto& [step, ms] : r.unpainted)
        std::printf("%s: at most %.0f ms without a repaint (one asked for every 20 ms)%s\n", step.c_str(),
                    Median(ms), step == "remembered search" ? "  goal < 1000 ms (at 1000000)" : "");
}

void PrintGrowth(const std::map<long, SizeResult>& results) {
    if (results.size() < 2)
        return;
    std::printf("\n== growth (median ms; memory in MiB) ==\n%-20s", "step");
    for (const auto& [n, r] : results)
        std::printf(" %12ld", n);
    std::printf("   per 10x educations\n");
    const SizeResult& first = results.begin()->second;
    auto row = [&](const std::string& name, auto value) {
        std::printf("%-20s", name.c_str());
        std::vector<std::pair<long, double>> points;
        for (const auto& [n, r] : results) {
            const std::optional<double> v = value(r);
            if (v)
                std::printf(" %12.1f", *v);
            else
                std::printf(" %12s", "-");
            if (v)
                points.push_back({n, *v});
        }
        if (points.size() >= 2 && points.front().second > 0) {
            const double factor = points.back().second / points.front().second;
            const double sizes =
                static_cast<double>(points.back().first) / static_cast<double>(points.front().first);
            std::printf("   x%.1f", std::pow(factor, 1.0 / std::log10(sizes)));
        }
        std::printf("\n");
    };
    for (const std::string& step : first.order)
        row(step, [&](const SizeResult& r) -> std::optional<double> {
            if (!r.steps.count(step))
                return std::nullopt;
            return Median(r.steps.at(step).ms);
        });
    for (const char* what : {"loaded", "peak"})
        row(std::string("memory ") + what, [&](const SizeResult& r) -> std::optional<double> {
            if (!r.memory.count(what))
                return std::nullopt;
            return Median(r.memory.at(what));
        });
}

fs::path MakeWorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "window_bench.XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        Fail("cannot make a work folder from " + pattern + ": " + std::strerror(errno));
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && (argv[1] == std::string(kRun) || argv[1] == std::string(kRememberedRun)))
        return RunOnce(argc, argv, argv[1], argv[2], argv[3]);

    int repetitions = 5;
    std::vector<long> sizes = {100000, 1000000, 3000000};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const std::string repetitionsOption = "--benchmark_repetitions=";
        if (option.rfind(repetitionsOption, 0) == 0) {
            repetitions = std::max(1, std::atoi(option.c_str() + repetitionsOption.size()));
        } else if (option.rfind("--benchmark_", 0) == 0) {
            continue; // the other benches' options
        } else if (i + 1 >= argc) {
            Fail("option " + option + " needs a value (--repetitions R, --sizes N,N,...)");
        } else if (option == "--repetitions") {
            repetitions = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--sizes") {
            sizes.clear();
            std::stringstream list(argv[++i]);
            for (std::string n; std::getline(list, n, ',');)
                sizes.push_back(std::stol(n));
        } else {
            Fail("unknown option " + option + " (--repetitions R, --sizes N,N,...)");
        }
    }
    const char* root = std::getenv("VEM_BENCH_DATA");
    const fs::path dataRoot = fs::absolute(root != nullptr ? root : "build/benchdata");
    const std::string self = fs::canonical("/proc/self/exe").string();
    // A folder of this run's own: the data folders may be shared by benchmarks running
    // beside this one, and stay as they were generated.
    const fs::path work = MakeWorkFolder();
    std::map<long, SizeResult> results;
    for (long n : sizes) {
        const fs::path folder = dataRoot / ("e" + std::to_string(n));
        if (!fs::exists(folder / "Programma" / "opleidingen.txt"))
            continue;
        // A figure measured once per process is a median over processes: short runs are
        // repeated often enough for the first filter's median to settle, and the start on a
        // remembered search is always a median of several.
        const int runs = n <= kManyRunsUpTo ? std::max(repetitions, kManyRuns) : repetitions;
        Repeat(self, kRun, folder.string(), work.string(), runs, results[n]);
        Repeat(self, kRememberedRun, folder.string(), work.string(), std::max(runs, kRememberedRuns),
               results[n]);
        TimeCommandLine(results[n], self, folder.string(), repetitions);
        PrintSize(n, results[n]);
        std::fflush(stdout);
    }
    fs::remove_all(work);
    if (results.empty())
        Fail("no program folder e<N> under " + dataRoot.string());
    PrintGrowth(results);
    return 0;
}
