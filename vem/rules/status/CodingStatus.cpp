#include "rules/status/CodingStatus.h"

#include <array>
#include <string>

namespace Coding {

namespace {

constexpr std::array<std::string_view, 5> kTexts = {"", "automatisch", "gekozen", "controleren", "geen"};

} // namespace

std::string_view StatusText(LineStatus status) {
    return kTexts[static_cast<size_t>(status)];
}

std::optional<LineStatus> StatusOfText(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    const size_t end = text.find_last_not_of(" \t");
    std::string lower(begin == std::string_view::npos ? std::string_view()
                                                      : text.substr(begin, end - begin + 1));
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (size_t i = 0; i < kTexts.size(); ++i)
        if (kTexts[i] == lower)
            return static_cast<LineStatus>(i);
    return std::nullopt;
}

} // namespace Coding
