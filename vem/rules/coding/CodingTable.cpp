#include "rules/coding/CodingTable.h"

#include "rules/delimited/Fields.h"
#include "rules/text/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

namespace Coding {

namespace {

constexpr std::array<std::string_view, 7> kKoppen = {"regel", "antwoord", "VEM-code", "opleidingsnummer",
                                                     "naam",  "score",    "status"};

// Has to name the same character as SeparatorOf, or a written file would not split into its fields
// again.
Separator FieldSeparator(ResultFormat format) {
    return format == ResultFormat::Tsv ? Separator::Tab : Separator::Semicolon;
}

std::string GroupedNumber(size_t n) {
    std::string cijfers = std::to_string(n);
    // Works from the right, so the places still to come do not shift: 1234567 becomes 1234.567 and
    // then 1.234.567.
    for (size_t plek = cijfers.size(); plek > 3; plek -= 3)
        cijfers.insert(plek - 3, ".");
    return cijfers;
}

// Educations are 0-based here while View gets the number plus one; going through this function
// keeps that shift in one place.
std::string_view FieldOf(const Classification& c, int32_t opleiding, vemkern::CSynoniemList::Field veld) {
    return c.moSynoniemList.View(opleiding + 1, veld);
}

// The name (0-based) of an education by its number, the one with that name when there is
// one, else its first; -1 when the number is unknown.
class NameFinder {
public:
    explicit NameFinder(const Classification& c)
        : mC(c) {
        // The keys are views and mC is a reference, so the classification has to outlive the
        // finder. Names are added in list order, which makes front() in Find the first name of a
        // number.
        for (int32_t i = 0; i < c.Count(); ++i)
            mPerNummer[FieldOf(c, i, vemkern::CSynoniemList::Field::Opleidingsnummer)].push_back(i);
    }
    int32_t Find(std::string_view nummer, std::string_view naam) const {
        const auto gevonden = mPerNummer.find(nummer);
        if (gevonden == mPerNummer.end())
            return -1;
        for (int32_t i : gevonden->second)
            if (FieldOf(mC, i, vemkern::CSynoniemList::Field::Naam) == naam)
                return i;
        return gevonden->second.front();
    }

private:
    const Classification& mC;
    std::unordered_map<std::string_view, std::vector<int32_t>> mPerNummer;
};

int32_t NumberOr(std::string_view tekst, int32_t anders) {
    if (tekst.empty() || tekst.size() > 9 ||
        !std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return anders;
    return std::stoi(std::string(tekst));
}

} // namespace

std::vector<CodedLine> LinesOf(std::vector<Answer> antwoorden) {
    std::vector<CodedLine> regels;
    regels.reserve(antwoorden.size());
    // The answers came in by value, so their texts can be moved out; the lines start as Open.
    for (Answer& antwoord : antwoorden)
        regels.push_back({antwoord.regel, std::move(antwoord.tekst)});
    return regels;
}

int32_t ClampThreshold(int32_t drempel) {
    return std::clamp(drempel, 0, 100);
}

int32_t ThresholdOf(std::string_view opgeslagen) {
    int32_t waarde = 0;
    const auto [eind, fout] =
        std::from_chars(opgeslagen.data(), opgeslagen.data() + opgeslagen.size(), waarde);
    if (fout != std::errc() || eind != opgeslagen.data() + opgeslagen.size())
        return kStandaardDrempel;
    return ClampThreshold(waarde);
}

void ApplyCandidates(CodedLine& regel, const std::vector<Matching::Candidate>& gerangschikt,
                     int32_t drempel) {
    if (regel.doorPersoon)
        return;
    regel.opleiding = gerangschikt.empty() ? -1 : gerangschikt[0].education;
    regel.score = gerangschikt.empty() ? 0 : gerangschikt[0].score;
    regel.tweede = gerangschikt.size() < 2 ? -1 : gerangschikt[1].score;
    regel.status = Matching::Decide(gerangschikt, drempel);
}

void CodeLine(const Matching::MatchIndex& index, CodedLine& regel, int32_t drempel) {
    ApplyCandidates(regel, index.Rank(regel.antwoord, {2, {}}), drempel);
}

// The two best scores are all that Decide weighs.
void Redecide(CodedLine& regel, int32_t drempel) {
    // An Open line has no scores yet; without this test it would be decided as if the engine had
    // found nothing.
    if (regel.doorPersoon || regel.status == LineStatus::Open)
        return;
    std::vector<Matching::Candidate> beste;
    if (regel.opleiding >= 0)
        beste.push_back({regel.opleiding, regel.score, {}});
    // The second candidate's education is not kept, and -1 can stand in for it because
    // ApplyCandidates takes only the score of the second. A line with education 3, score 95 and
    // tweede 91 gives {3, 95} and {-1, 91}, and gets the same values written back with a new
    // status.
    if (regel.opleiding >= 0 && regel.tweede >= 0)
        beste.push_back({-1, regel.tweede, {}});
    ApplyCandidates(regel, beste, drempel);
}

void ApplyThreshold(std::vector<CodedLine>& regels, int32_t drempel) {
    for (CodedLine& regel : regels)
        Redecide(regel, drempel);
}

void Choose(CodedLine& regel, const Matching::Candidate& kandidaat) {
    regel.status = LineStatus::Gekozen;
    regel.opleiding = kandidaat.education;
    regel.score = kandidaat.score;
    // From here on ApplyCandidates and Redecide skip the line, so tweede may keep its old value.
    regel.doorPersoon = true;
}

void ChooseNone(CodedLine& regel) {
    regel.status = LineStatus::Geen;
    regel.opleiding = -1;
    regel.score = 0;
    regel.doorPersoon = true;
}

bool IsToCheck(const CodedLine& regel) {
    return regel.status == LineStatus::Controleren;
}

std::optional<size_t> NextToCheck(const std::vector<CodedLine>& regels, std::optional<size_t> na) {
    const size_t n = regels.size();
    const size_t begin = na ? *na + 1 : 0;
    for (size_t stap = 0; stap < n; ++stap) {
        // Line `na` itself comes last: with 5 lines and na 3 the order is 4, 0, 1, 2, 3, so it is
        // returned again when it is the only one left. Without lines the loop does not run and
        // nothing is divided by zero.
        const size_t i = (begin + stap) % n;
        if (IsToCheck(regels[i]))
            return i;
    }
    return std::nullopt;
}

Counts CountLines(const std::vector<CodedLine>& regels) {
    Counts aantallen;
    aantallen.regels = regels.size();
    for (const CodedLine& regel : regels) {
        switch (regel.status) {
        case LineStatus::Open:
            ++aantallen.open;
            break;
        case LineStatus::Automatisch:
            ++aantallen.automatisch;
            break;
        case LineStatus::Gekozen:
            ++aantallen.gekozen;
            break;
        case LineStatus::Controleren:
            ++aantallen.controleren;
            break;
        case LineStatus::Geen:
            ++aantallen.geen;
            break;
        }
    }
    return aantallen;
}

std::string CountsText(const Counts& a) {
    std::string tekst = GroupedNumber(a.regels) + (a.regels == 1 ? " regel: " : " regels: ") +
                        GroupedNumber(a.automatisch) + " automatisch, " + GroupedNumber(a.gekozen) +
                        " gekozen, " + GroupedNumber(a.controleren) + " controleren, " +
                        GroupedNumber(a.geen) + " geen";
    if (a.open > 0)
        tekst += ", " + GroupedNumber(a.open) + " nog te coderen";
    return tekst;
}

ResultFormat ResultFormatOfPath(std::string_view path) {
    const size_t punt = path.rfind('.');
    // Taken from the last dot with the dot included, and compared in lower case, so "uit.TSV" is
    // tsv; a path without a dot becomes csv.
    std::string extensie(punt == std::string_view::npos ? std::string_view() : path.substr(punt));
    for (char& c : extensie)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extensie == ".tsv" ? ResultFormat::Tsv : ResultFormat::Csv;
}

std::string ResultHeader(ResultFormat format) {
    std::string header;
    Delimited::AppendRecord(header, kKoppen, FieldSeparator(format), "");
    return header;
}

std::string ResultText(const std::vector<CodedLine>& regels, const Classification& c, ResultFormat format,
                       const std::vector<std::string>& behoudenKoppen) {
    using Field = vemkern::CSynoniemList::Field;
    std::string uit;
    if (!behoudenKoppen.empty()) {
        Delimited::AppendRecord(uit, behoudenKoppen, FieldSeparator(format), "");
        uit += format == ResultFormat::Tsv ? '\t' : ';'; // the result's own names follow
    }
    uit += ResultHeader(format) + "\r\n";
    for (const CodedLine& regel : regels) {
        const bool metOpleiding = regel.opleiding >= 0 && regel.opleiding < c.Count();
        std::vector<std::string> velden = regel.behouden;
        velden.resize(behoudenKoppen.size());
        const std::string eigen[] = {
            std::to_string(regel.regel),
            regel.antwoord,
            metOpleiding ? std::string(FieldOf(c, regel.opleiding, Field::SynVEMCode)) : std::string(),
            metOpleiding ? std::string(FieldOf(c, regel.opleiding, Field::Opleidingsnummer)) : std::string(),
            metOpleiding ? std::string(FieldOf(c, regel.opleiding, Field::Naam)) : std::string(),
            metOpleiding ? std::to_string(regel.score) : std::string(),
            std::string(StatusText(regel.status)),
        };
        velden.insert(velden.end(), std::begin(eigen), std::end(eigen));
        Delimited::AppendRecord(uit, velden, FieldSeparator(format));
    }
    return uit;
}

// A result's first line: the result's own names at its end, after the names of carried
// columns; its format and how many columns were carried.
std::optional<std::pair<ResultFormat, size_t>> ResultLayout(std::string_view tekst) {
    const std::string_view first = tekst.substr(0, tekst.find_first_of("\r\n"));
    for (ResultFormat format : {ResultFormat::Csv, ResultFormat::Tsv}) {
        const std::string eigen = ResultHeader(format);
        if (first == eigen)
            return std::pair(format, size_t{0});
        if (first.size() > eigen.size() && first.ends_with(eigen) &&
            first[first.size() - eigen.size() - 1] == (format == ResultFormat::Tsv ? '\t' : ';')) {
            const std::vector<Delimited::Record> kop = Delimited::Records(first, FieldSeparator(format));
            if (!kop.empty() && kop.front().fields.size() > kKoppen.size())
                return std::pair(format, kop.front().fields.size() - kKoppen.size());
        }
    }
    return std::nullopt;
}

bool IsResultText(std::string_view tekst) {
    return ResultLayout(tekst).has_value();
}

ParsedResult ParseResult(std::string_view tekst, const Classification& c) {
    const auto [format, behouden] = ResultLayout(tekst).value_or(std::pair(ResultFormat::Csv, size_t{0}));
    std::vector<Delimited::Record> records = Delimited::Records(tekst, FieldSeparator(format));
    const NameFinder namen(c);
    ParsedResult out;
    if (!records.empty() && behouden > 0)
        out.carried.assign(records[0].fields.begin(),
                           records[0].fields.begin() + static_cast<std::ptrdiff_t>(behouden));
    for (size_t i = 1; i < records.size(); ++i) {
        std::vector<std::string>& velden = records[i].fields;
        if (velden.size() == 1 && velden[0].empty())
            continue;
        velden.resize(behouden + kKoppen.size());
        std::vector<std::string> meegenomen(
            std::make_move_iterator(velden.begin()),
            std::make_move_iterator(velden.begin() + static_cast<std::ptrdiff_t>(behouden)));
        velden.erase(velden.begin(), velden.begin() + static_cast<std::ptrdiff_t>(behouden));
        CodedLine regel{NumberOr(velden[0], records[i].line),
                        Delimited::WithoutFormulaGuard(std::move(velden[1]))};
        const std::optional<LineStatus> status = StatusOfText(velden[6]);
        if (!status)
            out.unknownStatusLines.push_back(records[i].line);
        regel.status = status.value_or(LineStatus::Open);
        regel.opleiding = velden[3].empty() ? -1 : namen.Find(velden[3], velden[4]);
        regel.score = std::clamp(NumberOr(velden[5], 0), 0, 100);
        const bool zonderOpleiding = regel.status == LineStatus::Geen;
        if (regel.opleiding < 0 && !zonderOpleiding)
            regel.status = LineStatus::Open;
        regel.doorPersoon = regel.status == LineStatus::Gekozen || zonderOpleiding;
        if (zonderOpleiding)
            regel.opleiding = -1;
        regel.behouden = std::move(meegenomen);
        out.lines.push_back(std::move(regel));
    }
    return out;
}

std::string UnknownStatusText(const ParsedResult& result) {
    if (result.unknownStatusLines.empty())
        return {};
    return "; een onbekende status op " + LineNumbersText(result.unknownStatusLines) +
           (result.unknownStatusLines.size() == 1 ? " (die regel wordt" : " (die regels worden") +
           " opnieuw gecodeerd)";
}

} // namespace Coding
