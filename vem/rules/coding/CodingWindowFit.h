#pragma once

#include <QRect>
#include <cstddef>
#include <optional>
#include <vector>

// How the coding window fits the screen.
//
// The widths of a table's columns for the width it has: every column at its natural width
// when they fit, the room left over shared by the columns that grow; when they do not fit,
// the columns give way one after another in a given order (each down to its minimum before
// the next), and what is still too wide scrolls. So the short columns a person reads at a
// glance (a score, a status) keep their width, and the long texts give way, whose whole text
// is shown elsewhere.
namespace Coding {

struct ColumnSpace {
    int natural = 0;    // the width its typical text and its header take
    int minimum = 0;    // the least it gives way to
    bool grows = false; // takes a share of room left over
};

std::vector<int> FittedWidths(const std::vector<ColumnSpace>& kolommen,
                              const std::vector<size_t>& wijkVolgorde, int beschikbaar);

// Where the coding window opens: where the user left it when that fits a screen as they are
// now (FitsOnAScreen), else sized to the free area of the screen it opens on (its designed
// size at most, 90 % of that area) and centred on it.
inline constexpr QSize kCodingWindowSize{1300, 800};
QRect CodingWindowPlace(const std::optional<QRect>& opgeslagen, const QRect& scherm,
                        const std::vector<QRect>& schermen);

} // namespace Coding
