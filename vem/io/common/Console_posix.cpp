#include "io/common/Console.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <unistd.h>

void UseBinaryStandardStreams() {}

bool StandardErrorIsTerminal() {
    return ::isatty(::fileno(stderr));
}

void AttachParentConsole() {}

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

std::vector<std::string> CommandArguments(int argc, char* argv[]) {
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}
