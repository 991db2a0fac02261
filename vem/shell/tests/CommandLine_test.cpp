#include "shell/CommandLine.h"

#include "ProgramInfo.h"
#include "rules/help/HelpFormat.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, StartsTheWindowsWithNoArgumentsOrOnlyQtsOwnOptions) {
    // An option that takes a value uses up the next argument: "offscreen" after -platform is no
    // stray file name. One dash and two are both accepted.
    for (const Args& args : {Args{}, Args{"-platform", "offscreen"}, Args{"--style", "fusion", "-reverse"},
                             Args{"-qwindowgeometry", "800x600", "--widgetcount"}}) {
        const CommandLine::Outcome outcome = CommandLine::Parse(args);
        EXPECT_TRUE(outcome.startWindows) << testing::PrintToString(args);
        EXPECT_EQ(outcome.out + outcome.err, "") << testing::PrintToString(args);
    }
}

TEST(CommandLine, HelpVersionAndManualPageAnswerOnStandardOutputAndEnd) {
    for (const char* option : {"-V", "-v", "--version"}) {
        const CommandLine::Outcome outcome = CommandLine::Parse({option});
        EXPECT_FALSE(outcome.startWindows);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, std::string("VEM ") + ProgramInfo::kVersion + "\n");
        EXPECT_EQ(outcome.err, "");
    }
    // In the last row the Qt option and its value are stepped over, and the help still answers.
    for (const Args& args : {Args{"-h"}, Args{"--help"}, Args{"-platform", "xcb", "--help"}}) {
        const CommandLine::Outcome outcome = CommandLine::Parse(args);
        EXPECT_FALSE(outcome.startWindows);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, CommandLine::HelpText());
        EXPECT_EQ(outcome.err, "");
    }
    const CommandLine::Outcome man = CommandLine::Parse({"--man"});
    EXPECT_EQ(man.exitCode, 0);
    EXPECT_EQ(man.out, CommandLine::ManPage());
}

// The help speaks Dutch, as vem-zoek's does, and names every option within 80 columns;
// the manual page is made from the same table.
TEST(CommandLine, HelpIsDutchWithin80ColumnsAndTheManualPageHasTheSameOptions) {
    const std::string help = CommandLine::HelpText();
    EXPECT_TRUE(help.starts_with("Gebruik: vem [OPTIES]\n")) << help;
    for (const char* part : {"classificatie van opleidingen", "programmamap", "VEM.ini", "-h, --help",
                             "-V, -v, --version", "--man", "-platform"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(HelpFormat::Characters(line), 80u) << line;

    const std::string man = CommandLine::ManPage();
    EXPECT_TRUE(man.starts_with(".TH VEM 1 ")) << man;
    // In C++ source "\\-" is the two characters \- of the page, roff's escaped hyphen, so the
    // option --man has to appear there as \-\-man.
    for (const char* part : {".SH NAAM\nvem \\- ", ".B \\-h, \\-\\-help\n", ".B \\-V, \\-v, \\-\\-version\n",
                             ".B \\-\\-man\n", "programmamap", ".BR vem\\-zoek (1)"})
        EXPECT_NE(man.find(part), std::string::npos) << part;
}

TEST(CommandLine, AnythingElseIsRefusedWithExitCode2AndSaysWhat) {
    // The first wrong argument decides: "-x" before "--help" gives the error and not the help. A
    // lone "-" counts as an argument, not as an option, and a value attached to --version makes
    // the whole word unknown.
    const struct {
        Args args;
        std::string firstLine;
    } cases[] = {
        {{"--frobnicate"}, "vem: Onbekende optie '--frobnicate'."},
        {{"-x", "--help"}, "vem: Onbekende optie '-x'."},
        {{"VEM.ini"}, "vem: Onverwacht argument 'VEM.ini' (VEM neemt geen bestanden)."},
        {{"-"}, "vem: Onverwacht argument '-' (VEM neemt geen bestanden)."},
        {{"-platform"}, "vem: De optie '-platform' verwacht een waarde."},
        {{"--version=2"}, "vem: Onbekende optie '--version=2'."},
        {{"--versie"}, "vem: Onbekende optie '--versie'."},
    };
    for (const auto& c : cases) {
        const CommandLine::Outcome outcome = CommandLine::Parse(c.args);
        EXPECT_FALSE(outcome.startWindows) << c.firstLine;
        EXPECT_EQ(outcome.exitCode, 2) << c.firstLine;
        EXPECT_EQ(outcome.out, "");
        // The comparison is exact, so standard error holds these two lines and nothing more.
        EXPECT_EQ(outcome.err, c.firstLine + "\nZie 'vem --help' voor de opties.\n");
    }
}

} // namespace
