#include "rules/window/WindowState.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The numbers of a text "a,b,c"; nothing when a part is no number.
std::optional<std::vector<double>> Numbers(std::string_view tekst) {
    std::vector<double> getallen;
    if (tekst.empty())
        return getallen;
    size_t begin = 0;
    while (true) {
        const size_t komma = std::min(tekst.find(',', begin), tekst.size());
        const std::string_view deel = tekst.substr(begin, komma - begin);
        double getal = 0;
        const auto [eind, fout] = std::from_chars(deel.data(), deel.data() + deel.size(), getal);
        if (deel.empty() || fout != std::errc() || eind != deel.data() + deel.size() || !std::isfinite(getal))
            return std::nullopt;
        getallen.push_back(getal);
        if (komma == tekst.size())
            return getallen;
        begin = komma + 1;
    }
}

} // namespace

std::optional<QRect> ReadGeometry(std::string_view tekst) {
    const auto getallen = Numbers(tekst);
    if (!getallen || getallen->size() != 4)
        return std::nullopt;
    for (double g : *getallen)
        if (g != std::floor(g) || std::abs(g) > 1e6)
            return std::nullopt;
    const QRect rect(static_cast<int>((*getallen)[0]), static_cast<int>((*getallen)[1]),
                     static_cast<int>((*getallen)[2]), static_cast<int>((*getallen)[3]));
    if (rect.width() <= 0 || rect.height() <= 0)
        return std::nullopt;
    return rect;
}

std::optional<std::vector<double>> ReadNumbers(std::string_view tekst) {
    auto getallen = Numbers(tekst);
    if (!getallen)
        return std::nullopt;
    for (double g : *getallen)
        if (g < 0)
            return std::nullopt;
    return getallen;
}

std::optional<std::vector<int>> ReadLevels(std::string_view tekst) {
    const auto getallen = ReadNumbers(tekst);
    if (!getallen)
        return std::nullopt;
    std::vector<int> niveaus;
    for (double g : *getallen) {
        if (g != std::floor(g) || g > 1e6)
            return std::nullopt;
        niveaus.push_back(static_cast<int>(g));
    }
    return niveaus;
}

bool FitsOnAScreen(const QRect& venster, const std::vector<QRect>& schermen) {
    const QRect band(venster.left(), venster.top(), venster.width(), std::min(venster.height(), 30));
    for (const QRect& scherm : schermen) {
        const QRect deel = band.intersected(scherm);
        if (venster.width() <= scherm.width() && venster.height() <= scherm.height() && deel.width() >= 100 &&
            deel.height() >= 20)
            return true;
    }
    return false;
}

std::optional<double> UsableDivider(std::optional<double> opgeslagen, double vensterBreedte) {
    if (!opgeslagen || *opgeslagen > vensterBreedte)
        return std::nullopt;
    return opgeslagen;
}

std::vector<double> UsableColumnWidths(const std::vector<double>& opgeslagen, double schermBreedte) {
    const bool zichtbaar = std::all_of(opgeslagen.begin(), opgeslagen.end(), [&](double breedte) {
        return breedte >= 0 && breedte <= schermBreedte;
    });
    return zichtbaar ? opgeslagen : std::vector<double>{};
}
