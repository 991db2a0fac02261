#include "rules/classification/tests/FixtureClassification.h"

#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"

#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

// A data file that the publisher's update truncates, rewrites or replaces while the load
// reads it, and the converted copy of a UTF-8 file when the load is killed or cannot
// write it. What could kill the process runs in a child process.

namespace {

// Educations enough for three progress reports, all under one rubriek of the fixture,
// with an accent (so that in UTF-8 the file is read through a converted copy).
std::string ManyEducations() {
    std::string regels;
    for (int k = 1; k <= 3 * kVoortgangPer; ++k)
        regels += EducationLine("310711", std::to_string(100000 + k), "01", "Havo \xE9\xE9n", "Havo");
    return regels;
}

void WriteFile(const QString& path, const std::string& bytes, int flags = O_TRUNC) {
    const int fd = ::open(FileSystemName(path).c_str(), O_WRONLY | O_CREAT | flags, 0644);
    ASSERT_GE(fd, 0) << FromQt(path);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
}

std::string Utf8(const std::string& cp1252) {
    return ToQt(cp1252).toUtf8().toStdString();
}

// A file that changes while it is read is read again; one that changes again is
// reported as being changed, with what was read kept.
TEST(ChangingFileTest, AFileChangedDuringTheLoadIsReadAgainOnceThenReportedAsChanging) {
    const std::string veel = ManyEducations();
    const std::string zes = EducationLine("310711", "100001", "01", "Havo natuur", "Havo") +
                            EducationLine("311211", "100006", "01", "Machinist", "Machinist");
    const struct {
        const char* name;
        bool utf8;
        const char* changed; // the file changed at a progress report
        bool everyReport;    // at every report, not only the first
        int32_t count;       // educations loaded (at least, when reported as being changed)
        int32_t sectors;
        bool changing; // reported as being changed
    } cases[] = {
        {"Windows-1252 replaced by a smaller file", false, "opleidingen.txt", false, 2, 2, false},
        {"UTF-8 replaced by a smaller file", true, "opleidingen.txt", false, 2, 2, false},
        {"a code list grown meanwhile", false, "sector.txt", false, 3 * kVoortgangPer, 3, false},
        {"growing at every report", false, "opleidingen.txt", true, 3 * kVoortgangPer, 2, true},
    };
    for (const auto& c : cases) {
        FixtureClassification fixture;
        const auto asWritten = [&](const std::string& text) {
            return c.utf8 ? Utf8(text) : text;
        };
        fixture.folder.Write("opleidingen.txt", asWritten(veel));
        const QString changed = fixture.folder.Full(c.changed);
        int reports = 0;
        const LoadProgress change = [&](const QString&, int32_t) {
            if (reports++ > 0 && !c.everyReport)
                return;
            if (std::string_view(c.changed) == "sector.txt")
                WriteFile(changed, "15 Landbouw\r\n", O_APPEND);
            else if (c.everyReport)
                WriteFile(changed, asWritten(zes), O_APPEND);
            else
                WriteFile(changed, asWritten(zes));
        };
        const Classification loaded = LoadClassification(fixture.Files(), "Sectoren", change);
        if (c.changing)
            EXPECT_GE(loaded.Count(), c.count) << c.name;
        else
            EXPECT_EQ(loaded.Count(), c.count) << c.name;
        EXPECT_EQ(loaded.moTopNode->SubNodes().Count(), c.sectors) << c.name;
        if (c.changing) {
            ASSERT_TRUE(loaded.loadError) << c.name;
            EXPECT_TRUE(
                loaded.loadError->contains("File is being changed (it changed while it was read, twice): " +
                                           fixture.Files().opleidingen))
                << c.name << ": " << loaded.loadError->toStdString();
        } else {
            EXPECT_FALSE(loaded.loadError) << c.name << ": " << loaded.loadError->toStdString();
        }
    }
}

// The education file cut to its first quarter and written in full again, every 10 ms,
// while loads run for a second. What a load reads depends on the moment (a writer held
// up by the system leaves a part of the file for longer than a load takes); that it
// ends, and the process lives on, does not.
void LoadWhileTheFileShrinks(bool utf8) {
    FixtureClassification fixture;
    const std::string veel = utf8 ? Utf8(ManyEducations()) : ManyEducations();
    size_t kwart = 0;
    for (int regel = 0; regel < 3 * kVoortgangPer / 4; ++regel)
        kwart = veel.find("\r\n", kwart) + 2;
    const QString pad = fixture.Files().opleidingen;
    WriteFile(pad, veel);
    const int fd = ::open(FileSystemName(pad).c_str(), O_WRONLY);
    std::atomic<bool> klaar = false;
    std::thread uitgever([&] {
        for (bool vol = false; !klaar; vol = !vol) {
            if (vol)
                (void)!::pwrite(fd, veel.data(), veel.size(), 0);
            else
                (void)!::ftruncate(fd, off_t(kwart));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int geladen = 0;
    for (; std::chrono::steady_clock::now() < einde; ++geladen)
        fixture.Load();
    klaar = true;
    uitgever.join();
    ::close(fd);
    std::fprintf(stderr, "%d loads\n", geladen);
    std::exit(0);
}

TEST(ChangingFileTest, AShrinkingFileNeverKillsTheLoad) {
    EXPECT_EXIT(LoadWhileTheFileShrinks(false), ::testing::ExitedWithCode(0), "[1-9][0-9]* loads")
        << "Windows-1252";
    EXPECT_EXIT(LoadWhileTheFileShrinks(true), ::testing::ExitedWithCode(0), "[1-9][0-9]* loads") << "UTF-8";
}

void WriteUtf8Educations(const FixtureClassification& fixture) {
    fixture.folder.Write("opleidingen.txt", Utf8(ManyEducations()));
}

// Killed while it reads the converted copy, the load leaves nothing in the temporary
// folder: the copy never had a name there.
TEST(ChangingFileTest, AKillDuringAUtf8LoadLeavesNothingInTheTemporaryFolder) {
    FixtureClassification fixture;
    WriteUtf8Educations(fixture);
    QTemporaryDir tijdelijk;
    ASSERT_TRUE(tijdelijk.isValid());
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", FileSystemName(tijdelijk.path()).c_str(), 1);
            LoadClassification(fixture.Files(), "Sectoren",
                               [](const QString&, int32_t) { std::raise(SIGKILL); });
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(QDir(tijdelijk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{});
}

// The message names the system's reason and the folder when the copy cannot be made or
// written.
void LoadWithTheCopyFailing(const FixtureClassification& fixture, const std::string& tijdelijk,
                            bool kleinBestand) {
    ::setenv("TMPDIR", tijdelijk.c_str(), 1);
    if (kleinBestand) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grens{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &grens);
    }
    const Classification c = fixture.Load();
    std::fprintf(stderr, "%s\n", c.loadError ? qPrintable(*c.loadError) : "loaded");
    std::exit(0);
}

TEST(ChangingFileTest, ACopyThatCannotBeWrittenNamesTheReason) {
    FixtureClassification fixture;
    WriteUtf8Educations(fixture);
    const std::string bron = FileSystemName(fixture.Files().opleidingen);
    QTemporaryDir tijdelijk;
    const std::string geenMap = FileSystemName(tijdelijk.path()) + "/geen-map";
    EXPECT_EXIT(LoadWithTheCopyFailing(fixture, geenMap, false), ::testing::ExitedWithCode(0),
                "Cannot convert the UTF-8 file to Windows-1252 \\(No such file or directory: " + geenMap +
                    "\\): " + bron);
    EXPECT_EXIT(LoadWithTheCopyFailing(fixture, FileSystemName(tijdelijk.path()), true),
                ::testing::ExitedWithCode(0),
                "Cannot convert the UTF-8 file to Windows-1252 \\(File too large: " +
                    FileSystemName(tijdelijk.path()) + "\\): " + bron);
}

} // namespace
