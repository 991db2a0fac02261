// Typing in the filter box with search while typing on, on the program's own windows: the
// longest and the median wait of a key press (from the moment the key is pressed until the
// filter box gets it), while the pauses in the typing start fills of the list. A key pressed
// during a fill waits for what the window thread still does; one frame is 16.7 ms.
//
// A run is one fresh program process on VEM_BENCH_DATA/e<N> (scripts/bench.sh makes the
// folders): the root fill (all levels), then a word typed with gaps of 40 to 400 ms, once
// with accents counted and once ignored (the first use of the accent-free texts). A thread
// of its own presses the keys at their times, so that a busy window thread shows as a wait.
// The peer is grep -ci of the word over the education file, in the same run.
//
//   typing_bench [--repetitions R] [--sizes 100000,1000000]

#include "BenchSupport.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Gaps before each key, cycling: quick runs, pauses that start a fill, keys during a fill.
constexpr int kGaps[] = {40, 60, 200, 30, 40, 400, 20, 180, 40};
constexpr const char* kWoord = "wiskunde docent";

// Notes when each pressed key reaches the filter box.
class Receiver : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            std::lock_guard lock(mMutex);
            mAangekomen.push_back(Clock::now());
        }
        return QObject::eventFilter(watched, event);
    }
    size_t Count() {
        std::lock_guard lock(mMutex);
        return mAangekomen.size();
    }
    std::vector<Clock::time_point> Arrived() {
        std::lock_guard lock(mMutex);
        return mAangekomen;
    }

private:
    std::mutex mMutex;
    std::vector<Clock::time_point> mAangekomen;
};

// Runs the event loop until done() holds (at most a minute): posted events are delivered as
// they come, as in the program's own loop.
// gLangsteStilstand: the longest time the loop did not come round, a bound on any key's wait.
double gLangsteStilstand = 0;

bool WaitUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer kijk;
    kijk.setInterval(1);
    Clock::time_point vorige = Clock::now();
    QObject::connect(&kijk, &QTimer::timeout, &loop, [&] {
        const Clock::time_point nu = Clock::now();
        gLangsteStilstand = std::max(gLangsteStilstand, Ms(nu - vorige));
        vorige = nu;
        if (done())
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, [&] { loop.exit(1); });
    kijk.start();
    return loop.exec() == 0;
}

// Types the word into the box from a thread of its own; returns the waits in ms.
std::vector<double> Type(frmZoeken& zoeken, const std::string& woord) {
    QLineEdit& box = *zoeken.txtFilter;
    box.clear();
    box.setFocus();
    Receiver ontvanger;
    box.installEventFilter(&ontvanger);
    // The events are made here: the first key event of a process sets up the keyboard device.
    std::vector<std::pair<QKeyEvent*, QKeyEvent*>> toetsen;
    for (char c : woord)
        toetsen.emplace_back(new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c))),
                             new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, QString(QChar(c))));
    std::vector<Clock::time_point> gedrukt(woord.size());
    std::atomic<bool> klaar = false;
    std::thread typist([&] {
        for (size_t i = 0; i < woord.size(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kGaps[i % std::size(kGaps)]));
            gedrukt[i] = Clock::now();
            QCoreApplication::postEvent(&box, toetsen[i].first);
            QCoreApplication::postEvent(&box, toetsen[i].second);
        }
        klaar = true;
    });
    if (!WaitUntil([&] { return klaar && ontvanger.Count() == woord.size(); }))
        Fail("the typed keys did not all arrive");
    typist.join();
    // The last pause's fill, so that the next word starts on a quiet window.
    if (!WaitUntil([&] {
            return !zoeken.TypingSearcher().IsPauseRunning() && !zoeken.TypingSearcher().IsSearchRunning() &&
                   !zoeken.FillPlanner().HasPending();
        }))
        Fail("the typed search did not end");
    QCoreApplication::processEvents();
    box.removeEventFilter(&ontvanger);
    if (FromQt(box.text()) != woord)
        Fail("the box holds '" + FromQt(box.text()) + "' after typing '" + woord + "'");
    const auto aangekomen = ontvanger.Arrived();
    std::vector<double> waits;
    for (size_t i = 0; i < woord.size(); ++i)
        waits.push_back(Ms(aangekomen[i] - gedrukt[i]));
    return waits;
}

double Peer(const std::string& file) {
    const auto begin = Clock::now();
    const std::string command =
        std::string("LC_ALL=C grep -ci ") + "wiskunde '" + file + "' | cat > /dev/null";
    if (std::system(command.c_str()) > 1 * 256)
        Fail("peer failed: " + command);
    return Ms(Clock::now() - begin);
}

