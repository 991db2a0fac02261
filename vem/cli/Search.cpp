#include "cli/Search.h"

#include "cli/Characters.h"
#include "cli/Output.h"
#include "rules/classification/Decode.h"
#include "rules/conversion/ConversionTexts.h"
#include "rules/export/ExportContent.h"
#include "rules/export/ExportEncoding.h"
#include "rules/lists/ListRows.h"
#include "rules/lookup/JsonRecords.h"
#include "rules/lookup/WindowOrder.h"
#include "rules/matching/TextWords.h"
#include "rules/search/ListColumns.h"
#include "rules/search/MFormMainActies_Tekst.h"
#include "rules/search/RankedSearch.h"
#include "rules/search/SearchAnswer.h"
#include "rules/search/SearchQuery.h"
#include "rules/search/SearchRules.h"
#include "rules/text/Text.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace VemZoek {

namespace {

constexpr auto& kVeldNamen = JsonRecords::kEducationFields;

// The level list as the window fills it: entry 0 and the lines of the level file.
LevelChoice LevelList(const Program& p) {
    // The two vectors run in parallel, so an entry added to one needs its flag in the other.
    LevelChoice keuze{{p.ini->LBoxNiveau0()}, {false}};
    for (const std::string& regel : p.classificatie.levelLines) {
        keuze.entries.push_back(regel);
        keuze.geselecteerd.push_back(false);
    }
    return keuze;
}

std::string KnownLevels(const LevelChoice& keuze) {
    std::string lijst;
    // Starts at 1 because entry 0 is not a level that can be named by its code.
    for (size_t i = 1; i < keuze.entries.size(); ++i)
        if (const std::string code = LevelCode(keuze.entries[i]); !code.empty())
            lijst += (lijst.empty() ? "" : ", ") + MessageText(code);
    return lijst;
}

// --niveau 3,41: the entries with those level codes selected; none given selects entry 0
// (all levels), as the window opens.
LevelChoice ChooseLevels(const Program& p, const std::optional<std::string>& niveaus) {
    LevelChoice keuze = LevelList(p);
    if (!niveaus) {
        keuze.geselecteerd[0] = true;
        return keuze;
    }
    std::string_view rest = *niveaus;
    // For "3,41" the first round takes "3" and leaves "41", the second finds no comma, takes the
    // rest and ends the loop. A trailing comma, as in "3,", is accepted because nothing is left
    // after it. An empty text still goes round once and, like the gap in "3,,41", ends as an
    // unknown level.
    do {
        const size_t komma = std::min(rest.find(','), rest.size());
        const std::string code = TrimSpaces(rest.substr(0, komma));
        rest.remove_prefix(std::min(komma + 1, rest.size()));
        size_t i = 1;
        // An empty code is ruled out first, as it would otherwise equal a level line that has no
        // code. A code that Windows-1252 cannot hold converts to nothing, differs from each entry
        // and so also runs to the end.
        while (i < keuze.entries.size() && (code.empty() || LevelCode(keuze.entries[i]) != Cp1252(code)))
            ++i;
        if (i == keuze.entries.size())
            throw Failure("Onbekend niveau '" + code + "'; de niveaulijst kent: " + KnownLevels(keuze) + ".");
        // A repeated code sets the same flag again: "3,3" selects what "3" does.
        keuze.geselecteerd[i] = true;
    } while (!rest.empty());
    // The combination is judged after all codes are read, and just when two or more levels are
    // selected; one level by itself is not put to Refusal.
    if (keuze.SelectedCount() >= 2 && Refusal(keuze))
        throw Failure(MessageText(p.ini->FoutieveSelectie()));
    return keuze;
}

// The list as the export reads it: every row selected, the window's column headers.
class AllRows final : public IListRows {
public:
    // Holds references to the list and to rijen, so both must outlive this object; WriteExport
    // keeps it no longer than its own call.
    AllRows(const Program& p, const std::vector<int32_t>& rijen)
        : mLijst(p.classificatie.moSynoniemList)
        , mRijen(rijen)
        , mKoppen{p.ini->Col1(), p.ini->Col2(), p.ini->Col3(), p.ini->Col4(),
                  p.ini->Col5(), p.ini->Col6(), p.ini->Col7()} {}

