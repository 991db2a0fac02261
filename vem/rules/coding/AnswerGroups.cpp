#include "rules/coding/AnswerGroups.h"

#include "rules/matching/Matcher.h"

#include <algorithm>
#include <numeric>

namespace Coding {

std::string NormalisedAnswer(std::string_view antwoord) {
    const std::vector<std::string> woorden = Matching::Words(antwoord);
    if (woorden.empty()) {
        const size_t begin = antwoord.find_first_not_of(" \t");
        return begin == std::string_view::npos
                   ? std::string()
                   : std::string(antwoord.substr(begin, antwoord.find_last_not_of(" \t") + 1 - begin));
    }
    std::string uit;
    for (const std::string& woord : woorden) {
        if (!uit.empty())
            uit += ' ';
        uit += woord;
    }
    return uit;
}

std::string GroupedCount(size_t n) {
    std::string cijfers = std::to_string(n);
    for (size_t plek = cijfers.size(); plek > 3; plek -= 3)
        cijfers.insert(plek - 3, ".");
    return cijfers;
}

std::string GroupDecisionText(LineStatus status, size_t regels) {
    std::string tekst(StatusText(status));
    if (regels > 1)
        tekst += " (" + GroupedCount(regels) + " regels)";
    return tekst;
}

void AnswerGroups::Add(const std::vector<CodedLine>& regels) {
    for (size_t plek = mGroepVan.size(); plek < regels.size(); ++plek) {
        const auto [waar, nieuw] = mPerAntwoord.try_emplace(NormalisedAnswer(regels[plek].antwoord),
                                                            static_cast<uint32_t>(mRegels.size()));
        if (nieuw)
            mRegels.emplace_back();
        mRegels[waar->second].push_back(plek);
        mGroepVan.push_back(waar->second);
    }
}

void AnswerGroups::Clear() {
    mPerAntwoord.clear();
    mGroepVan.clear();
    mRegels.clear();
}

std::vector<size_t> AnswerGroups::ByCount() const {
    std::vector<size_t> groepen(mRegels.size());
    std::iota(groepen.begin(), groepen.end(), size_t{0});
    std::stable_sort(groepen.begin(), groepen.end(),
                     [&](size_t a, size_t b) { return mRegels[a].size() > mRegels[b].size(); });
    return groepen;
}

} // namespace Coding
