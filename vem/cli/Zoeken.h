#pragma once

#include "cli/Codeer.h"
#include "cli/Opties.h"
#include "cli/Programma.h"
#include "rules/search/ZoekRegels.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Searching and decoding as the search window does, for vem-zoek.
namespace VemZoek {

using Schrijver = std::function<void(std::string_view bytes)>;

// The level selection and the node of the options (--niveau, --knoop). A level or node
// that the classification does not have, or a refused level combination, raises Fout.
struct Selectie {
    NiveauKeuze keuze;
    std::optional<NodeRegel> knoop; // nothing when the tree for these levels does not show the node
};
Selectie KiesSelectie(const Programma& programma, const Opdracht& opdracht);

// The educations (0-based indices into the synonym list) that the search window lists for
// the options' levels, node and words, in the window's order.
std::vector<int32_t> ZoekLijst(const Programma& programma, const Opdracht& opdracht);

// The look-up of --codeer: every line's words against the options' selection, accents
// ignored, matches in the window's order. Its index is built on `draden` threads.
Zoeker CodeerZoeker(const Programma& programma, const Opdracht& opdracht, unsigned draden);

// Writes the list: txt and csv exactly as the window's "Opslaan volledige selectie"
// writes them with every row selected (Windows-1252, or UTF-8 with utf8), tsv and json
// in UTF-8.
void SchrijfLijst(const Programma& programma, const std::vector<int32_t>& rijen, Formaat formaat, bool utf8,
                  const Schrijver& schrijf);

// Decodes each code into its six parts, as text or json. True when the code book knows
// every part of every code.
bool Decodeer(const Programma& programma, const std::vector<std::string>& codes, Formaat formaat,
              const Schrijver& schrijf);

// The filter words of the command line's words, as the filter box would take them typed
// one after another with spaces; nothing when a word holds a character that Windows-1252
// does not have (such a word matches no education).
std::optional<std::vector<std::string>> FilterWoorden(const std::vector<std::string>& woorden);

} // namespace VemZoek
