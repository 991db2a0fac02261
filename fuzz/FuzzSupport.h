#pragma once

// Pieces every fuzz target shares. A target names itself before including this file:
//   #define VEM_FUZZ_TARGET "fuzz_name"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzsupport {

// Ends the run (so the fuzzer keeps the input) when a check does not hold.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s: %s\n", VEM_FUZZ_TARGET, what);
        std::abort();
    }
}

// A file of this process that holds the current input.
inline const std::string& InputFileName() {
    static const std::string name = "/tmp/vem-" VEM_FUZZ_TARGET "-" + std::to_string(::getpid()) + ".txt";
    return name;
}

inline void WriteInputFile(const std::string& bytes) {
    std::FILE* file = std::fopen(InputFileName().c_str(), "wb");
    Require(file != nullptr, "cannot write the input file");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

} // namespace fuzzsupport
