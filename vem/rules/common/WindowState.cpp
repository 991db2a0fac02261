#include "rules/common/WindowState.h"

#include "rules/common/Options.h"
#include "rules/common/Text.h"
#include "rules/common/UserStore.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

const char* const kGeometrie = "Venster/Geometrie";
const char* const kGemaximaliseerd = "Venster/Gemaximaliseerd";
const char* const kScheiding = "Venster/Scheiding";
const char* const kKolombreedtes = "Venster/Kolombreedtes";
const char* const kNiveaus = "Zoekopdracht/Niveaus";
const char* const kFilter = "Zoekopdracht/Filter";

// The numbers of a text "a,b,c"; nothing when a part is no number.
std::optional<std::vector<double>> Numbers(std::string_view tekst) {
    std::vector<double> getallen;
    // An empty text is an empty list, not a failure: ReadNumbers and ReadLevels pass it on,
    // ReadGeometry refuses it by its count.
    if (tekst.empty())
        return getallen;
    size_t begin = 0;
    while (true) {
        // For the last part min turns npos into the end of the text, which also ends the loop.
        // "3,5" gives 3 and 5; "3," leaves an empty last part and fails.
        const size_t komma = std::min(tekst.find(',', begin), tekst.size());
        const std::string_view deel = tekst.substr(begin, komma - begin);
        double getal = 0;
        const auto [eind, fout] = std::from_chars(deel.data(), deel.data() + deel.size(), getal);
        // from_chars succeeds on "12px" by stopping after 12, so the end must be compared as well.
        // It also accepts "inf" and "nan", which isfinite refuses.
        if (deel.empty() || fout != std::errc() || eind != deel.data() + deel.size() || !std::isfinite(getal))
            return std::nullopt;
        getallen.push_back(getal);
        if (komma == tekst.size())
            return getallen;
        begin = komma + 1;
    }
}

QString List(const std::vector<double>& getallen) {
    QStringList delen;
    for (double getal : getallen)
        delen << QString::number(getal, 'g', 10);
    return delen.join(',');
}

std::string Text(const UserStore& store, const char* sleutel) {
    return FromQt(store.Value(sleutel).toString());
}

} // namespace

std::optional<QRect> ReadGeometry(std::string_view tekst) {
    const auto getallen = Numbers(tekst);
    if (!getallen || getallen->size() != 4)
        return std::nullopt;
    // Whole numbers of at most a million in size keep the casts to int below exact and in range.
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
        // ReadNumbers has already refused negative values, so only the fraction and the upper
        // bound are left to test.
        if (g != std::floor(g) || g > 1e6)
            return std::nullopt;
        niveaus.push_back(static_cast<int>(g));
    }
    return niveaus;
}

WindowState ReadWindowState() {
    const UserStore store;
    WindowState stand;
    stand.geometrie = ReadGeometry(Text(store, kGeometrie));
    stand.gemaximaliseerd = !store.Contains(kGemaximaliseerd) || IsOptionOn(Text(store, kGemaximaliseerd));
    if (const auto scheiding = ReadNumbers(Text(store, kScheiding)); scheiding && scheiding->size() == 1)
        stand.scheiding = scheiding->front();
    if (const auto breedtes = ReadNumbers(Text(store, kKolombreedtes)); breedtes && breedtes->size() == 5)
        stand.kolombreedtes = *breedtes;
    stand.niveaus = ReadLevels(Text(store, kNiveaus)).value_or(std::vector<int>{});
    stand.filter = store.Value(kFilter).toString();
    return stand;
}

void StoreFrame(const QRect& geometrie, bool gemaximaliseerd) {
    UserStore store;
    store.SetValue(kGeometrie, QString("%1,%2,%3,%4")
                                   .arg(geometrie.x())
                                   .arg(geometrie.y())
                                   .arg(geometrie.width())
                                   .arg(geometrie.height()));
    store.SetValue(kGemaximaliseerd, gemaximaliseerd ? QStringLiteral("1") : QStringLiteral("0"));
}

void StoreSearchWindow(double scheiding, const std::vector<double>& kolombreedtes, const std::vector<int>& niveaus,
                       const QString& filter) {
    UserStore store;
    store.SetValue(kScheiding, List({scheiding}));
    store.SetValue(kKolombreedtes, List(kolombreedtes));
    store.SetValue(kNiveaus, List(std::vector<double>(niveaus.begin(), niveaus.end())));
    store.SetValue(kFilter, filter);
}

bool FitsOnAScreen(const QRect& venster, const std::vector<QRect>& schermen) {
    // On a 1920 x 1080 screen at 0,0, a window of 800 x 600 with its top at 1060 shows 20 pixels
    // of the band and passes; at 1070 it shows 10 and fails.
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