int RunOnce(int argc, char** argv, const std::string& folder, const std::string& work) {
    fs::create_directories(work + "/config");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(work + "/config"));
    QApplication app(argc, argv);
    QSettings("VEM", "VEM").clear();
    QSettings("VEM", "VEM").setValue("Settings/Opstartscherm", QStringLiteral("0"));
    QSettings("VEM", "VEM").setValue("Settings/ZoekenTijdensTypen", QStringLiteral("1"));
    SetProgramFolder(QString::fromStdString(folder));
    RecordingPlatform platform;
    MDIVEM frame;
    if (!frame.Start() || !frame.SearchWindow())
        Fail("the program did not start on " + folder);
    frmZoeken& zoeken = *frame.SearchWindow();
    QListWidget& lst = *zoeken.lstNiveau;
    QTest::mouseClick(lst.viewport(), Qt::LeftButton, {}, lst.visualItemRect(lst.item(0)).center());
    QCoreApplication::processEvents();
    for (bool accenten : {false, true}) {
        frame.SetOption(Option::IgnoreAccents, accenten);
        QSignalSpy resets(zoeken.lvListView->model(), &QAbstractItemModel::modelReset);
        gLangsteStilstand = 0;
        const std::vector<double> waits = Type(zoeken, kWoord);
        if (resets.count() == 0 || zoeken.ListRows().RowCount() == 0)
            Fail("typing filled no list");
        std::printf("W\t%s\t%.3f\t%.3f\t%.3f\t%.3f\t%lld\n", accenten ? "accents ignored" : "accents counted",
                    *std::max_element(waits.begin(), waits.end()), Median(waits), gLangsteStilstand,
                    Peer(folder + "/Programma/opleidingen.txt"), static_cast<long long>(resets.count()));
        std::fflush(stdout);
    }
    if (!platform.messages.empty())
        Fail("a message was shown: " + platform.messages.back().text);
    frame.close();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--run")
        return RunOnce(argc, argv, argv[2], argv[3]);
    int repetitions = 3;
    std::vector<long> sizes = {100000, 1000000};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option.rfind("--benchmark_repetitions=", 0) == 0)
            repetitions = std::max(1, std::atoi(option.c_str() + std::strlen("--benchmark_repetitions=")));
        else if (option == "--repetitions" && i + 1 < argc)
            repetitions = std::max(1, std::atoi(argv[++i]));
        else if (option == "--sizes" && i + 1 < argc) {
            sizes.clear();
            std::stringstream list(argv[++i]);
            for (std::string n; std::getline(list, n, ',');)
                sizes.push_back(std::stol(n));
        } else if (option.rfind("--benchmark_", 0) != 0)
            Fail("unknown option " + option + " (--repetitions R, --sizes N,N,...)");
    }
    const char* root = std::getenv("VEM_BENCH_DATA");
    const fs::path dataRoot = fs::absolute(root != nullptr ? root : "build/benchdata");
    const std::string self = fs::canonical("/proc/self/exe").string();
    const fs::path work = dataRoot / "typing_bench_work";
    bool any = false;
    for (long n : sizes) {
        const fs::path folder = dataRoot / ("e" + std::to_string(n));
        if (!fs::exists(folder / "Programma" / "opleidingen.txt"))
            continue;
        any = true;
        std::map<std::string, std::vector<double>> longest, median, stilstand, vullingen, peer;
        std::vector<std::string> order;
        for (int r = 0; r < repetitions; ++r) {
            fs::remove_all(work);
            const std::string command =
                "'" + self + "' --run '" + folder.string() + "' '" + work.string() + "'";
            FILE* child = popen(command.c_str(), "r");
            if (!child)
                Fail("cannot start " + command);
            char line[1024];
            while (std::fgets(line, sizeof line, child)) {
                std::istringstream in(line);
                std::string kind, what, max, med, still, p, resets;
                std::getline(in, kind, '\t');
                std::getline(in, what, '\t');
                std::getline(in, max, '\t');
                std::getline(in, med, '\t');
                std::getline(in, still, '\t');
                std::getline(in, p, '\t');
                std::getline(in, resets);
                if (kind != "W")
                    continue;
                if (!longest.count(what))
                    order.push_back(what);
                longest[what].push_back(std::stod(max));
                median[what].push_back(std::stod(med));
                stilstand[what].push_back(std::stod(still));
                vullingen[what].push_back(std::stod(resets));
                peer[what].push_back(std::stod(p));
            }
            if (pclose(child) != 0)
                Fail("a run on " + folder.string() + " failed");
        }
        std::printf("\n== typing '%s' with search while typing, %ld educations (median of %d runs) ==\n",
                    kWoord, n, repetitions);
        std::printf("%-16s %13s %12s %15s %8s   %-9s %8s %7s  %s\n", "", "longest wait", "median wait",
                    "longest stall", "resets", "peer", "peer ms", "ratio", "goal");
        for (const std::string& what : order) {
            const double l = Median(longest[what]), m = Median(median[what]), st = Median(stilstand[what]),
                         p = Median(peer[what]);
            std::printf(
                "%-16s %10.1f ms %9.1f ms %12.1f ms %8.0f   %-9s %8.1f %7.3f  longest wait <= 16.7 ms\n",
                what.c_str(), l, m, st, Median(vullingen[what]), "grep -ci", p, p > 0 ? l / p : 0.0);
        }
        std::printf("(longest stall: the longest time the window thread did not come round while typing,\n"
                    " a bound on what any key press could have waited; resets: list resets by the fills)\n");
        std::fflush(stdout);
    }
    fs::remove_all(work);
    if (!any)
        Fail("no program folder e<N> under " + dataRoot.string());
    return 0;
}
