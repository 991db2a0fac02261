#include "cli/Encode.h"

#include "cli/Characters.h"
#include "cli/Output.h"
#include "rules/delimited/FileText.h"
#include "rules/lookup/JsonRecords.h"
#include "rules/text/Text.h"
#include "rules/threads/Parallel.h"

#include <vemkern/RecordLists.h>

#include <algorithm>
#include <chrono>

namespace VemZoek {

namespace {

constexpr size_t kVoortgangVanaf = 1000; // lines; shorter inputs are done before a bar helps
// A batch ends at this many lines or bytes, or where the input pauses.
constexpr size_t kBatchRegels = 4096;
// Counts the kept bytes of finished lines. Both limits are tested after a whole read, so a batch
// can pass them: one 64 KiB read of bare line feeds gives 65536 lines at once.
constexpr size_t kBatchBytes = 4 << 20;
// A line's output is small and its cost uneven: many may wait, so that the workers go on
// past a slow line.
constexpr size_t kWachtendPerDraad = 256;

int64_t Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The carried columns' fields, each followed by a tab.
std::string CarriedFields(const std::vector<std::string>& velden) {
    std::string uit;
    for (const std::string& veld : velden) {
        TsvField(uit, veld);
        uit += '\t';
    }
    return uit;
}

std::string TsvHeader(const EncodeSettings& s) {
    std::string kop =
        (s.behouden ? CarriedFields(s.behouden->names) : std::string()) + "regel\ttekst\taantal";
    if (s.drempel || s.book)
        kop += "\tstatus";
    if (s.book)
        kop += "\tbron";
    for (int32_t j = 1; j <= s.max; ++j) {
        const std::string n = std::to_string(j);
        kop += "\tvemcode_" + n + "\topleidingsnummer_" + n + "\tnaam_" + n + "\tscore_" + n;
    }
    return kop + "\n";
}

// Where a line's coding comes from, with the book: "uit antwoordenboek" or ""; without
// the book nullptr (no such column).
using Source = const char*;

std::string TsvLine(size_t nummer, const InputLine& regel, const Matching::Ranking& r,
                    const std::optional<Matching::Status>& status, Source bron, int32_t max,
                    const vemkern::CSynoniemList& lijst) {
    std::string uit = std::to_string(nummer) + "\t";
    TsvField(uit, regel.utf8);
    uit += "\t" + std::to_string(r.count);
    if (status)
        uit += "\t" + std::string(Matching::StatusText(*status));
    if (bron)
        uit += "\t" + std::string(bron);
    for (size_t j = 0; j < static_cast<size_t>(max); ++j) {
        uit += '\t';
        if (j >= r.first.size()) {
            uit += "\t\t\t";
            continue;
        }
        const int32_t k = r.first[j].education + 1;
        TsvField(uit, Utf8(lijst.SynVEMCode(k)));
        uit += '\t';
        TsvField(uit, Utf8(lijst.Opleidingsnummer(k)));
        uit += '\t';
        TsvField(uit, Utf8(lijst.Naam(k)));
        uit += '\t' + std::to_string(r.first[j].score);
    }
    return uit + "\n";
}

std::string JsonLine(size_t nummer, const InputLine& regel, const Matching::Ranking& r,
                     const std::optional<Matching::Status>& status, Source bron,
                     const vemkern::CSynoniemList& lijst) {
    std::string uit;
    JsonRecords::AppendCodedAnswer(uit, nummer, regel.utf8, r, status, lijst);
    if (bron) {
        // Beside the status; the key's quotes cannot stand unescaped in a text before it.
        const size_t plek = uit.find(",\"opleidingen\":");
        uit.insert(plek == std::string::npos ? uit.size() : plek, ",\"bron\":\"" + std::string(bron) + "\"");
    }
    return uit;
}

// The bytes without an unfinished UTF-8 character at their end.
void CutUnfinishedCharacter(std::string& s) {
    size_t terug = 0;
    while (terug < 3 && terug < s.size() &&
           (static_cast<unsigned char>(s[s.size() - 1 - terug]) & 0xC0) == 0x80)
        ++terug;
    if (terug == s.size())
        return;
    const auto lead = static_cast<unsigned char>(s[s.size() - 1 - terug]);
    const size_t lengte = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (lengte > terug + 1 && lead >= 0xC0)
        s.resize(s.size() - 1 - terug);
}

} // namespace

void LineSplitter::EndLine(std::vector<std::string>& regels) {
    ++mRegels;
    // Only a line cut at kMaxLine is trimmed; other lines keep their last bytes as they came.
    if (mTeLang)
        CutUnfinishedCharacter(mRegel);
    regels.push_back(std::move(mRegel));
    mRegel.clear();
    mBegonnen = false;
    mTeLang = false;
}

void LineSplitter::Take(std::string_view bytes, std::vector<std::string>& regels) {
    if (mBegin) {
        // The byte-order mark may arrive in pieces.
        while (!bytes.empty() && mBomDeel.size() < 3 && bytes[0] == "\xEF\xBB\xBF"[mBomDeel.size()]) {
            mBomDeel.push_back(bytes[0]);
            bytes.remove_prefix(1);
        }
        if (mBomDeel.size() < 3 && bytes.empty())
            return;
        // Set before the nested call, so that held bytes which turn out not to be a mark are split
        // as ordinary text, ahead of the rest: input EF BB 78 passes EF BB first, then 78.
        mBegin = false;
        if (mBomDeel.size() < 3) {
            const std::string deel = std::move(mBomDeel);
            Take(deel, regels);
        }
    }
    size_t i = 0;
    while (i < bytes.size()) {
        // mNaCr lasts over calls, so a CR LF pair cut between two reads still ends one line.
        if (mNaCr && bytes[i] == '\n') {
            mNaCr = false;
            ++i;
            continue;
        }
        mNaCr = false;
        const size_t eind = std::min(bytes.find_first_of("\r\n", i), bytes.size());
        if (eind > i) {
            mBegonnen = true;
            // What the line can still hold. A line of exactly 65536 bytes fits; one more byte sets
            // mTeLang, which also keeps mLang from being called twice for one line.
            const size_t ruimte = kMaxLine - std::min(kMaxLine, mRegel.size());
            if (!mTeLang && eind - i > ruimte) {
                mTeLang = true;
                if (mLang)
                    mLang(mRegels + 1);
            }
            mRegel.append(bytes.substr(i, std::min(eind - i, ruimte)));
        }
        if (eind == bytes.size())
            break;
        mNaCr = bytes[eind] == '\r';
        EndLine(regels);
        i = eind + 1;
    }
}

void LineSplitter::Finish(std::vector<std::string>& regels) {
    // Input that ends inside a possible byte-order mark, such as the single byte EF, still counts
    // as text.
    if (mBegin && !mBomDeel.empty()) {
        mBegin = false;
        const std::string deel = std::move(mBomDeel);
        Take(deel, regels);
    }
    // mBegonnen is false right after a line end, so "a\n" gives one line and not a second, empty
    // one.
    if (mBegonnen)
        EndLine(regels);
}

InputLine DecodeLine(std::string_view bytes) {
    if (IsUtf8Text(bytes)) {
        // A character that Windows-1252 lacks leaves cp1252 empty and volledig false; Encode then
        // writes the line with an empty ranking and does not search it.
        auto cp1252 = Cp1252(bytes);
        return {std::string(bytes), cp1252.value_or(""), cp1252.has_value()};
    }
    return {Utf8(bytes), std::string(bytes), true};
}

EncodeSummary Encode(const Reader& lees, const Searcher& zoeker, const vemkern::CSynoniemList& opleidingen,
                     const EncodeSettings& instellingen, const std::function<void(std::string_view)>& schrijf,
                     const std::function<void()>& klaar) {
    const bool json = instellingen.formaat == Format::Json;
    std::optional<Progress> voortgang;
    EncodeSummary samenvatting;
    LineSplitter splitser([&](size_t regel) {
        if (instellingen.meldingen)
            std::fprintf(
                instellingen.meldingen,
                "vem-zoek: regel %zu is langer dan 64 KiB; alleen de eerste 64 KiB worden opgezocht.\n",
                regel);
    });
    std::vector<std::string> batch;
    std::vector<char> buffer(1 << 16);
    int64_t gelezen = 0;

    const auto codeer = [&] {
        const size_t eerste = samenvatting.regels;
        std::vector<uint8_t> automatisch(batch.size(), 0);
        MakeInOrder(
            batch.size(),
            [&](size_t i, std::string& uit) {
                const InputLine regel = DecodeLine(batch[i]);
                const std::optional<Coding::BookLookup::Hit> treffer =
                    instellingen.book && regel.volledig ? instellingen.book->Find(regel.cp1252)
                                                        : std::nullopt;
                const std::optional<int32_t> drempel =
                    instellingen.book ? instellingen.drempel.value_or(Coding::kStandaardDrempel)
                                      : instellingen.drempel;
                // The status looks at the best and its rival, whatever --max writes.
                const int32_t nodig =
                    drempel ? std::max(instellingen.max,
                                       static_cast<int32_t>(Coding::RankDepth(instellingen.niveau)))
                            : instellingen.max;
                Matching::Ranking r;
                if (treffer)
                    r = {treffer->candidates, static_cast<int64_t>(treffer->candidates.size())};
                else if (regel.volledig)
                    r = zoeker(regel.cp1252, nodig);
                std::optional<Matching::Status> status;
                if (drempel) {
                    status = treffer ? treffer->status
                                     : Matching::Decide(Coding::Contenders(r.first, instellingen.niveau,
                                                                           Coding::CodesOf(opleidingen)),
                                                        *drempel);
                    automatisch[i] = *status == Matching::Status::Automatisch;
                }
                const Source bron = !instellingen.book ? nullptr : treffer ? Coding::kFromBook.data() : "";
                if (r.first.size() > static_cast<size_t>(instellingen.max))
                    r.first.resize(static_cast<size_t>(instellingen.max));
                const size_t nummer = eerste + i + 1;
                if (json)
                    uit =
                        (nummer == 1 ? "\n" : ",\n") + JsonLine(nummer, regel, r, status, bron, opleidingen);
                else
                    uit = (instellingen.behouden && nummer <= instellingen.behouden->values.size()
                               ? CarriedFields(instellingen.behouden->values[nummer - 1])
                               : std::string()) +
                          TsvLine(nummer, regel, r, status, bron, instellingen.max, opleidingen);
            },
            [&](std::string_view uit) { schrijf(uit); }, instellingen.draden, kWachtendPerDraad);
        samenvatting.regels += batch.size();
        samenvatting.automatisch +=
            static_cast<size_t>(std::count(automatisch.begin(), automatisch.end(), 1));
        batch.clear();
        if (klaar)
            klaar();
        if (instellingen.voortgang && !voortgang && samenvatting.regels > kVoortgangVanaf)
            voortgang.emplace(instellingen.voortgang, instellingen.grootte);
        if (voortgang)
            voortgang->Advance(gelezen, samenvatting.regels);
    };

    schrijf(json ? "[" : TsvHeader(instellingen));
    if (klaar)
        klaar();
    size_t bytesInBatch = 0;
    Delimited::StreamText tekst;
    size_t metStuurtekens = 0;
    // Control characters go out as \xNN; the first few lines that hold them are named.
    const auto toonStuurtekens = [&](size_t voor) {
        for (size_t i = voor; i < batch.size(); ++i) {
            if (Delimited::ShowControls(batch[i]) == 0 || !instellingen.meldingen)
                continue;
            constexpr size_t kGenoemd = 5;
            if (++metStuurtekens <= kGenoemd)
                std::fprintf(instellingen.meldingen,
                             "vem-zoek: regel %zu bevat stuurtekens; die staan er als \\xNN.\n",
                             splitser.Lines() - batch.size() + i + 1);
            else if (metStuurtekens == kGenoemd + 1)
                std::fprintf(instellingen.meldingen, "vem-zoek: ook verdere regels bevatten stuurtekens.\n");
        }
    };
    for (;;) {
        const size_t n = lees(buffer.data(), buffer.size());
        if (n == 0)
            break;
        gelezen += static_cast<int64_t>(n);
        const size_t voor = batch.size();
        splitser.Take(tekst.Take(std::string_view(buffer.data(), n)), batch);
        toonStuurtekens(voor);
        for (size_t i = voor; i < batch.size(); ++i)
            bytesInBatch += batch[i].size();
        // A short read: the input pauses, so what came is coded now.
        if (batch.size() >= kBatchRegels || bytesInBatch >= kBatchBytes ||
            (n < buffer.size() && !batch.empty())) {
            codeer();
            bytesInBatch = 0;
        }
    }
    const size_t voor = batch.size();
    splitser.Take(tekst.Finish(), batch);
    splitser.Finish(batch);
    toonStuurtekens(voor);
    if (!batch.empty())
        codeer();
    if (json)
        schrijf(samenvatting.regels == 0 ? "]\n" : "\n]\n");
    return samenvatting;
}

std::string SummaryText(const EncodeSummary& s, int32_t drempel, Coding::DecisionLevel niveau) {
    const int64_t promille =
        s.regels == 0 ? 0 : static_cast<int64_t>((s.automatisch * 1000 + s.regels / 2) / s.regels);
    return std::to_string(s.automatisch) + " van " + std::to_string(s.regels) + " regels (" +
           std::to_string(promille / 10) + "," + std::to_string(promille % 10) +
           " %) automatisch gecodeerd bij drempel " + std::to_string(drempel) + ", " +
           std::string(Coding::LevelDescription(niveau)) + ".";
}

Progress::Progress(std::FILE* uit, int64_t totaal)
    : mUit(uit)
    , mTotaal(totaal) {}

Progress::~Progress() {
    if (!mGetekend)
        return;
    // 72 blanks cover the longest line Draw makes: 38 characters of bar and percentage, at most 20
    // digits and the 7 of " regels".
    std::fprintf(mUit, "\r%*s\r", 72, "");
    std::fflush(mUit);
}

void Progress::Advance(int64_t gelezen, size_t regels) {
    const int64_t nu = Now();
    // The first call draws at once, and so does one that reaches the total, so a full bar is not
    // held back by the 100 ms.
    if (mGetekend && nu - mVorige < 100 && gelezen < mTotaal)
        return;
    mVorige = nu;
    Draw(gelezen, regels);
}

void Progress::Draw(int64_t gelezen, size_t regels) {
    mGetekend = true;
    if (mTotaal <= 0) {
        std::fprintf(mUit, "\r%zu regels", regels);
    } else {
        constexpr int kBreedte = 30;
        // More can be read than mTotaal says; the cap keeps gevuld at 30 or less and the
        // percentage at 100 or less. With 45 of 60 bytes, gevuld is 45 * 30 / 60 = 22, followed by
        // 8 blanks and 75%.
        const int64_t deel = std::min(gelezen, mTotaal);
        const int gevuld = static_cast<int>(deel * kBreedte / mTotaal);
        std::fprintf(mUit, "\r[%.*s%*s] %3d%% %zu regels", gevuld, "##############################",
                     kBreedte - gevuld, "", static_cast<int>(deel * 100 / mTotaal), regels);
    }
    std::fflush(mUit);
}

} // namespace VemZoek
