// Loads the classification from a fuzzed program folder and runs fills over it through the
// plain rule functions. Input: the eight data files one after another, each ended by the
// byte 0x1E (level list, levels, sub-levels, sectors, subsectors, rubrieksgroepen,
// rubrieken, educations); a file whose part is missing is not written at all. Checks that
// the load ends (a failure kept in loadError), that the per-education tables agree, and
// that every tree is well formed, every fill lists each admitted education once, and a
// fill with filter words lists what the words admit of the fill without them.

#define VEM_FUZZ_TARGET "fuzz_classificatie"
#include "FuzzSupport.h"

#include "io/search/LoadClassification.h"
#include "rules/classification/Classification.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/search/Pattern.h"
#include "rules/search/SearchRules.h"

#include <vemkern/VemError.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using fuzzsupport::Require;

constexpr char kFileEnd = '\x1e';

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("vem-fuzz-classificatie-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

SourceFiles WriteFolder(std::string_view input) {
    const std::array<const char*, 8> names = {"niveausubniveau.txt", "niveau.txt",     "subniveau.txt",
                                              "sector.txt",          "subsector.txt",  "rubrieksgroep.txt",
                                              "rubriek.txt",         "opleidingen.txt"};
    std::array<std::string, 8> paths;
    for (std::size_t i = 0; i < names.size(); ++i) {
        paths[i] = (Folder() / names[i]).string();
        std::filesystem::remove(paths[i]);
        if (input.empty() && i > 0)
            continue;
        const std::size_t end = std::min(input.find(kFileEnd), input.size());
        std::ofstream(paths[i], std::ios::binary) << input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    const auto q = [&](std::size_t i) {
        return QString::fromStdString(paths[i]);
    };
    return {q(0), q(1), q(2), q(3), q(4), q(5), q(6), q(7)};
}

void CheckTables(const Classification& c) {
    Require(c.moSynoniemList.SynCount() == c.Count(), "the synonym list and the keys disagree");
    Require(c.textBegin.size() == c.keys.size() + 1, "a text start per education and one more");
    Require(c.textBegin.back() == c.texts.size(), "the texts end at the last start");
}

// Every row's parent came before it, and no key is there twice.
void CheckTree(const std::vector<TreeRow>& rows) {
    std::set<std::string> keys;
    for (const TreeRow& row : rows) {
        Require(row.parentKey.empty() == (&row == &rows.front()), "only the first row is the root");
        Require(row.parentKey.empty() || keys.contains(row.parentKey), "a row before its parent");
        Require(keys.insert(row.key).second, "a key twice in the tree");
    }
}

std::vector<std::string> PathOf(const std::vector<TreeRow>& rows, std::size_t i) {
    std::vector<std::string> path;
    for (std::string key = rows[i].key;;) {
        auto row = std::find_if(rows.begin(), rows.end(), [&](const TreeRow& r) { return r.key == key; });
        path.push_back(row->text);
        if (row->parentKey.empty())
            return path;
        key = row->parentKey;
    }
}

void CheckFill(const std::vector<int32_t>& listed, const Classification& c) {
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Require(listed[i] >= 0 && listed[i] < c.Count(), "a listed education out of range");
        Require(i == 0 || listed[i - 1] < listed[i], "a fill out of order or with an education twice");
    }
}

// A fill with words lists exactly the educations of the fill without words whose record
// text every word matches.
void CheckWords(const Classification& c, const NodeRule& regel, const LevelChoice& keuze,
                const std::vector<int32_t>& unfiltered, const std::vector<std::string>& woorden) {
    const std::vector<int32_t> listed = FillList(c, regel, keuze, woorden);
    CheckFill(listed, c);
    std::vector<int32_t> expected;
    for (int32_t i : unfiltered)
        if (std::all_of(woorden.begin(), woorden.end(),
                        [&](const std::string& w) { return Pattern(w).OccursIn(c.Text(i)); }))
            expected.push_back(i);
    Require(listed == expected, "a filtered fill other than the filter over the whole fill");
}

// Filter words: a piece of an education's text (as a plain word and inside a pattern), a
// single letter, a pattern with a list, and words that stand more than once.
std::vector<std::vector<std::string>> Filters(const Classification& c) {
    std::vector<std::vector<std::string>> filters = {
        {"a"}, {"*[a-m]#"}, {"e", "n?"}, {"e", "n?", "e", "e", "n?"}};
    if (c.Count() > 0) {
        const std::string_view tekst = c.Text(c.Count() / 2);
        const std::string piece(tekst.substr(tekst.size() / 3, 4));
        filters.push_back({piece});
        filters.push_back({"?" + piece + "*"});
    }
    return filters;
}

void RunFills(const Classification& c, const LevelChoice& keuze) {
    std::vector<TreeRow> rows;
    try {
        rows = TreeForLevels(*c.moTopNode, LevelTokens(keuze));
    } catch (const vemkern::VemError&) {
        return; // two nodes of one key: the window reports it
    }
    CheckTree(rows);
    const auto filters = Filters(c);
    for (std::size_t i = 0; i < rows.size() && i < 12; ++i) {
        const NodeRule regel = DetermineNodeRule(PathOf(rows, i));
        try {
            const std::vector<int32_t> unfiltered = FillList(c, regel, keuze, {});
            CheckFill(unfiltered, c);
            for (const auto& woorden : filters)
                CheckWords(c, regel, keuze, unfiltered, woorden);
        } catch (const vemkern::VemError& e) {
            // A sector fill over an education whose sector is not a number: the window
            // reports it.
            Require(e.Number() == MErrorHandler::kErrTypeMismatch && c.firstInvalidSector >= 0,
                    "a fill failed other than on a sector that is not a number");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const SourceFiles files = WriteFolder({reinterpret_cast<const char*>(data), size});
    const Classification c = LoadClassification(files, "Sectoren");
    Require(c.moTopNode != nullptr, "no root");
    CheckTables(c);
    LevelChoice keuze;
    keuze.entries.push_back("Alle niveaus");
    keuze.entries.insert(keuze.entries.end(), c.levelLines.begin(), c.levelLines.end());
    keuze.geselecteerd.assign(keuze.entries.size(), false);
    for (std::size_t entry = 0; entry < keuze.entries.size() && entry < 6; ++entry) {
        keuze.geselecteerd.assign(keuze.entries.size(), false);
        keuze.geselecteerd[entry] = true;
        RunFills(c, keuze);
    }
    if (keuze.entries.size() > 2) {
        keuze.geselecteerd.assign(keuze.entries.size(), true);
        keuze.geselecteerd[0] = false;
        RunFills(c, keuze);
    }
    return 0;
}
