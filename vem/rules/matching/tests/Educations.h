#pragma once

// Small classifications for the matching tests: educations given as (code, number, name,
// main name) rows, in the synonym list's order.

#include "rules/classification/Classification.h"

#include <span>
#include <string>
#include <vector>

namespace matchingtest {

struct Name {
    const char* code;
    const char* nummer;
    const char* naam;
    const char* hoofdnaam; // nullptr: the name itself
};

inline Classification ClassificationOf(std::span<const Name> names, std::vector<std::string> levels) {
    Classification c;
    int32_t k = 0;
    for (const Name& n : names) {
        const std::string hoofdnaam = n.hoofdnaam ? n.hoofdnaam : n.naam;
        const std::string volg =
            k > 0 && std::string(names[static_cast<size_t>(k) - 1].nummer) == n.nummer ? "02" : "01";
        ++k;
        c.moSynoniemList.Add(n.code, n.nummer, volg, n.naam, hoofdnaam, std::string(n.nummer) + volg,
                             std::string(n.code).substr(2) + std::string(n.code).substr(0, 2), k);
    }
    c.levelLines = std::move(levels);
    return c;
}

} // namespace matchingtest
