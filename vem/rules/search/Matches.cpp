#include "rules/search/Matches.h"

#include "rules/search/Pattern.h"
#include "rules/text/Accents.h"
#include "rules/text/Text.h"

#include <algorithm>

namespace {

// Sorts the parts and joins those that overlap or touch.
std::vector<Range> Merged(std::vector<Range> delen) {
    // Sorting by start lets the loop compare each part with the last result only.
    std::sort(delen.begin(), delen.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
    std::vector<Range> uit;
    for (const Range& deel : delen) {
        // Parts (2, length 3) and (5, length 2) touch at 5 and become (2, length 5); max keeps the
        // longer end when one lies inside the other.
        if (!uit.empty() && deel.begin <= uit.back().begin + uit.back().lengte) {
            const size_t eind = std::max(uit.back().begin + uit.back().lengte, deel.begin + deel.lengte);
            uit.back().lengte = eind - uit.back().begin;
        } else {
            uit.push_back(deel);
        }
    }
    return uit;
}

} // namespace

ColumnRanges Matches(const RowColumns& kolommen, const std::vector<std::string>& woorden,
                     const FilterOptions& opties) {
    std::string record;
    std::array<size_t, 5> kolomBegin{};
    for (size_t k = 0; k < kolommen.size(); ++k) {
        if (k > 0)
            record.push_back(' ');
        kolomBegin[k] = record.size();
        record.append(kolommen[k]);
    }
    record = LowerCp1252(record);
    // herkomst[i]: the position in the record text that byte i of the searched text came from.
    std::vector<uint32_t> herkomst;
    std::string tekst = opties.accentenNegeren ? WithoutAccents(record, herkomst) : record;
    if (!opties.accentenNegeren)
        for (uint32_t i = 0; i < tekst.size(); ++i)
            herkomst.push_back(i);

    std::array<std::vector<Range>, 5> delen;
    for (const std::string& woord : woorden) {
        const Pattern patroon(opties.accentenNegeren ? WithoutAccents(woord) : woord);
        for (size_t vanaf = 0; vanaf <= tekst.size();) {
            const auto match = patroon.Find(tekst, vanaf);
            if (!match)
                break;
            const auto [begin, eind] = *match;
            vanaf = eind > begin ? eind : begin + 1;
            if (eind == begin)
                continue;
            const size_t van = herkomst[begin];
            const size_t tot = herkomst[eind - 1] + 1;
            for (size_t k = 0; k < kolommen.size(); ++k) {
                const size_t kb = kolomBegin[k];
                const size_t ke = kb + kolommen[k].size();
                const size_t b = std::max(van, kb);
                const size_t e = std::min(tot, ke);
                if (b < e)
                    delen[k].push_back({b - kb, e - b});
            }
        }
    }
    ColumnRanges uit;
    for (size_t k = 0; k < delen.size(); ++k)
        uit[k] = Merged(std::move(delen[k]));
    return uit;
}
