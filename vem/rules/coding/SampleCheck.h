#pragma once

#include "rules/classification/Classification.h"
#include "rules/coding/CodingTable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

// One sample check as the coding window runs it: the drawn lines one by one, each counted
// right when the coder keeps the education number the engine gave it automatically.
inline constexpr size_t kSampleSize = 50;
class SampleRun {
public:
    SampleRun(const std::vector<CodedLine>& lines, size_t n, uint32_t seed);
    // The line to check now; nothing when every drawn line is checked.
    std::optional<size_t> Current() const;
    // The coder decided the current line: from the education it had (before) to `after`.
    void Checked(int32_t before, int32_t after, const Classification& c);
    bool Empty() const { return mLines.empty(); }
    // "Steekproef (zaad 7): regel 3 van 50 controleren; 2 juist tot nu." while it runs,
    // SampleText at its end.
    std::string Text() const;

private:
    uint32_t mSeed;
    std::vector<size_t> mLines;
    size_t mChecked = 0, mRight = 0;
};

} // namespace Coding
