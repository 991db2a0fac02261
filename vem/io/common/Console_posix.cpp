#include "io/common/Console.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <langinfo.h>
#include <string_view>
#include <unistd.h>

void UseBinaryStandardStreams() {}

bool StandardErrorIsTerminal() {
    return ::isatty(::fileno(stderr));
}

bool StandardOutputIsUtf8Terminal() {
    return ::isatty(::fileno(stdout)) && std::string_view(::nl_langinfo(CODESET)) == "UTF-8";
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
