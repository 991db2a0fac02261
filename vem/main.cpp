#include "io/common/Console.h"
#include "shell/Application.h"
#include "shell/CommandLine.h"
#include "shell/MDIVEM.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const CommandLine::Outcome command = CommandLine::Parse(CommandArguments(argc, argv));
    if (!command.startWindows) {
        AttachParentConsole();
        std::fputs(command.out.c_str(), stdout);
        std::fputs(command.err.c_str(), stderr);
        return command.exitCode;
    }
    if (!DisplayAvailable()) {
        std::fputs("VEM kan niet starten: er is geen beeldscherm (zet DISPLAY, bijvoorbeeld door het met "
                   "xvfb-run te starten, of WAYLAND_DISPLAY).\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    Application::Prepare(app);
    InstallQtPlatform();
    MDIVEM frame;
    if (!frame.Start())
        return EXIT_FAILURE;
    return app.exec();
}
