/*
 * Holds the Dutch word knowledge behind the matching: tables of filler words, level words and
 * abbreviations, and rules that derive plural and singular forms from the spelling alone. The
 * lookups compare whole folded words, so both the tables and the arguments must be folded already.
 * Abbreviations come from the built-in table or from a document's text, and both sources pass the
 * meanings through FoldedWords so that they have the same shape. The rules may produce forms that
 * are no words; the matcher looks each one up in its vocabulary and uses only those it finds.
 */
#include "rules/matching/DutchWords.h"

#include "rules/matching/TextWords.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Matching {

namespace {

// A word added here weighs a fifth of its normal weight in the matcher, both when typed and in a
// name.
constexpr std::array kFillers = {
    "aan",     "afgerond", "als",       "behaald",  "bij",      "cursus",  "de",        "diploma",
    "door",    "een",      "en",        "gedaan",   "gediplomeerd", "gevolgd", "het", "in",
    "met",     "naar",     "of",        "om",       "op",       "opleiding", "opleidingen", "over",
    "richting", "studie",  "studies",   "te",       "tot",      "uit",     "van",       "voor",
};

// A word added here no longer matches by prefix in the matcher, and takes part in typo matching
// only from seven letters on.
constexpr std::array kLevelWords = {
    "ad",      "associate", "bachelor", "basisberoepsopleiding", "basisonderwijs", "bb",
    "entree",  "entreeopleiding", "gl", "havo", "hbo", "kb", "lbo", "master", "mavo", "mbo",
    "middenkaderopleiding", "postdoc", "postdoctoraal", "promotie", "tl", "vakopleiding",
    "vmbo",    "vwo",       "wo",
};

// The common abbreviations, as data: the abbreviation, then the words it stands for.
constexpr std::pair<const char*, const char*> kCommon[] = {
    {"ad", "associate degree"},
    {"ba", "bachelor of arts"},
    {"bsc", "bachelor of science"},
    {"ma", "master of arts"},
    {"msc", "master of science"},
    {"llb", "bachelor of laws"},
    {"llm", "master of laws"},
    {"mba", "master of business administration"},
    {"phd", "promotie"},
    {"bbl", "beroepsbegeleidende leerweg"},
    {"bol", "beroepsopleidende leerweg"},
    {"bb", "basisberoepsgerichte leerweg"},
    {"kb", "kaderberoepsgerichte leerweg"},
    {"gl", "gemengde leerweg"},
    {"tl", "theoretische leerweg"},
    {"vmbo", "voorbereidend middelbaar beroepsonderwijs"},
    {"mbo", "middelbaar beroepsonderwijs"},
    {"hbo", "hoger beroepsonderwijs"},
    {"wo", "wetenschappelijk onderwijs"},
    {"havo", "hoger algemeen voortgezet onderwijs"},
    {"vwo", "voorbereidend wetenschappelijk onderwijs"},
    {"mavo", "middelbaar algemeen voortgezet onderwijs"},
    {"lbo", "lager beroepsonderwijs"},
    {"vavo", "voortgezet algemeen volwassenenonderwijs"},
    {"pabo", "pedagogische academie basisonderwijs"},
    {"mwd", "maatschappelijk werk en dienstverlening"},
    {"sph", "sociaal pedagogische hulpverlening"},
    {"spw", "sociaal pedagogisch werk"},
    {"cmv", "culturele en maatschappelijke vorming"},
    {"hrm", "human resource management"},
    {"ict", "informatie en communicatietechnologie"},
    {"nt2", "nederlands als tweede taal"},
    {"vt", "voltijd"},
    {"dt", "deeltijd"},
    {"mkb", "midden en kleinbedrijf"},
    {"ckv", "culturele en kunstzinnige vorming"},
};

bool In(const auto& lijst, std::string_view woord) {
    return std::find(lijst.begin(), lijst.end(), woord) != lijst.end();
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
// Tests the range a to z as well, so a digit is neither a vowel nor a consonant.
bool IsConsonant(char c) { return c >= 'a' && c <= 'z' && !IsVowel(c); }

// The singular stem of a plural in -en: "kassen" -> "kas", "leraren" -> "leraar",
// "opleidingen" -> "opleiding".
void SingularsOfEn(std::string_view stam, std::vector<std::string>& vormen) {
    // The bare stem is always a candidate: "opleidingen" arrives here as "opleiding".
    vormen.emplace_back(stam);
    const size_t n = stam.size();
    // Undoubles the last consonant: "kass" gives "kas".
    if (n >= 2 && stam[n - 1] == stam[n - 2] && IsConsonant(stam[n - 1]))
        vormen.emplace_back(stam.substr(0, n - 1));
    // Doubles a single vowel between consonants: "lerar" gives "leraar". The letter i is left out
    // because Dutch does not write a long i as "ii".
    if (n >= 3 && IsConsonant(stam[n - 1]) && IsVowel(stam[n - 2]) && !IsVowel(stam[n - 3]) && stam[n - 2] != 'i')
        vormen.push_back(std::string(stam.substr(0, n - 1)) + stam[n - 2] + stam[n - 1]);
    if (n >= 1 && (stam[n - 1] == 'z' || stam[n - 1] == 'v')) // "reizen" -> "reis", "golven" -> "golf"
        vormen.push_back(std::string(stam.substr(0, n - 1)) + (stam[n - 1] == 'z' ? 's' : 'f'));
}

// The plurals in -en of a singular: "kas" -> "kassen", "leraar" -> "leraren".
void PluralsInEn(std::string_view woord, std::vector<std::string>& vormen) {
    const std::string w(woord);
    vormen.push_back(w + "en");
    const size_t n = w.size();
    // A double vowel loses one letter before -en, "leraar" to "leraren"; otherwise a single vowel
    // makes the consonant double, "kas" to "kassen". The second branch accepts two-letter words,
    // which have no letter before the vowel to look at.
    if (n >= 3 && IsConsonant(w[n - 1]) && IsVowel(w[n - 2]) && w[n - 2] == w[n - 3])
        vormen.push_back(w.substr(0, n - 2) + w[n - 1] + "en");
    else if (n >= 2 && IsConsonant(w[n - 1]) && IsVowel(w[n - 2]) && (n < 3 || !IsVowel(w[n - 3])))
        vormen.push_back(w + w[n - 1] + "en");
    // The reverse of the z and v rule above: "reis" gives "reizen".
    if (n >= 2 && (w[n - 1] == 's' || w[n - 1] == 'f') && !IsConsonant(w[n - 2]))
        vormen.push_back(w.substr(0, n - 1) + (w[n - 1] == 's' ? "zen" : "ven"));
}

} // namespace

bool IsFiller(std::string_view folded) { return In(kFillers, folded); }

bool IsLevelWord(std::string_view folded) { return In(kLevelWords, folded); }

// The result is either a literal or the argument's own view, so it may be kept no longer than the
// text passed in.
std::string_view LevelFileWord(std::string_view folded) {
    if (folded == "bb" || folded == "kb" || folded == "gl" || folded == "tl")
        return "vmbo";
    if (folded == "entree")
        return "entreeopleiding";
    if (folded == "postdoc")
        return "postdoctoraal";
    return folded;
}

// For "kas" the result is "kasen", "kasn", "kass", "kassen" and "kazen", in that order.
std::vector<std::string> NumberForms(std::string_view w) {
    std::vector<std::string> vormen;
    // Very short words and words that end in a digit, such as "nt2", have no forms.
    if (w.size() < 3 || !std::isalpha(static_cast<unsigned char>(w.back())))
        return vormen;
    const std::string woord(w);
    vormen.push_back(woord + "s");
    vormen.push_back(woord + "n");
    PluralsInEn(w, vormen);
    if (w.ends_with("s") && w.size() >= 4)
        vormen.emplace_back(w.substr(0, w.size() - 1));
    // The letter before the "e" must not be another "e", which keeps "steen" from giving "stee".
    if (w.ends_with("n") && w.size() >= 4 && w[w.size() - 2] == 'e' && w[w.size() - 3] != 'e')
        vormen.emplace_back(w.substr(0, w.size() - 1)); // "studien" -> "studie", "bacterien"
    // Five letters at least, so that three or more remain as the stem.
    if (w.ends_with("en") && w.size() >= 5)
        SingularsOfEn(w.substr(0, w.size() - 2), vormen);
    // Several rules can give the same form, and unique removes only neighbours that are equal,
    // hence the sort.
    std::sort(vormen.begin(), vormen.end());
    vormen.erase(std::unique(vormen.begin(), vormen.end()), vormen.end());
    std::erase(vormen, woord);
    return vormen;
}

const std::vector<Abbreviation>& CommonAbbreviations() {
    // Built once, at the first call, and kept until the program ends, so callers may hold on to
    // the reference. Its initialization is thread-safe by the language.
    static const std::vector<Abbreviation> lijst = [] {
        std::vector<Abbreviation> l;
        // Only the meanings are folded here; the abbreviations in the table must be written in
        // folded form.
        for (const auto& [afkorting, woorden] : kCommon)
            l.push_back({afkorting, FoldedWords(woorden)});
        return l;
    }();
    return lijst;
}

std::vector<Abbreviation> AbbreviationsOfDocument(std::string_view tekst) {
    std::vector<Abbreviation> lijst;
    while (!tekst.empty()) {
        // Without a line end the search gives npos, and the minimum turns that into the rest of
        // the text.
        const size_t eind = std::min(tekst.find_first_of("\r\n"), tekst.size());
        const std::string_view regel = tekst.substr(0, eind);
        // Removes one line-end character at most, so CR LF leaves an empty line behind, which is
        // passed over below. The minimum keeps the last line from removing more than there is.
        tekst.remove_prefix(std::min(eind + 1, tekst.size()));
        const size_t einde = regel.find_first_of(" \t");
        // Passes over lines that start with a blank and lines without any, empty ones included.
        if (einde == 0 || einde == std::string_view::npos)
            continue;
        const size_t woorden = regel.find_first_not_of(" \t", einde);
        // In "bsc  bachelor of science" the blank is at 3 and the words start at 5, a gap of 2, so
        // the line counts; with one space the gap is 1 and it is ordinary text. A tab is enough by
        // itself. The npos test must come first, before the subtraction.
        if (woorden == std::string_view::npos || (regel[einde] == ' ' && woorden - einde < 2))
            continue;
        const std::vector<std::string> afkorting = FoldedWords(regel.substr(0, einde));
        std::vector<std::string> betekenis = FoldedWords(regel.substr(woorden));
        // The matcher looks abbreviations up by one typed word, so one that folds into several
        // words or none is left out. Repeated abbreviations stay separate entries, and the matcher
        // gathers their meanings under the same key.
        if (afkorting.size() == 1 && !betekenis.empty())
            lijst.push_back({afkorting[0], std::move(betekenis)});
    }
    return lijst;
}

} // namespace Matching
