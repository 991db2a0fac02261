#include "io/common/Console.h"

#include <QString>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h> // after windows.h, which it needs

void UseBinaryStandardStreams() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

bool StandardErrorIsTerminal() {
    return ::_isatty(::_fileno(stderr));
}

bool StandardOutputIsUtf8Terminal() {
    return ::_isatty(::_fileno(stdout)) && ::GetConsoleOutputCP() == CP_UTF8;
}

void AttachParentConsole() {
    // A window program has no console of its own; where it was started from one and its
    // output is not redirected, it writes to that one.
    const auto unset = [](DWORD which) {
        const HANDLE handle = ::GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    if (!unset(STD_OUTPUT_HANDLE) && !unset(STD_ERROR_HANDLE))
        return;
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (unset(STD_OUTPUT_HANDLE))
        (void)std::freopen("CONOUT$", "w", stdout);
    if (unset(STD_ERROR_HANDLE))
        (void)std::freopen("CONOUT$", "w", stderr);
}

bool DisplayAvailable() {
    return true;
}

std::vector<std::string> CommandArguments(int argc, char* argv[]) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide)
        return {argv + (argc > 0 ? 1 : 0), argv + argc};
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(QString::fromWCharArray(wide[i]).toStdString());
    ::LocalFree(wide);
    return arguments;
}
