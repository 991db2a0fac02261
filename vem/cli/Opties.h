#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The command line of vem-zoek: one table of options, from which the parser, the help
// text, the manual page and the shell completion are all made.
namespace VemZoek {

// What follows an option on the command line.
enum class Argument {
    Geen,    // a switch
    Map,     // a folder
    Bestand, // a file, or "-" for standard input
    Keuze,   // one of the option's choices
    Getal,   // a whole number
    Tekst,   // any text
};

struct Optie {
    std::string_view naam;     // "--formaat"
    std::string_view kort;     // "-h", or empty
    std::string_view argument; // the argument's name in the help ("FORMAAT"); empty for a switch
    Argument soort;
    std::string_view keuzes; // the choices, separated by spaces (Argument::Keuze)
    std::string_view uitleg; // one sentence in Dutch
};

std::span<const Optie> OptieTabel();

// An example command line with what it does, for the help text and the manual page.
struct Voorbeeld {
    std::string_view opdracht;
    std::string_view uitleg;
};
std::span<const Voorbeeld> Voorbeelden();

enum class Modus { Zoeken, Decoderen, Coderen, Hulp, Versie, BashCompletion, Man };
enum class Formaat { Txt, Csv, Tsv, Json };

// One parsed command line.
struct Opdracht {
    Modus modus = Modus::Zoeken;
    std::optional<std::string> map;    // --map: the program folder
    std::optional<std::string> niveau; // --niveau: level codes separated by commas
    std::optional<std::string> knoop;  // --knoop: a code of the tree
    Formaat formaat = Formaat::Txt;
    bool accentenNegeren = false;
    bool utf8 = false;
    std::string codeerBestand; // --codeer: a file, or "-"
    int32_t max = 5;           // --max: matches written per line
    int32_t draden = 0;        // --draden: worker threads; 0 = one per processor
    std::vector<std::string> woorden; // search words, or the codes to decode
};

// A command line that cannot be run: unknown option, missing or wrong argument, options
// that do not go together. The message is Dutch and names what is wrong.
class OptieFout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Throws OptieFout.
Opdracht LeesOpdracht(std::span<const std::string_view> argumenten);

} // namespace VemZoek
