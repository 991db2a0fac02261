#include "rules/paths/ProgramFolder.h"
#include "service/Server.h"
#include "service/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kStopped = 0;
constexpr int kFailure = 2;

void Log(const std::string& line) {
    std::fprintf(stderr, "vem-dienst: %s\n", line.c_str());
    std::fflush(stderr);
}

int Fail(const std::string& line, bool withHelp = false) {
    Log(line + (withHelp ? "\nZie 'vem-dienst --help' voor de opties." : ""));
    return kFailure;
}

// Every connection is a file: take the most the system allows this process.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    Dienst::Settings settings;
    try {
        settings = Dienst::ReadSettings(arguments);
    } catch (const Dienst::OptionError& e) {
        return Fail(e.what(), true);
    }
    switch (settings.mode) {
    case Dienst::Mode::Help:
        std::fputs(Dienst::HelpText().c_str(), stdout);
        return kStopped;
    case Dienst::Mode::Version:
        std::fputs(Dienst::VersionText(VEM_VERSION).c_str(), stdout);
        return kStopped;
    case Dienst::Mode::Man:
        std::fputs(Dienst::ManPage(VEM_VERSION).c_str(), stdout);
        return kStopped;
    case Dienst::Mode::Serve:
        break;
    }
    if (settings.folder) {
        std::error_code error;
        if (!std::filesystem::is_directory(*settings.folder, error))
            return Fail("De programmamap '" + *settings.folder + "' bestaat niet of is geen map.");
        SetProgramFolder(QFile::decodeName(QByteArray::fromStdString(
            std::filesystem::absolute(*settings.folder).lexically_normal().string())));
    }
    RaiseFileLimit();
    try {
        Dienst::Server server(settings, Log, true);
        Log("Luistert op " + settings.host + ":" + std::to_string(server.Port()) + ".");
        return server.Run() ? kStopped : kFailure;
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
