#pragma once

#include <string>
#include <vector>

// The program's command line. VEM takes no files: it reads everything from its program
// folder. It answers --help, --version and --man without starting the windows, passes Qt's
// own options (-platform, -style, ...) on to Qt, and refuses anything else. Its texts are
// Dutch, in the same style as those of vem-zoek.
namespace CommandLine {

struct Outcome {
    bool startWindows = true; // false: print the texts and end with exitCode
    int exitCode = 0;         // 0, or 2 for a command line that is refused
    std::string out;          // for standard output
    std::string err;          // for standard error
};

// args: the arguments after the program's name.
Outcome Parse(const std::vector<std::string>& args);

// The help text and the manual page (roff), both made from the one option table.
std::string HelpText();
std::string ManPage();

} // namespace CommandLine
