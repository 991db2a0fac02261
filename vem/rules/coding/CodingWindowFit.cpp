#include "rules/coding/CodingWindowFit.h"

#include "rules/window/WindowState.h"

#include <algorithm>
#include <numeric>

namespace Coding {

std::vector<int> FittedWidths(const std::vector<ColumnSpace>& kolommen,
                              const std::vector<size_t>& wijkVolgorde, int beschikbaar) {
    std::vector<int> breedtes;
    for (const ColumnSpace& kolom : kolommen)
        breedtes.push_back(kolom.natural);
    int over = beschikbaar - std::accumulate(breedtes.begin(), breedtes.end(), 0);
    if (over >= 0) {
        const auto groeiers =
            std::count_if(kolommen.begin(), kolommen.end(), [](const ColumnSpace& k) { return k.grows; });
        for (size_t i = 0, gehad = 0; i < kolommen.size() && groeiers > 0; ++i)
            if (kolommen[i].grows) {
                ++gehad;
                const int deel = over / static_cast<int>(groeiers - static_cast<long>(gehad) + 1);
                breedtes[i] += deel;
                over -= deel;
            }
        return breedtes;
    }
    for (size_t i : wijkVolgorde) {
        const int wijkt = std::min(-over, std::max(0, breedtes[i] - kolommen[i].minimum));
        breedtes[i] -= wijkt;
        over += wijkt;
        if (over >= 0)
            break;
    }
    return breedtes;
}

QRect CodingWindowPlace(const std::optional<QRect>& opgeslagen, const QRect& scherm,
                        const std::vector<QRect>& schermen) {
    if (opgeslagen && FitsOnAScreen(*opgeslagen, schermen))
        return *opgeslagen;
    QRect plek(QPoint(),
               kCodingWindowSize.boundedTo(QSize(scherm.width() * 9 / 10, scherm.height() * 9 / 10)));
    plek.moveCenter(scherm.center());
    return plek;
}

} // namespace Coding
