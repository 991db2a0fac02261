#include "rules/coding/SampleCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace Coding {

namespace {

constexpr double kZ95 = 1.96;

// A whole number below `bound` from the generator, the same on every platform (the
// standard's distributions are not).
uint64_t Below(std::mt19937& random, uint64_t bound) {
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % bound);
    uint64_t value = random();
    while (value >= limit)
        value = random();
    return value % bound;
}

double HalfWidth(double share, double checked) {
    const double z2 = kZ95 * kZ95;
    return kZ95 * std::sqrt(share * (1 - share) / checked + z2 / (4 * checked * checked)) /
           (1 + z2 / checked);
}

std::string Percent(double share) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

} // namespace

std::vector<size_t> DrawSample(const std::vector<CodedLine>& lines, size_t n, uint32_t seed) {
    std::vector<size_t> automatic;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].status == LineStatus::Automatisch)
            automatic.push_back(i);
    std::mt19937 random(seed);
    const size_t take = std::min(n, automatic.size());
    for (size_t i = 0; i < take; ++i)
        std::swap(automatic[i], automatic[i + Below(random, automatic.size() - i)]);
    automatic.resize(take);
    std::sort(automatic.begin(), automatic.end());
    return automatic;
}

Interval WilsonInterval(size_t right, size_t checked) {
    if (checked == 0)
        return {0, 1};
    const double n = static_cast<double>(checked), p = static_cast<double>(right) / n;
    const double centre = (p + kZ95 * kZ95 / (2 * n)) / (1 + kZ95 * kZ95 / n);
    const double half = HalfWidth(p, n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

size_t MoreChecksFor(size_t right, size_t checked, double halfWidth) {
    // Nothing checked yet: the widest case, a share of one half.
    const double p = checked == 0 ? 0.5 : static_cast<double>(right) / static_cast<double>(checked);
    size_t low = std::max<size_t>(checked, 1), high = low;
    while (HalfWidth(p, static_cast<double>(high)) > halfWidth)
        high *= 2;
    while (low < high) { // the fewest checks in all that are narrow enough
        const size_t middle = low + (high - low) / 2;
        if (HalfWidth(p, static_cast<double>(middle)) > halfWidth)
            low = middle + 1;
        else
            high = middle;
    }
    return low > checked ? low - checked : 0;
}

std::string SampleText(size_t right, size_t checked, uint32_t seed) {
    std::string text = "Steekproef (zaad " + std::to_string(seed) + "): " + std::to_string(right) + " van " +
                       std::to_string(checked) + " juist";
    if (checked == 0)
        return text + ".";
    const Interval interval = WilsonInterval(right, checked);
    text += ": precisie " + Percent(static_cast<double>(right) / static_cast<double>(checked)) +
            " (95 %: " + Percent(interval.low) + " tot " + Percent(interval.high) + ")";
    const size_t more = MoreChecksFor(right, checked);
    text += more == 0 ? "; nauwkeurig tot op \xB1"
                        "2 %."
                      : "; nog " + std::to_string(more) + (more == 1 ? " controle" : " controles") +
                            " voor \xB1"
                            "2 %.";
    return text;
}

SampleRun::SampleRun(const std::vector<CodedLine>& lines, size_t n, uint32_t seed)
    : mSeed(seed)
    , mLines(DrawSample(lines, n, seed)) {}

std::optional<size_t> SampleRun::Current() const {
    if (mChecked >= mLines.size())
        return std::nullopt;
    return mLines[mChecked];
}

void SampleRun::Checked(int32_t before, int32_t after, const Classification& c) {
    const auto number = [&](int32_t education) {
        return education < 0
                   ? std::string_view()
                   : c.moSynoniemList.View(education + 1, vemkern::CSynoniemList::Field::Opleidingsnummer);
    };
    mRight += before >= 0 && after >= 0 && number(before) == number(after) ? 1 : 0;
    ++mChecked;
}

std::string SampleRun::Text() const {
    if (mChecked >= mLines.size())
        return SampleText(mRight, mChecked, mSeed);
    return "Steekproef (zaad " + std::to_string(mSeed) + "): regel " + std::to_string(mChecked + 1) +
           " van " + std::to_string(mLines.size()) +
           " controleren (Enter bevestigt, een andere kandidaat of 0 verbetert); " + std::to_string(mRight) +
           " juist tot nu.";
}

} // namespace Coding
