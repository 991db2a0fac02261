#include "rules/matching/Matcher.h"

#include "rules/search/Accents.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace Matching {

namespace {

bool IsWordByte(unsigned char c) {
    return std::isalnum(c) || c >= 0xC0 || c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A ||
           c == 0x9C || c == 0x9E || c == 0x9F;
}

// The words of a field with their places in it.
struct PlacedWord {
    std::string word;
    uint32_t begin;
    uint32_t length;
};

std::vector<PlacedWord> PlacedWords(std::string_view cp1252) {
    std::vector<PlacedWord> woorden;
    size_t i = 0;
    while (i < cp1252.size()) {
        while (i < cp1252.size() && !IsWordByte(static_cast<unsigned char>(cp1252[i])))
            ++i;
        const size_t begin = i;
        while (i < cp1252.size() && IsWordByte(static_cast<unsigned char>(cp1252[i])))
            ++i;
        if (i > begin) {
            std::string woord = WithoutAccents(cp1252.substr(begin, i - begin));
            for (char& c : woord)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            woorden.push_back({std::move(woord), static_cast<uint32_t>(begin), static_cast<uint32_t>(i - begin)});
        }
    }
    return woorden;
}

} // namespace

std::vector<std::string> Words(std::string_view cp1252) {
    std::vector<std::string> woorden;
    for (PlacedWord& w : PlacedWords(cp1252))
        woorden.push_back(std::move(w.word));
    return woorden;
}

struct MatchIndex::Data {
    const Classification* c;
};

MatchIndex::MatchIndex(const Classification& c, std::string_view) : d(std::make_unique<Data>(Data{&c})) {}
MatchIndex::~MatchIndex() = default;

} // namespace Matching

const Matching::MatchIndex& Classification::MatchIndex(std::string_view abbreviations) const {
    std::call_once(mMatchIndex->made,
                   [&] { mMatchIndex->index = std::make_shared<const Matching::MatchIndex>(*this, abbreviations); });
    return *mMatchIndex->index;
}

namespace Matching {

std::vector<Candidate> MatchIndex::Rank(std::string_view cp1252, const RankOptions& opties) const {
    const std::vector<std::string> getypt = Words(cp1252);
    const vemkern::CSynoniemList& lijst = d->c->moSynoniemList;
    std::vector<Candidate> gevonden;
    std::unordered_map<std::string, size_t> perNummer;
    for (int32_t k = 1; !getypt.empty() && k <= lijst.SynCount(); ++k) {
        if (opties.admits && !opties.admits(k - 1))
            continue;
        const std::vector<PlacedWord> naam = PlacedWords(lijst.View(k, vemkern::CSynoniemList::Field::Naam));
        Candidate kandidaat{k - 1, 0, {}};
        for (size_t t = 0; t < getypt.size(); ++t) {
            auto hit = std::find_if(naam.begin(), naam.end(), [&](const PlacedWord& w) { return w.word == getypt[t]; });
            if (hit != naam.end())
                kandidaat.matches.push_back({static_cast<int32_t>(t), false, hit->begin, hit->length, How::Exact});
        }
        if (kandidaat.matches.empty())
            continue;
        const size_t woorden = std::max(getypt.size(), naam.size());
        kandidaat.score = static_cast<int32_t>(100 * kandidaat.matches.size() / woorden);
        const std::string nummer(lijst.View(k, vemkern::CSynoniemList::Field::Opleidingsnummer));
        auto [plek, nieuw] = perNummer.try_emplace(nummer, gevonden.size());
        if (nieuw)
            gevonden.push_back(std::move(kandidaat));
        else if (kandidaat.score > gevonden[plek->second].score)
            gevonden[plek->second] = std::move(kandidaat);
    }
    std::stable_sort(gevonden.begin(), gevonden.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    if (opties.max > 0 && gevonden.size() > opties.max)
        gevonden.resize(opties.max);
    return gevonden;
}

std::optional<std::string> MatchIndex::Suggestion(std::string_view) const { return std::nullopt; }

Status Decide(const std::vector<Candidate>& ranked, int32_t drempel) {
    constexpr int32_t kVoorsprong = 10; // points ahead of the second that count as clearly ahead
    if (ranked.empty())
        return Status::Geen;
    const bool voor = ranked.size() == 1 || ranked[0].score - ranked[1].score >= kVoorsprong;
    return ranked[0].score >= drempel && voor ? Status::Automatisch : Status::Controleren;
}

std::string_view StatusText(Status status) {
    switch (status) {
    case Status::Automatisch:
        return "automatisch";
    case Status::Controleren:
        return "controleren";
    case Status::Geen:
        return "geen";
    }
    return "geen";
}

} // namespace Matching
