// Ranks a fuzzed text against the sample's educations and checks the ranking's own promises:
// the ranking capped at N is the first N of the uncapped ranking for every N tried, with the
// same count; the index's early stop ranks as a score of every name does; and the names of
// every education together list the educations in the ranking's order. Input: the typed text.

#define VEM_FUZZ_TARGET "fuzz_matching"
#include "FuzzSupport.h"

#include "io/matching/AbbreviationsDocument.h"
#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/matching/Matcher.h"
#include "rules/paths/ProgramFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using fuzzsupport::Require;

const Classification& Sample() {
    static const Classification c = [] {
        SetProgramFolder(VEM_SAMPLE_DIR);
        const CReadIniFile ini;
        Classification geladen = LoadClassification(ini);
        geladen.abbreviations = Matching::AbbreviationsDocument(ini);
        SetProgramFolder({});
        Require(!geladen.loadError, "the sample does not load");
        return geladen;
    }();
    return c;
}

std::vector<std::pair<int32_t, int32_t>> Places(const std::vector<Matching::Candidate>& ranked, size_t max) {
    std::vector<std::pair<int32_t, int32_t>> plaatsen;
    for (size_t i = 0; i < ranked.size() && i < max; ++i)
        plaatsen.emplace_back(ranked[i].education, ranked[i].score);
    return plaatsen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    const Matching::MatchIndex& index = Matching::IndexOf(Sample());
    const Matching::Ranking alles = index.RankCounted(tekst, {0});
    for (const size_t max : {1u, 2u, 3u, 10u}) {
        const Matching::Ranking kop = index.RankCounted(tekst, {max});
        Require(Places(kop.first, max) == Places(alles.first, max),
                "a capped ranking is not the uncapped one's head");
        Require(kop.count == alles.count, "a capped ranking counts otherwise");
        Matching::RankOptions scan{max};
        scan.everyName = true;
        Require(Places(index.Rank(tekst, scan), max) == Places(kop.first, max),
                "the index ranks otherwise than a score of every name");
    }
    std::vector<Matching::Candidate> koppen;
    for (const std::vector<Matching::Candidate>& groep : index.RankEveryName(tekst, {0})) {
        Require(!groep.empty(), "an education without names");
        koppen.push_back(groep.front());
    }
    Require(Places(koppen, koppen.size()) == Places(alles.first, alles.first.size()),
            "every name's educations stand otherwise than the ranking");
    return 0;
}