    int32_t RowCount() const override { return static_cast<int32_t>(mRijen.size()); }
    std::string_view Text(int32_t row, int column) const override {
        // Two shifts meet here: row counts from 1 while rijen counts from 0, and the index found
        // there is 0-based while the list is not. With rijen[0] = 7, row 1 reads list row 8.
        return ListColumns::Text(mLijst, mRijen[static_cast<size_t>(row - 1)] + 1, column);
    }
    bool IsSelected(int32_t) const override { return true; }
    std::string HeaderText(int column) const override {
        // A column outside the range gets an empty header instead of a read beyond the array.
        return column >= 1 && column <= ListColumns::kAantal ? mKoppen[static_cast<size_t>(column - 1)] : "";
    }

private:
    const vemkern::CSynoniemList& mLijst;
    const std::vector<int32_t>& mRijen;
    std::array<std::string, ListColumns::kAantal> mKoppen;
};

void WriteJson(const Program& p, const std::vector<int32_t>& rijen, const std::vector<int32_t>* scores,
               const Writer& schrijf) {
    JsonRecords::EducationWriter velden(p.classificatie);
    std::string uit = "[";
    for (size_t r = 0; r < rijen.size(); ++r) {
        uit += r == 0 ? "\n{" : ",\n{";
        velden.AppendFields(uit, rijen[r]);
        if (scores)
            uit += ",\"score\":" + std::to_string((*scores)[r]);
        uit += '}';
        if (uit.size() > (1u << 20)) {
            schrijf(uit);
            uit.clear();
        }
    }
    uit += rijen.empty() ? "]\n" : "\n]\n";
    schrijf(uit);
}

void WriteTsv(const Program& p, const std::vector<int32_t>& rijen, const std::vector<int32_t>* scores,
              const Writer& schrijf) {
    std::string uit;
    for (int kolom = 1; kolom <= 5; ++kolom)
        uit += std::string(kolom > 1 ? "\t" : "") + kVeldNamen[kolom - 1];
    // The header is written even when no rows follow, and its score column must go with the extra
    // field on each row below.
    uit += scores ? "\tscore\n" : "\n";
    for (size_t r = 0; r < rijen.size(); ++r) {
        for (int kolom = 1; kolom <= 5; ++kolom) {
            if (kolom > 1)
                uit += '\t';
            TsvField(uit, Utf8(ListColumns::Text(p.classificatie.moSynoniemList, rijen[r] + 1, kolom)));
        }
        uit += scores ? "\t" + std::to_string((*scores)[r]) + "\n" : "\n";
        if (uit.size() > (1u << 20)) {
            schrijf(uit);
            uit.clear();
        }
    }
    // Writes what is left since the last hand-over; that can be nothing, which the writer must
    // accept.
    schrijf(uit);
}

// txt and csv as the window saves the whole list; nothing at all for an empty list, which
// the window cannot save.
void WriteExport(const Program& p, const std::vector<int32_t>& rijen, Format formaat, TextBytes bytes,
                 const Writer& schrijf) {
    if (rijen.empty())
        return;
    const AllRows rows(p, rijen);
    const auto format = formaat == Format::Csv ? ExportFormats::Format::Csv : ExportFormats::Format::Text;
    const auto codering = bytes == TextBytes::Windows1252 ? ExportEncoding::Encoding::Windows1252
                                                          : ExportEncoding::Encoding::Utf8;
    if (bytes == TextBytes::Utf8 && ExportEncoding::StartsWithBom(codering, format))
        schrijf(ExportEncoding::kUtf8Bom);
    ExportContent::Write(ExportCommands::Command::SaveSelection, format, rows,
                         ExportEncoding::InEncoding(codering, schrijf));
}

void DecodeText(std::string& uit, const std::string& code, const Decode::Parts& delen) {
    uit += code + "\n";
    for (size_t i = 0; i < delen.size(); ++i) {
        std::string regel = Decode::kPanelLabels[i];
        // The label is brought to 15 characters so that the codes line up; a longer one would be
        // cut off. An unknown part shows its label alone.
        if (delen[i].bekend) {
            regel.resize(15, ' ');
            regel += Utf8(delen[i].code) + " " + Utf8(delen[i].omschrijving);
        }
        uit += regel + "\n";
    }
}

constexpr auto& kConversieVelden = JsonRecords::kConversionFields;
using ConversionFields = JsonRecords::ConversionValues;

// The columns must follow the order in which Decode writes a tsv row: code, known or not, a code
// and description per part, then the conversions.
std::string DecodeTsvHeader() {
    std::string kop = "vemcode\tbekend";
    for (const char* lijst : Decode::kPanelLists)
        kop += std::string("\t") + lijst + "_code\t" + lijst + "_omschrijving";
    for (const char* veld : kConversieVelden)
        kop += std::string("\t") + veld;
    return kop + "\n";
}

} // namespace

