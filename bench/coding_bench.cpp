// What a user waits for in the coding window: a file of 100,000 answers opened at the
// sample's size, timed from the open command until the table shows every line (the
// moment the user can start to look), until the first coded lines are in the table, and
// until the last line is coded, the window's event loop running throughout; meanwhile the
// longest the window went without handling an event (a timer asked every 10 ms) tells how
// responsive it stayed. The peer: `vem-zoek --codeer` of the same file, the whole process
// from its start until its last line is read through a pipe, in the same run; printed
// with the ratio of the window's "all coded" to it. Medians of R repetitions, each with a
// fresh frame (so the matching index is made anew, as at a first coding).
//
//   coding_bench [--answers N] [--repetitions R]
// (--benchmark_repetitions=R, as scripts/bench.sh passes it on, is taken as well.)

#include "BenchSupport.h"
#include "coding/frmCoderen.h"
#include "rules/paths/ProgramFolder.h"
#include "search/frmZoeken.h"
#include "shell/MDIVEM.h"
#include "testsupport/RecordingPlatform.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Answers as a survey gets them: the first words of the sample's names, every fifth with
// its last letter doubled (a typo), in a fixed order.
std::string MakeAnswers(const std::string& opleidingen, size_t aantal) {
    std::ifstream in(opleidingen, std::ios::binary);
    std::vector<std::string> namen;
    for (std::string regel; std::getline(in, regel);)
        if (regel.size() > 20 && regel.rfind("VEM", 0) != 0) {
            std::string naam = regel.substr(17, 94);
            naam.erase(naam.find_last_not_of(" \r") + 1);
            const size_t derdeSpatie = naam.find(' ', naam.find(' ', naam.find(' ') + 1) + 1);
            namen.push_back(naam.substr(0, derdeSpatie));
        }
    if (namen.empty())
        Fail("no names in " + opleidingen);
    std::string tekst;
    for (size_t i = 0; i < aantal; ++i) {
        std::string antwoord = namen[(i * 7919) % namen.size()];
        if (i % 5 == 0)
            antwoord += antwoord.back();
        tekst += antwoord + "\r\n";
    }
    return tekst;
}

double PeerMs(const std::string& exe, const std::string& bestand) {
    QElapsedTimer klok;
    klok.start();
    FILE* uit = popen(("'" + exe + "' --codeer '" + bestand + "'").c_str(), "r");
    if (!uit)
        Fail("cannot start " + exe);
    char blok[1 << 16];
    while (std::fread(blok, 1, sizeof blok, uit) > 0) {
    }
    if (pclose(uit) == -1)
        Fail("vem-zoek --codeer failed");
    return static_cast<double>(klok.nsecsElapsed()) / 1e6;
}

struct Times {
    double getoond, eerste, alles, langsteGat;
};

Times CodeOnce(const QString& bestand) {
    RecordingPlatform platform;
    MDIVEM main;
    main.show();
    main.EnsureSearchWindow();
    main.Menus().mnuCoderen->trigger();
    frmCoderen* venster = main.CodingWindow();
    if (!venster)
        Fail("the coding window did not open");

    QElapsedTimer gat;
    double langste = 0;
    QTimer tik;
    tik.setInterval(10);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        langste = std::max(langste, static_cast<double>(gat.nsecsElapsed()) / 1e6);
        gat.restart();
    });

    QElapsedTimer klok;
    klok.start();
    if (!venster->OpenFile(bestand))
        Fail("the answers could not be opened");
    Times t{static_cast<double>(klok.nsecsElapsed()) / 1e6, 0, 0, 0};
    gat.start();
    tik.start();
    const auto coded = [&] {
        for (const Coding::CodedLine& regel : venster->Model().Lines())
            if (regel.status != Coding::LineStatus::Open)
                return true;
        return false;
    };
    while (!coded() && venster->IsCoding())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    t.eerste = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    while (venster->IsCoding())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    t.alles = static_cast<double>(klok.nsecsElapsed()) / 1e6;
    tik.stop();
    t.langsteGat = langste;
    return t;
}

} // namespace

int main(int argc, char** argv) {
    size_t aantal = 100000;
    int herhalingen = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string optie = argv[i];
        const std::string herhaal = "--benchmark_repetitions=";
        if (optie.rfind(herhaal, 0) == 0)
            herhalingen = std::max(1, std::atoi(optie.c_str() + herhaal.size()));
        else if (optie.rfind("--benchmark_", 0) == 0)
            continue;
        else if (optie == "--answers" && i + 1 < argc)
            aantal = std::strtoul(argv[++i], nullptr, 10);
        else if (optie == "--repetitions" && i + 1 < argc)
            herhalingen = std::max(1, std::atoi(argv[++i]));
        else
            Fail("unknown option " + optie + " (--answers N, --repetitions R)");
    }
    char sjabloon[] = "/tmp/coding_bench.XXXXXX";
    if (!mkdtemp(sjabloon))
        Fail("cannot make a work folder");
    const fs::path werk = sjabloon;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((werk / "config").string()));
    QApplication app(argc, argv);
    SetProgramFolder(QString::fromUtf8(VEM_SAMPLE_DIR));
    const fs::path bestand = werk / "antwoorden.txt";
    std::ofstream(bestand, std::ios::binary)
        << MakeAnswers(std::string(VEM_SAMPLE_DIR) + "/Programma/opleidingen.txt", aantal);

    std::vector<double> getoond, eerste, alles, gaten, peer;
    for (int r = 0; r < herhalingen; ++r) {
        const Times t = CodeOnce(QString::fromStdString(bestand.string()));
        getoond.push_back(t.getoond);
        eerste.push_back(t.eerste);
        alles.push_back(t.alles);
        gaten.push_back(t.langsteGat);
        peer.push_back(PeerMs(VEM_ZOEK_EXE, bestand.string()));
    }
    fs::remove_all(werk);
    std::printf("coding window, %zu answers at the sample's size (median of %d)\n", aantal, herhalingen);
    std::printf("  every line shown        %9.1f ms\n", Median(getoond));
    std::printf("  first lines coded       %9.1f ms\n", Median(eerste));
    std::printf("  all lines coded         %9.1f ms\n", Median(alles));
    std::printf("  longest without events  %9.1f ms\n", Median(gaten));
    std::printf("  peer vem-zoek --codeer  %9.1f ms\n", Median(peer));
    std::printf("  ratio all coded / peer  %9.2f\n", Median(alles) / Median(peer));
    return 0;
}
