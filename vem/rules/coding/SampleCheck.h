#pragma once

#include "rules/coding/CodingTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// "Steekproef controleren…": a coder checks a random sample of the automatisch lines, and
// the share they find right estimates the precision of automatic coding, with a 95 %
// interval (Wilson's, which stays inside 0 to 1 and holds for small samples and shares near
// 1, where the plain normal interval does not).
namespace Coding {

// The lines (indices into `lines`) of a draw of n automatisch lines (all of them when there
// are fewer), in the table's order. The same seed draws the same lines from the same table.
std::vector<size_t> DrawSample(const std::vector<CodedLine>& lines, size_t n, uint32_t seed);

struct Interval {
    double low = 0, high = 0;
};
// Wilson's score interval of right out of checked at 95 % (z = 1.96); 0 to 1 for none checked.
Interval WilsonInterval(size_t right, size_t checked);
// How many more checks, at the share found so far, narrow the interval to ±halfWidth
// (0.02: two percentage points either side); 0 when it is that narrow already.
size_t MoreChecksFor(size_t right, size_t checked, double halfWidth = 0.02);

// For the status line: "Steekproef (zaad 12345): 48 van 50 juist: precisie 96,0 % (95 %:
// 86,5 % tot 98,9 %); nog 312 controles voor ±2 %."
std::string SampleText(size_t right, size_t checked, uint32_t seed);

} // namespace Coding