// A single word that cannot be converted makes the whole result nothing, whereas no words at all
// give an empty text. Callers have to keep those two apart.
std::optional<std::string> FilterText(const std::vector<std::string>& woorden) {
    std::string filter;
    for (const std::string& woord : woorden) {
        const auto cp1252 = Cp1252(woord);
        if (!cp1252)
            return std::nullopt;
        filter += (filter.empty() ? "" : " ") + *cp1252;
    }
    return filter;
}

std::optional<std::vector<std::string>> FilterWords(const std::vector<std::string>& woorden) {
    // Goes through the joined text instead of taking the arguments as words, because one quoted
    // argument can itself hold spaces.
    const std::optional<std::string> filter = FilterText(woorden);
    if (!filter)
        return std::nullopt;
    SearchQuery query;
    query.filterText = filter;
    return FillWords(query);
}

LoadScope SearchScope(const Command& o) {
    LoadScope scope;
    const auto woorden = FilterWords(o.words);
    // Likeness may find any education, also one without the words; an old code one under its
    // new code.
    if (!woorden || o.likeness || o.oldCodes)
        return scope;
    scope.withoutAccents = o.ignoreAccents;
    for (std::string& stuk : DistinctWords(RequiredPieces(*woorden, FilterOptions{o.ignoreAccents})))
        if (!stuk.empty())
            scope.pieces.push_back(std::move(stuk));
    return scope;
}

SearchQuery QueryOf(const Program& p, const Command& o) {
    const Classification& c = p.classificatie;
    LevelChoice niveaus = ChooseLevels(p, o.levels);
    const std::string knoop = o.node ? Cp1252(*o.node).value_or("?") : c.moTopNode->Code();
    if (o.node && knoop != c.moTopNode->Code() && !c.moTopNode->FindNode(knoop))
        throw Failure("Onbekende knoop '" + *o.node +
                      "': geen sector, subsector, rubrieksgroep of rubriek van de classificatie.");
    return {std::move(niveaus), "K" + knoop, FilterText(o.words), FilterOptions{o.ignoreAccents}};
}

Selection ChooseSelection(const Program& p, const Command& o) {
    const SearchQuery query = QueryOf(p, o);
    // QueryOf has made sure that the node exists, but the tree built here is the one for the
    // chosen levels and may lack it. The rule can therefore be empty, and callers must test knoop
    // before they dereference it.
    const std::vector<TreeRow> boom = TreeForLevels(*p.classificatie.moTopNode, LevelTokens(query.levels));
    return {query.levels, NodeRuleOf(boom, query.nodeKey)};
}

namespace {

// Writes each child's code before going down into it, which gives the depth-first order. The group
// passed in is not written itself, so the top node is absent from the list. Items count from 1.
void AppendNodeCodes(const vemkern::CGroupNode& groep, std::string& uit) {
    const vemkern::CNodes& kinderen = groep.SubNodes();
    for (int32_t i = 1; i <= kinderen.Count(); ++i) {
        const std::shared_ptr<vemkern::INode> kind = kinderen.Item(i);
        uit += Utf8(kind->Code()) + "\n";
        if (const auto subgroep = std::dynamic_pointer_cast<vemkern::CGroupNode>(kind))
            AppendNodeCodes(*subgroep, uit);
    }
}

} // namespace

std::string CompletionValues(const Program& p, std::string_view soort) {
    std::string uit;
    // Other kinds than "knoop" fall through to the level codes; an unknown kind is not refused.
    if (soort == "knoop") {
        AppendNodeCodes(*p.classificatie.moTopNode, uit);
        return uit;
    }
    for (const std::string& regel : p.classificatie.levelLines)
        if (const std::string code = LevelCode(regel); !code.empty())
            uit += Utf8(code) + "\n";
    return uit;
}

