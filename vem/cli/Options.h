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
    Nothing, // a switch
    Map,     // a folder
    File,    // a file, or "-" for standard input
    Choice,  // one of the option's choices
    Number,  // a whole number
    Text,    // any text
    Levels,  // level codes of the program folder's level list, separated by commas
    Node,    // a code of the program folder's tree
};

struct Option {
    std::string_view name;      // "--formaat"
    std::string_view shortName; // "-h", or empty
    std::string_view argument;  // the argument's name in the help ("FORMAAT"); empty for a switch
    Argument kind;
    std::string_view choices;     // the choices, separated by spaces (Argument::Choice)
    std::string_view explanation; // one sentence in Dutch
};

std::span<const Option> OptionTable();

// The option the completion script asks for the values of --niveau and --knoop with: not
// in the option table, so neither the help nor the manual page shows it.
inline constexpr std::string_view kAanvulOptie = "--aanvulwaarden";
// Its value for an option of that kind ("niveau", "knoop"); empty for other kinds.
std::string_view CompletionKind(Argument kind);

// An example command line with what it does, for the help text and the manual page.
struct Example {
    std::string_view command;
    std::string_view explanation;
};
std::span<const Example> Examples();

// The most matches --max writes per line: each costs four columns on every line of the
// tsv, found or not, so that the output grows with it whatever is found.
inline constexpr int32_t kMaxCandidates = 1000;

enum class Mode {
    Search,
    Decoding,
    Encoding,
    OldCode,
    Compare,
    Learn,
    MergeBooks,
    Quality,
    Help,
    Version,
    BashCompletion,
    Man,
    CompletionValues
};
enum class Format { Txt, Csv, Tsv, Json };

// One parsed command line.
struct Command {
    Mode mode = Mode::Search;
    std::optional<std::string> folder; // --map: the program folder
    std::optional<std::string> levels; // --niveau: level codes separated by commas
    std::optional<std::string> node;   // --knoop: a code of the tree
    Format format = Format::Txt;
    bool ignoreAccents = false;
    bool utf8 = false;
    std::string encodeFile;           // --codeer: a file, or "-"
    std::string oldCode;              // --oude-code: an old field code
    std::string compareFolder;        // --vergelijk: the other edition's program folder
    bool likeness = false;            // --gelijkenis: a ranked search
    bool oldCodes = false;            // --conversies: an old field code lists its new code's educations too
    int32_t max = 5;                  // --max: matches written per line
    std::optional<int32_t> threshold; // --drempel: the score from which a line is coded automatically
    std::optional<std::string> answerColumn; // --kolom: a table's answers column, by name or number
    std::optional<std::string> keepColumns;  // --behoud: a table's columns carried into the output
    bool codeLevel = true;                 // --niveau-van-codering: decided on the VEM code, else the number
    int32_t threads = 0;                   // --draden: worker threads; 0 = one per processor
    std::vector<std::string> words;        // search words, or the codes to decode
    std::string completionKind;            // --aanvulwaarden: "niveau" or "knoop"
    std::optional<std::string> answerBook; // --antwoordenboek: the answer book
    std::string learnFile;                 // --leer: a saved coding result
    std::string mergeFile;                 // --samenvoegen: another answer book
    std::string qualityFile;               // --kwaliteit: answers with their right education number
};

// A command line that cannot be run: unknown option, missing or wrong argument, options
// that do not go together. The message is Dutch and names what is wrong.
class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Throws OptionError.
Command ReadCommand(std::span<const std::string_view> argumenten);

} // namespace VemZoek
