#pragma once

#include "cli/Encode.h"
#include "cli/Options.h"
#include "cli/Program.h"
#include "io/search/LoadClassification.h"
#include "rules/conversion/ConversionTables.h"
#include "rules/search/SearchAnswer.h"
#include "rules/search/SearchQuery.h"
#include "rules/search/SearchRules.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Searching and decoding as the search window does, for vem-zoek.
namespace VemZoek {

using Writer = std::function<void(std::string_view bytes)>;

// The level selection and the node of the options (--niveau, --knoop). A level or node
// that the classification does not have, or a refused level combination, raises Failure.
struct Selection {
    LevelChoice keuze;
    std::optional<NodeRule> knoop; // nothing when the tree for these levels does not show the node
};
Selection ChooseSelection(const Program& programma, const Command& opdracht);

// The search the options ask for (--niveau, --knoop, the words, --accenten-negeren), as
// the search window makes it from its widgets. Raises Failure as ChooseSelection does.
SearchQuery QueryOf(const Program& programma, const Command& opdracht);

// What the search window answers for the options' levels, node and words
// (--accenten-negeren, --gelijkenis, --conversies among them): the rows in the window's
// order, or best first with their scores for a search on likeness. tabellen: the
// conversion tables for --conversies.
SearchAnswer SearchAnswerOf(const Program& programma, const Command& opdracht,
                            const Conversion::Tables* tabellen = nullptr);

// The look-up of --codeer: every line ranked by the matching engine among the educations
// of the options' selection, at least the first max (and always the first) with the count.
Searcher EncodeSearcher(const Program& programma, const Command& opdracht);

// The bytes of txt and csv: as the window saves them (Windows-1252), in UTF-8 as the window
// saves them with its UTF-8 option (a csv with the mark), or in UTF-8 for a terminal.
enum class TextBytes { Windows1252, Utf8, Utf8Terminal };

// Writes the list: txt and csv exactly as the window's "Opslaan volledige selectie"
// writes them with every row selected, in the bytes asked for, tsv and json in UTF-8.
// scores: per row, for tsv (a column "score") and json (a field "score").
void WriteList(const Program& programma, const std::vector<int32_t>& rijen, Format formaat, TextBytes bytes,
               const Writer& schrijf, const std::vector<int32_t>* scores = nullptr);

// Decodes each code into its six parts, as text, tsv or json; tsv and json add the
// conversions (isced, aggregaat, gewijzigd_van: empty when the tables do not know them).
// A code that has not exactly six characters has no parts. True when every code has six
// characters and the code book knows every part of each.
bool Decode(const Program& programma, const Conversion::Tables& tabellen,
            const std::vector<std::string>& codes, Format formaat, const Writer& schrijf);

// For the shell's completion, one per line in UTF-8: kind "niveau" gives the level codes of
// the level list, "knoop" the codes of the tree's nodes (sectors to rubrieken), depth first.
std::string CompletionValues(const Program& programma, std::string_view soort);

// The command line's words as the filter box would hold them typed one after another with
// spaces; nothing when a word holds a character that Windows-1252 does not have (such a
// word matches no education).
std::optional<std::string> FilterText(const std::vector<std::string>& woorden);
// The filter words of that text.
std::optional<std::vector<std::string>> FilterWords(const std::vector<std::string>& woorden);

// What a search needs loaded: the educations that can match its words (they hold every
// word's required piece) and the whole tree. The fill over them lists what it lists over
// all, so the rest is never kept.
LoadScope SearchScope(const Command& o);

} // namespace VemZoek
