#include "rules/coding/Quality.h"

#include "rules/coding/Answers.h"
#include "rules/delimited/Fields.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace Coding {

namespace {

constexpr int32_t kLowest = 50, kHighest = 100, kStep = 5;

std::string Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
}

bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string NumberOf(const Classification& c, int32_t education) {
    return std::string(c.moSynoniemList.View(education + 1, vemkern::CSynoniemList::Field::Opleidingsnummer));
}

std::optional<double> Share(size_t part, size_t whole) {
    if (whole == 0)
        return std::nullopt;
    return static_cast<double>(part) / static_cast<double>(whole);
}

// "83,3 %", or "-" for none.
std::string Percent(std::optional<double> share) {
    if (!share)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", *share * 100);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

std::string Fraction(std::optional<double> share, std::string_view none) {
    if (!share)
        return std::string(none);
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", *share);
    return text;
}

std::string Padded(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

} // namespace

std::vector<KnownAnswer> KnownAnswersOf(std::string_view text, const Classification& c, size_t& skipped) {
    std::vector<KnownAnswer> answers;
    skipped = 0;
    if (IsResultText(text)) {
        for (const CodedLine& line : ParseResult(text, c).lines) {
            if (line.status == LineStatus::Gekozen && line.opleiding >= 0)
                answers.push_back({line.regel, line.antwoord, NumberOf(c, line.opleiding)});
            else
                ++skipped;
        }
        return answers;
    }
    const std::string_view first = text.substr(0, text.find_first_of("\r\n"));
    const Delimited::Separator separator =
        first.find('\t') != std::string_view::npos && first.find(';') == std::string_view::npos
            ? Delimited::Separator::Tab
            : Delimited::Separator::Semicolon;
    const std::vector<Delimited::Record> records = Delimited::Records(text, separator);
    for (size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string>& fields = records[i].fields;
        if (fields.size() == 1 && Trimmed(fields[0]).empty())
            continue;
        if (i == 0 && fields.size() >= 2 && !HasDigit(fields[1]))
            continue; // a header
        if (fields.size() < 2 || Trimmed(fields[0]).empty() || Trimmed(fields[1]).empty()) {
            ++skipped;
            continue;
        }
        answers.push_back({records[i].line, Delimited::WithoutFormulaGuard(fields[0]), Trimmed(fields[1])});
    }
    return answers;
}

Quality MeasureQuality(const std::vector<KnownAnswer>& answers, const Ranker& rank, const Classification& c) {
    Quality q;
    q.answers = answers.size();
    for (int32_t t = kLowest; t <= kHighest; t += kStep)
        q.thresholds.push_back({t, 0, 0});
    for (const KnownAnswer& answer : answers) {
        const std::vector<Matching::Candidate> ranked = rank(answer.text);
        const bool firstRight = !ranked.empty() && NumberOf(c, ranked[0].education) == answer.number;
        q.firstRight += firstRight ? 1 : 0;
        for (size_t i = 0; i < ranked.size() && i < 3; ++i)
            if (NumberOf(c, ranked[i].education) == answer.number) {
                ++q.firstThreeRight;
                break;
            }
        for (ThresholdQuality& t : q.thresholds)
            if (Matching::Decide(ranked, t.threshold) == LineStatus::Automatisch) {
                ++t.automatic;
                t.right += firstRight ? 1 : 0;
            }
    }
    return q;
}

std::string QualityText(const Quality& q, QualityFormat format) {
    const std::optional<double> first = Share(q.firstRight, q.answers),
                                three = Share(q.firstThreeRight, q.answers);
    std::string out;
    switch (format) {
    case QualityFormat::Text:
        out = std::to_string(q.answers) + (q.answers == 1 ? " antwoord" : " antwoorden") +
              "; de juiste opleiding als eerste: " + Percent(first) +
              ", bij de eerste drie: " + Percent(three) +
              ".\n\ndrempel  automatisch  codeergraad  precisie\n";
        for (const ThresholdQuality& t : q.thresholds)
            out += Padded(std::to_string(t.threshold), 7) + Padded(std::to_string(t.automatic), 13) +
                   Padded(Percent(Share(t.automatic, q.answers)), 13) +
                   Padded(Percent(Share(t.right, t.automatic)), 10) + "\n";
        return out;
    case QualityFormat::Tsv:
        out = "drempel\tantwoorden\tautomatisch\tjuist\tcodeergraad\tprecisie\teerste\teerste_drie\n";
        for (const ThresholdQuality& t : q.thresholds)
            out += std::to_string(t.threshold) + "\t" + std::to_string(q.answers) + "\t" +
                   std::to_string(t.automatic) + "\t" + std::to_string(t.right) + "\t" +
                   Fraction(Share(t.automatic, q.answers), "") + "\t" +
                   Fraction(Share(t.right, t.automatic), "") + "\t" + Fraction(first, "") + "\t" +
                   Fraction(three, "") + "\n";
        return out;
    case QualityFormat::Json:
        out = "{\"antwoorden\":" + std::to_string(q.answers) + ",\"eerste\":" + Fraction(first, "null") +
              ",\"eerste_drie\":" + Fraction(three, "null") + ",\"drempels\":[";
        for (size_t i = 0; i < q.thresholds.size(); ++i) {
            const ThresholdQuality& t = q.thresholds[i];
            out += (i == 0 ? "" : ",") + std::string("{\"drempel\":") + std::to_string(t.threshold) +
                   ",\"automatisch\":" + std::to_string(t.automatic) +
                   ",\"juist\":" + std::to_string(t.right) +
                   ",\"codeergraad\":" + Fraction(Share(t.automatic, q.answers), "null") +
                   ",\"precisie\":" + Fraction(Share(t.right, t.automatic), "null") + "}";
        }
        return out + "]}\n";
    }
    return out;
}

} // namespace Coding
