#include "shell/CommandLine.h"

#include "ProgramInfo.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, StartsTheWindowsWithNoArgumentsOrOnlyQtsOwnOptions) {
    for (const Args& args : {Args{}, Args{"-platform", "offscreen"}, Args{"--style", "fusion", "-reverse"},
                             Args{"-qwindowgeometry", "800x600", "--widgetcount"}}) {
        const CommandLine::Outcome outcome = CommandLine::Parse(args);
        EXPECT_TRUE(outcome.startWindows) << testing::PrintToString(args);
        EXPECT_EQ(outcome.out + outcome.err, "") << testing::PrintToString(args);
    }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutputAndEnd) {
    for (const char* option : {"-v", "--version"}) {
        const CommandLine::Outcome outcome = CommandLine::Parse({option});
        EXPECT_FALSE(outcome.startWindows);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, std::string("VEM ") + ProgramInfo::kVersion + "\n");
        EXPECT_EQ(outcome.err, "");
    }
    for (const Args& args : {Args{"-h"}, Args{"--help"}, Args{"-platform", "xcb", "--help"}}) {
        const CommandLine::Outcome outcome = CommandLine::Parse(args);
        EXPECT_FALSE(outcome.startWindows);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_TRUE(outcome.out.starts_with("Usage: vem [options]\n")) << outcome.out;
        for (const char* part : {"classification of educations", "program folder", "VEM.ini", "--version"})
            EXPECT_NE(outcome.out.find(part), std::string::npos) << part;
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CommandLine, AnythingElseIsRefusedWithExitCode2AndSaysWhat) {
    const struct {
        Args args;
        std::string firstLine;
    } cases[] = {
        {{"--frobnicate"}, "vem: unknown option '--frobnicate'"},
        {{"-x", "--help"}, "vem: unknown option '-x'"},
        {{"VEM.ini"}, "vem: unexpected argument 'VEM.ini' (VEM takes no files)"},
        {{"-"}, "vem: unexpected argument '-' (VEM takes no files)"},
        {{"-platform"}, "vem: option '-platform' needs a value"},
        {{"--version=2"}, "vem: unknown option '--version=2'"},
    };
    for (const auto& c : cases) {
        const CommandLine::Outcome outcome = CommandLine::Parse(c.args);
        EXPECT_FALSE(outcome.startWindows) << c.firstLine;
        EXPECT_EQ(outcome.exitCode, 2) << c.firstLine;
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, c.firstLine + "\nTry 'vem --help' for the options.\n");
    }
}

} // namespace
