#include "cli/Encode.h"

#include "cli/Characters.h"
#include "cli/Output.h"
#include "rules/common/Parallel.h"
#include "rules/common/Text.h"
#include "rules/search/SearchRules.h"

#include <vemkern/RecordLists.h>

#include <algorithm>
#include <chrono>

namespace VemZoek {

namespace {

constexpr size_t kVoortgangVanaf = 1000; // lines; shorter files are done before a bar helps
// A line's output is small and its cost uneven (from a few microseconds to a tenth of a
// second): many may wait, so that the workers go on past a slow line.
constexpr size_t kWachtendPerDraad = 256;

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string TsvHeader(int32_t max) {
    std::string kop = "regel\ttekst\taantal";
    for (int32_t j = 1; j <= max; ++j) {
        const std::string n = std::to_string(j);
        kop += "\tvemcode_" + n + "\topleidingsnummer_" + n + "\tnaam_" + n;
    }
    return kop + "\n";
}

std::string TsvLine(size_t nummer, const InputLine& regel, const Hits& treffers, int32_t max,
                     const vemkern::CSynoniemList& lijst) {
    std::string uit = std::to_string(nummer) + "\t";
    TsvField(uit, regel.utf8);
    uit += "\t" + std::to_string(treffers.count);
    for (int32_t j = 0; j < max; ++j) {
        uit += '\t';
        if (static_cast<size_t>(j) >= treffers.first.size()) {
            uit += "\t\t";
            continue;
        }
        const int32_t k = treffers.first[static_cast<size_t>(j)] + 1;
        TsvField(uit, Utf8(lijst.SynVEMCode(k)));
        uit += '\t';
        TsvField(uit, Utf8(lijst.Opleidingsnummer(k)));
        uit += '\t';
        TsvField(uit, Utf8(lijst.Naam(k)));
    }
    return uit + "\n";
}

std::string JsonLine(size_t nummer, const InputLine& regel, const Hits& treffers,
                      const vemkern::CSynoniemList& lijst) {
    std::string uit = "{\"regel\":" + std::to_string(nummer) + ",\"tekst\":";
    JsonText(uit, regel.utf8);
    uit += ",\"aantal\":" + std::to_string(treffers.count) + ",\"opleidingen\":[";
    for (size_t j = 0; j < treffers.first.size(); ++j) {
        const int32_t k = treffers.first[j] + 1;
        uit += j == 0 ? "{\"vemcode\":" : ",{\"vemcode\":";
        JsonText(uit, Utf8(lijst.SynVEMCode(k)));
        uit += ",\"opleidingsnummer\":";
        JsonText(uit, Utf8(lijst.Opleidingsnummer(k)));
        uit += ",\"naam\":";
        JsonText(uit, Utf8(lijst.Naam(k)));
        uit += '}';
    }
    return uit + "]}";
}

} // namespace

std::vector<std::string_view> SplitLines(std::string_view inhoud) {
    if (inhoud.starts_with("\xEF\xBB\xBF"))
        inhoud.remove_prefix(3);
    std::vector<std::string_view> regels;
    size_t begin = 0;
    while (begin < inhoud.size()) {
        const size_t eind = std::min(inhoud.find_first_of("\r\n", begin), inhoud.size());
        regels.push_back(inhoud.substr(begin, eind - begin));
        begin = eind + 1;
        if (eind + 1 < inhoud.size() && inhoud[eind] == '\r' && inhoud[eind + 1] == '\n')
            ++begin;
    }
    return regels;
}

InputLine DecodeLine(std::string_view bytes) {
    if (IsUtf8Text(bytes)) {
        auto cp1252 = Cp1252(bytes);
        return {std::string(bytes), cp1252.value_or(""), cp1252.has_value()};
    }
    return {Utf8(bytes), std::string(bytes), true};
}

std::vector<std::string> EncodeWords(const InputLine& regel) {
    if (!regel.volledig)
        return {};
    std::vector<std::string> woorden = VullenFilterArray(regel.cp1252);
    std::erase_if(woorden, [](const std::string& woord) { return woord.size() < 2; });
    return woorden;
}

void Encode(std::string_view inhoud, const Searcher& zoeker, const vemkern::CSynoniemList& opleidingen,
            const EncodeSettings& instellingen, const std::function<void(std::string_view)>& schrijf) {
    const std::vector<std::string_view> regels = SplitLines(inhoud);
    const bool json = instellingen.formaat == Format::Json;
    std::optional<Progress> voortgang;
    if (instellingen.voortgang && regels.size() > kVoortgangVanaf)
        voortgang.emplace(instellingen.voortgang, regels.size());

    schrijf(json ? "[" : TsvHeader(instellingen.max));
    size_t genomen = 0;
    MakeInOrder(
        regels.size(),
        [&](size_t i, std::string& uit) {
            const InputLine regel = DecodeLine(regels[i]);
            const std::vector<std::string> woorden = EncodeWords(regel);
            const Hits treffers = woorden.empty() ? Hits{} : zoeker(woorden, instellingen.max);
            if (json)
                uit = (i == 0 ? "\n" : ",\n") + JsonLine(i + 1, regel, treffers, opleidingen);
            else
                uit = TsvLine(i + 1, regel, treffers, instellingen.max, opleidingen);
        },
        [&](std::string_view uit) {
            schrijf(uit);
            if (voortgang)
                voortgang->Advance(++genomen);
        },
        instellingen.draden, kWachtendPerDraad);
    if (json)
        schrijf(regels.empty() ? "]\n" : "\n]\n");
}

Progress::Progress(std::FILE* uit, size_t totaal)
    : mUit(uit)
    , mTotaal(totaal) {
    Character(0);
}

Progress::~Progress() {
    std::fprintf(mUit, "\r%*s\r", 72, "");
    std::fflush(mUit);
}

void Progress::Advance(size_t klaar) {
    const int64_t nu = Now();
    if (nu - mVorige < 100 && klaar < mTotaal)
        return;
    mVorige = nu;
    Character(klaar);
}

void Progress::Character(size_t klaar) {
    constexpr int kBreedte = 30;
    const int gevuld = mTotaal == 0 ? kBreedte : static_cast<int>(klaar * kBreedte / mTotaal);
    std::fprintf(mUit, "\r[%.*s%*s] %3d%% %zu/%zu regels", gevuld, "##############################",
                 kBreedte - gevuld, "", mTotaal == 0 ? 100 : static_cast<int>(klaar * 100 / mTotaal), klaar,
                 mTotaal);
    std::fflush(mUit);
}

} // namespace VemZoek
