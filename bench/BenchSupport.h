#pragma once

// Small pieces every benchmark program shares: the clock, the way a benchmark gives up, a
// command timed through a pipe, the median of its repetitions and the process's own memory
// figures.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <vector>

// Milliseconds on the steady clock.
inline double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Ends the benchmark with what went wrong, named after the program that failed.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    std::exit(1);
}

// Runs a shell command with its standard output read through a pipe to the end; the wall
// time in ms. Fails on an exit status other than those allowed.
inline double Pipe(const std::string& command, std::initializer_list<int> allowed = {0}) {
    const double begin = Now();
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        Fail("cannot start " + command);
    char block[1 << 16];
    while (std::fread(block, 1, sizeof block, output) > 0) {
    }
    const int status = pclose(output);
    const double ms = Now() - begin;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::find(allowed.begin(), allowed.end(), code) == allowed.end())
        Fail(command + " ended with " + std::to_string(code));
    return ms;
}

inline double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"); 0 when it is not there.
inline long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    return 0;
}
