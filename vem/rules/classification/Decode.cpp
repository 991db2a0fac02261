#include "rules/classification/Decode.h"

#include "rules/text/Text.h"

#include <algorithm>
#include <charconv>

namespace Decode {

namespace {

std::string SubLevelText(const std::string& sCodeBookText) {
    if (!sCodeBookText.empty() && sCodeBookText[0] == '0') {
        return Mid(sCodeBookText, 3); // without the code "0" and its space
    }
    return sCodeBookText;
}

} // namespace

std::optional<std::string> BepaalSectorCode(std::string_view sSubsectorCode) {
    const std::string code = TrimSpaces(sSubsectorCode);
    if (code.empty() || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (error != std::errc{} || end != code.data() + code.size()) {
        return std::nullopt;
    }
    std::string sector = std::to_string(number / 5 * 5);
    return sector.size() == 1 ? "0" + sector : sector;
}

Parts PartsOf(const std::string& sCode, const vemkern::CCodering& oCodering) {
    const std::string subsector = Mid(sCode, 3, 2);
    const std::array<std::optional<std::string>, 6> codes = {
        Mid(sCode, 1, 1), Mid(sCode, 2, 1), BepaalSectorCode(subsector),
        subsector,        Mid(sCode, 3, 3), Mid(sCode, 3, 4)};
    Parts parts;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!codes[i])
            continue;
        const std::string text = oCodering.FindCodeOmschrijving(*codes[i], kPanelLists[i]);
        if (!text.empty())
            parts[i] = {*codes[i], text.substr(std::min(codes[i]->size() + 1, text.size())), true};
    }
    return parts;
}

PanelTexts PanelTextsOf(const std::string& sCode, const vemkern::CCodering& oCodering) {
    const Parts parts = PartsOf(sCode, oCodering);
    PanelTexts panel;
    for (size_t i = 0; i < panel.size(); ++i)
        if (parts[i].bekend)
            panel[i] = parts[i].code + " " + parts[i].omschrijving;
    panel[1] = SubLevelText(panel[1]);
    return panel;
}

} // namespace Decode