SearchAnswer SearchAnswerOf(const Program& p, const Command& o, const Conversion::Tables* tabellen) {
    SearchQuery query = QueryOf(p, o);
    query.ranked = o.likeness;
    query.oldCodes = o.oldCodes;
    if (o.likeness) {
        // The words as the engine reads them: a character Windows-1252 lacks is no reason to
        // find nothing.
        std::string getypt;
        for (const std::string& woord : o.words)
            getypt += (getypt.empty() ? "" : " ") + Matching::TypedCp1252(woord);
        query.filterText = std::move(getypt);
    }
    AnswerSources sources;
    if (tabellen)
        sources.oldCodes = Conversion::OldCodesOf(p.classificatie, *tabellen);
    SearchAnswer answer = AnswerTo(p.classificatie, query, sources);
    if (!answer.ranked)
        Lookup::WindowOrder(p.classificatie).Sort(answer.rows);
    return answer;
}

Searcher EncodeSearcher(const Program& p, const Command& o) {
    const Classification& c = p.classificatie;
    const Selection selectie = ChooseSelection(p, o);
    if (!selectie.knoop)
        return [](const std::string&, int32_t) {
            return Matching::Ranking{};
        };
    const Matching::MatchIndex& index = Matching::IndexOf(c);
    // Without --niveau and --knoop every education is admitted and none needs asking.
    std::shared_ptr<const std::vector<uint8_t>> toegelaten;
    if (o.levels || o.node) {
        auto lijst = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(c.Count()), 0);
        for (const int32_t i : FillList(c, *selectie.knoop, selectie.keuze, {}))
            (*lijst)[static_cast<size_t>(i)] = 1;
        toegelaten = std::move(lijst);
    }
    return [&index, toegelaten](const std::string& tekst, int32_t max) {
        Matching::RankOptions opties{static_cast<size_t>(std::max(max, 1))};
        if (toegelaten)
            opties.admits = [&lijst = *toegelaten](int32_t i) {
                return lijst[static_cast<size_t>(i)] != 0;
            };
        return index.RankCounted(tekst, opties);
    };
}

void WriteList(const Program& p, const std::vector<int32_t>& rijen, Format formaat, TextBytes bytes,
               const Writer& schrijf, const std::vector<int32_t>* scores) {
    switch (formaat) {
    case Format::Txt:
    case Format::Csv:
        WriteExport(p, rijen, formaat, bytes, schrijf);
        break;
    case Format::Tsv:
        WriteTsv(p, rijen, scores, schrijf);
        break;
    case Format::Json:
        WriteJson(p, rijen, scores, schrijf);
        break;
    }
}

bool Decode(const Program& p, const Conversion::Tables& tabellen, const std::vector<std::string>& codes,
            Format formaat, const Writer& schrijf) {
    bool alles = true;
    std::string uit = formaat == Format::Json ? "[" : formaat == Format::Tsv ? DecodeTsvHeader() : "";
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto code = Cp1252(codes[i]);
        const bool vemCode = code && Decode::HasCodeLength(*code);
        const Decode::Parts delen =
            vemCode ? Decode::PartsOf(*code, p.classificatie.moCodering) : Decode::Parts{};
        const bool bekend =
            std::all_of(delen.begin(), delen.end(), [](const Decode::Part& d) { return d.bekend; });
        alles = alles && bekend;
        const ConversionFields conversie =
            vemCode ? JsonRecords::ConversionValuesOf(tabellen, *code) : ConversionFields{};
        if (formaat == Format::Json) {
            uit += i == 0 ? "\n" : ",\n";
            JsonRecords::AppendDecoded(uit, codes[i], bekend, delen, conversie);
        } else if (formaat == Format::Tsv) {
            TsvField(uit, codes[i]);
            uit += bekend ? "\ttrue" : "\tfalse";
            for (const Decode::Part& deel : delen)
                for (const std::string* veld : {&deel.code, &deel.omschrijving}) {
                    uit += '\t';
                    TsvField(uit, Utf8(*veld));
                }
            for (const std::string& veld : conversie) {
                uit += '\t';
                TsvField(uit, Utf8(veld));
            }
            uit += '\n';
        } else {
            if (i > 0)
                uit += '\n';
            DecodeText(uit, codes[i], delen);
        }
    }
    if (formaat == Format::Json)
        uit += codes.empty() ? "]\n" : "\n]\n";
    schrijf(uit);
    return alles;
}

} // namespace VemZoek
