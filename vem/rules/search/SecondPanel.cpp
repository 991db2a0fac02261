/*
 * Shows the first non-empty text; Shows compares addresses rather than contents, so sources with
 * equal texts are still told apart.
 */
#include "rules/search/SecondPanel.h"

#include <algorithm>

const std::string& SecondPanel::Shown() const {
    static const std::string kLeeg;
    const auto eerste =
        std::find_if(mTeksten.begin(), mTeksten.end(), [](const std::string& t) { return !t.empty(); });
    return eerste == mTeksten.end() ? kLeeg : *eerste;
}

bool SecondPanel::Shows(Source bron) const {
    return !Text(bron).empty() && &Shown() == &mTeksten[static_cast<size_t>(bron)];
}
