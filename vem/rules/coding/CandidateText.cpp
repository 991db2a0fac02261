#include "rules/coding/CandidateText.h"

#include <algorithm>

namespace Coding {

std::string_view HowText(Matching::How hoe) {
    switch (hoe) {
    case Matching::How::Exact:
        return "";
    case Matching::How::WithoutAccents:
        return "zonder accenten";
    case Matching::How::Typo:
        return "typfout";
    case Matching::How::Prefix:
        return "begin";
    case Matching::How::Plural:
        return "meervoud";
    case Matching::How::Abbreviation:
        return "afkorting";
    case Matching::How::Level:
        return "niveau";
    case Matching::How::Compound:
        return "samenstelling";
    case Matching::How::Translation:
        return "vertaling";
    }
    return "";
}

std::string MatchedText(const Classification& c, const Matching::Candidate& kandidaat) {
    using Field = vemkern::CSynoniemList::Field;
    std::vector<Matching::WordMatch> matches = kandidaat.matches;
    // Sorts a copy, as the candidate is const; being stable, it keeps the given order among
    // matches of the same typed word.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a.typed < b.typed; });
    std::string tekst;
    for (const Matching::WordMatch& m : matches) {
        const std::string_view veld =
            c.moSynoniemList.View(kandidaat.education + 1, m.inHoofdnaam ? Field::Hoofdnaam : Field::Naam);
        // substr throws when it starts beyond the end, and a start at the end has no text to show.
        if (m.begin >= veld.size())
            continue;
        if (!tekst.empty())
            tekst += ", ";
        tekst += veld.substr(m.begin, m.length);
        // An exact match has an empty term and so gets no brackets.
        if (const std::string_view hoe = HowText(m.how); !hoe.empty())
            tekst += " (" + std::string(hoe) + ")";
    }
    return tekst;
}

} // namespace Coding
