#include "rules/search/Decode.h"

#include "rules/common/Text.h"

#include <algorithm>
#include <charconv>

namespace Decode {

namespace {

std::string SubniveauText(const std::string& sCodeBookText) {
    if (!sCodeBookText.empty() && sCodeBookText[0] == '0') {
        return Mid(sCodeBookText, 3); // without the code "0" and its space
    }
    return sCodeBookText;
}

} // namespace

std::optional<std::string> BepaalSectorCode(std::string_view sSubsectorCode) {
    const std::string code = TrimSpaces(sSubsectorCode);
    // Rules out signs and inner spaces, which a number parser might treat differently.
    if (code.empty() || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    // A row of digits too long for a long ends here as no result.
    if (error != std::errc{} || end != code.data() + code.size()) {
        return std::nullopt;
    }
    // Integer division rounds down: 12 / 5 * 5 is 10.
    std::string sector = std::to_string(number / 5 * 5);
    return sector.size() == 1 ? "0" + sector : sector;
}

PanelTexts PanelTextsOf(const std::string& sCode, const vemkern::CCodering& oCodering) {
    const auto lookUp = [&](const std::string& code, const char* list) {
        return oCodering.FindCodeOmschrijving(code, list);
    };
    const std::string subsector = Mid(sCode, 3, 2);
    const std::optional<std::string> sector = BepaalSectorCode(subsector);
    return {
        lookUp(Mid(sCode, 1, 1), "niveau"),
        SubniveauText(lookUp(Mid(sCode, 2, 1), "subniveau")),
        sector ? lookUp(*sector, "sector") : std::string(),
        lookUp(subsector, "subsector"),
        lookUp(Mid(sCode, 3, 3), "rubrieksgroep"),
        lookUp(Mid(sCode, 3, 4), "rubriek"),
    };
}

} // namespace Decode
