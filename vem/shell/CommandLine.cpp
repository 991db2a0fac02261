#include "shell/CommandLine.h"

#include "ProgramInfo.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace CommandLine {
namespace {

// Qt's own options, which QApplication takes out of the arguments itself.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin",   "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
constexpr std::array<std::string_view, 2> kQtFlags = {"reverse", "widgetcount"};

template <size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its one or two leading dashes.
std::string_view OptionName(std::string_view arg) {
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg;
}

std::string Help() {
    return std::string("Usage: ") + ProgramInfo::kExecutable +
           " [options]\n"
           "\n"
           "VEM looks up educations in the national classification of educations: it shows the\n"
           "fields of study as a tree, narrowed to one or more levels, lists and filters the\n"
           "educations, decodes their codes, sorts and saves the list, and opens the\n"
           "classification's documents.\n"
           "\n"
           "Start it from the desktop's menu or as \"" +
           ProgramInfo::kExecutable +
           "\". It takes no files: it reads its settings file VEM.ini and\n"
           "the classification from its program folder, the folder that holds the program itself\n"
           "(after following links; installed, that is lib/vem under the installation prefix).\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this help and end\n"
           "  -v, --version  show the version and end\n"
           "Qt's own options (-platform, -style, -reverse, ...) are passed on to Qt.\n";
}

Outcome Refused(const std::string& what) {
    return {false, 2, {},
            std::string(ProgramInfo::kExecutable) + ": " + what + "\nTry '" + ProgramInfo::kExecutable +
                " --help' for the options.\n"};
}

} // namespace

Outcome Parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help")
            return {false, 0, Help(), {}};
        if (arg == "-v" || arg == "--version")
            return {false, 0, std::string("VEM ") + ProgramInfo::kVersion + "\n", {}};
        if (arg.size() < 2 || arg[0] != '-')
            return Refused("unexpected argument '" + arg + "' (VEM takes no files)");
        const std::string_view name = OptionName(arg);
        if (Contains(kQtFlags, name))
            continue;
        if (!Contains(kQtOptionsWithValue, name))
            return Refused("unknown option '" + arg + "'");
        if (++i == args.size())
            return Refused("option '" + arg + "' needs a value");
    }
    return {};
}

} // namespace CommandLine
