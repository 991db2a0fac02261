#include "rules/conversion/ConversionTexts.h"

#include "rules/classification/Decode.h"

#include <algorithm>
#include <iterator>

namespace Conversion {

namespace {

// The new code as a node rule inside the given node, or nothing when the node does not
// hold it.
std::optional<NodeRule> NewCodeInside(const NodeRule& knoop, const std::string& nieuw) {
    bool binnen = false;
    switch (knoop.kind) {
    case NodeRule::Kind::Root:
        binnen = true;
        break;
    case NodeRule::Kind::Sector:
        // An empty sector result equals no code, so such a new code falls outside the node.
        binnen = Decode::BepaalSectorCode(nieuw.substr(0, 2)) == knoop.code;
        break;
    case NodeRule::Kind::Subsector:
        // A subsector node may carry three digits or two: new code "3712" lies inside both "371"
        // and "37".
        binnen = nieuw.substr(0, 3) == knoop.code || nieuw.substr(0, 2) == knoop.code;
        break;
    case NodeRule::Kind::Category:
        binnen = nieuw == knoop.code;
        break;
    case NodeRule::Kind::Nothing:
        break;
    }
    if (!binnen)
        return std::nullopt;
    // The result is the new code itself as a category, not the wider node, so the fill lists
    // nothing else from that node.
    NodeRule regel;
    regel.kind = NodeRule::Kind::Category;
    regel.code = nieuw;
    return regel;
}

} // namespace

std::string CurrentEducationText(const Tables& tabellen, std::string_view vemCode) {
    std::vector<std::string> delen;
    if (const std::string isced = tabellen.IscedOf(vemCode); !isced.empty())
        delen.push_back("ISCED-niveau " + isced);
    if (const std::string aggregaat = tabellen.AggregaatOf(vemCode); !aggregaat.empty())
        delen.push_back("aggregaat " + aggregaat);
    for (const Change& wijziging : tabellen.ChangesTo(vemCode))
        delen.push_back("gewijzigd, was " + wijziging.oud +
                        (wijziging.toelichting.empty() ? "" : " (" + wijziging.toelichting + ")"));
    std::string tekst;
    for (const std::string& deel : delen)
        tekst += (tekst.empty() ? "" : "; ") + deel;
    return tekst;
}

std::string OldCodeText(const Change& wijziging) {
    return wijziging.oud + " is nu " + wijziging.nieuw;
}

std::optional<OldCodeSearch> OldCodeSearchOf(const Tables& tabellen, const NodeRule& knoop,
                                             const std::vector<std::string>& woorden) {
    // The first word that is an old code decides; a second old code stays among the words and
    // filters as ordinary text.
    for (size_t i = 0; i < woorden.size(); ++i)
        if (const Change* wijziging = tabellen.ChangeOf(woorden[i])) {
            // Holds copies of the change and the words, so the erase leaves the caller's list as
            // it was and the result does not depend on the tables.
            OldCodeSearch zoek{*wijziging, NewCodeInside(knoop, wijziging->nieuw), woorden};
            zoek.woorden.erase(zoek.woorden.begin() + static_cast<std::ptrdiff_t>(i));
            return zoek;
        }
    return std::nullopt;
}

std::optional<OldCodeRows> FillOldCode(const Classification& c, const Tables& tabellen, const NodeRule& knoop,
                                       const LevelChoice& keuze, const std::vector<std::string>& woorden,
                                       const FilterOptions& opties) {
    const std::optional<OldCodeSearch> zoek = OldCodeSearchOf(tabellen, knoop, woorden);
    if (!zoek)
        return std::nullopt;
    OldCodeRows uitkomst{{}, OldCodeText(zoek->wijziging)};
    // When the new code lies outside the node the rows stay empty, but the text is still returned.
    if (zoek->knoop)
        uitkomst.rijen = FillList(c, *zoek->knoop, keuze, zoek->woorden, opties);
    return uitkomst;
}

OldCodeLookUp OldCodesOf(const Classification& c, const Tables& tabellen) {
    return [&c, &tabellen](const NodeRule& node, const LevelChoice& levels,
                           const std::vector<std::string>& words,
                           const FilterOptions& options) -> std::optional<::OldCodeRows> {
        std::optional<Conversion::OldCodeRows> found = FillOldCode(c, tabellen, node, levels, words, options);
        if (!found)
            return std::nullopt;
        return ::OldCodeRows{std::move(found->rijen), std::move(found->tekst)};
    };
}

} // namespace Conversion
