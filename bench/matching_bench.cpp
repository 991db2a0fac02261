// How well and how fast the matching engine finds the education an answer means.
//
// Quality: a set of answers made from the sample's own names with a fixed seed, as people
// write them in a survey or a search box (another letter case, one typo, accents left
// out, words in another order, a word left out, a filler word, a common abbreviation, a
// plural for a singular, only one or two telling words), each with the education it was
// made from. Printed per kind and overall: the share with the right education first and
// among the first three, the share without any match, and the time per answer, next to a
// simple baseline in the same run (word-set similarity: shared words / all words, over
// every name). An answer is made only from a name that no other education carries, for
// no one could tell which of them it meant.
//
// Time: `vem-zoek --codeer` of 10,000 such answers at the sample size, the whole process
// from start to its last line read through a pipe (the median of R runs), next to
// `grep -ci` of the file's first word over the file, piped to `cat`, as the peer; then, at each large size
// whose folder was made, the load and the index (made at its first call right after the load, as at the first
// ranked search), each the median of R loads, each in a fresh process, the index's memory (the growth of the
// process's resident memory while it is made, the median of the same loads) against the education file's
// size, and the time per answer once the index is made (the median of R passes over answers made from that
// classification) beside one scan of every name for a word as the peer.
//
//   matching_bench [--answers N] [--seed S] [--repetitions R] [--sizes 1000000]
// (--benchmark_repetitions=R, as scripts/bench.sh passes it on, is taken as well.)
// Reads the sample (VEM_SAMPLE_DIR) and VEM_BENCH_DATA/e<N> (scripts/bench.sh makes them).

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include "io/matching/AbbreviationsDocument.h"
#include "io/search/LoadClassification.h"
#include "io/settings/CReadIniFile.h"
#include "rules/classification/Classification.h"
#include "rules/coding/AnswerBook.h"
#include "rules/coding/DecisionLevel.h"
#include "rules/matching/Matcher.h"
#include "rules/matching/TextWords.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/text/Accents.h"
#include "rules/text/Text.h"
#include "rules/threads/Parallel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Loaded {
    Classification c;
    std::string abbreviations;
};

Loaded Load(const std::string& folder) {
    SetProgramFolder(QString::fromStdString(folder));
    const CReadIniFile ini;
    Loaded l{LoadClassification(ini), Matching::AbbreviationsDocument(ini)};
    SetProgramFolder({});
    if (l.c.loadError)
        Fail(l.c.loadError->toStdString());
    return l;
}

enum Kind {
    Case,
    Typo,
    Accents,
    Order,
    Omitted,
    Filler,
    Abbreviation,
    Plural,
    Telling,
    AsTyped,
    Split,
    Joined,
    English,
    Mixed,
    kKinds
};
constexpr const char* kKindNames[kKinds] = {
    "letter case",    "one typo",        "accents left out", "another order",      "a word left out",
    "a filler word",  "abbreviation",    "plural/singular",  "only telling words", "abbrev. as typed",
    "compound split", "compound joined", "English",          "two mixed"};

struct Answer {
    Kind kind;
    std::string text; // Windows-1252
    std::string number;
    std::string code; // its VEM code
};

// Phrases of the names and what people write for them, both ways.
const std::vector<std::pair<std::string, std::string>> kShortForms = {
    {"Associate degree", "Ad"},
    {"Bachelor of Science", "BSc"},
    {"basisberoepsgerichte leerweg", "bb"},
    {"Human resource management", "hrm"},
    {"Hbo-bachelor", "hbo bachelor"},
    {"Wo-bachelor", "wo bachelor"},
    {"Wo-master", "wo master"},
    {"(deeltijd)", "dt"},
    {"(voltijd)", "vt"},
    {"Mbo 4", "mbo niveau 4"},
    {"Mbo 2", "mbo niveau 2"},
    {"Mbo 1", "mbo niveau 1"},
    {"Ad ", "Associate degree "},
    {"Hbo-ad", "Associate degree"},
    {"Nederlands als tweede taal", "NT2"},
    {"Informatie- en communicatietechnologie", "ict"},
};
// What people type for phrases of the names: glued level digits, dotted and hyphenated
// abbreviations, short forms and level words that mean the same.
const std::vector<std::pair<std::string, std::string>> kAsTyped = {
    {"hbo-bachelor verpleegkunde", "hbo-v"},
    {"hbo verpleegkunde", "hbo-v"},
    {"bachelor verpleegkunde", "hbo-v"},
    {"mbo 2", "mbo2"},
    {"mbo 4", "mbo4"},
    {"bachelor of science", "b.sc."},
    {"doctoraal", "drs."},
    {"professionele master", "pm"},
    {"psychologie", "psy"},
    {"elektrotechniek", "e-techniek"},
    {"middenkaderopleiding", "mbo 4"},
    {"basisberoepsopleiding", "mbo 2"},
    {"vakopleiding", "mbo 3"},
    {"entreeopleiding", "mbo 1"},
    {"associate degree", "ad"},
    {"hbo-ad", "ad"},
    {"wo-master", "master"},
    {"wo-bachelor", "bachelor"},
    {"hbo-bachelor", "hbo"},
    {"bedrijfskunde", "bedrijfsk."},
    {"bouwkunde", "bouwk."},
};

// The English an answer may be written in, word for word (the generator's own list).
const std::map<std::string, std::string> kToEnglish = {
    {"hbo-bachelor", "bachelor's"},
    {"wo-bachelor", "bachelor's"},
    {"bachelor", "bachelor's"},
    {"wo-master", "master's"},
    {"master", "master's"},
    {"mbo", "vocational"},
    {"cursus", "course"},
    {"promotietraject", "phd"},
    {"verpleegkunde", "nursing"},
    {"werktuigbouwkunde", "mechanical engineering"},
    {"elektrotechniek", "electrical engineering"},
    {"leraar", "teacher"},
    {"economie", "economics"},
    {"rechten", "law"},
    {"akkerbouw", "arable farming"},
    {"tuinbouw", "horticulture"},
    {"natuurkunde", "physics"},
    {"scheikunde", "chemistry"},
    {"wiskunde", "mathematics"},
    {"biologie", "biology"},
    {"geschiedenis", "history"},
    {"aardrijkskunde", "geography"},
    {"psychologie", "psychology"},
    {"sociologie", "sociology"},
    {"filosofie", "philosophy"},
    {"geneeskunde", "medicine"},
    {"farmacie", "pharmacy"},
    {"fysiotherapie", "physiotherapy"},
    {"informatica", "computer science"},
    {"bouwkunde", "architecture"},
    {"muziek", "music"},
    {"dans", "dance"},
    {"nederlands", "dutch"},
    {"engels", "english"},
    {"duits", "german"},
    {"frans", "french"},
    {"spaans", "spanish"},
    {"communicatie", "communication"},
    {"journalistiek", "journalism"},
    {"toerisme", "tourism"},
    {"logistiek", "logistics"},
    {"marketing", "marketing"},
    {"sport", "sports"},
    {"bedrijfskunde", "business administration"},
    {"en", "and"},
    {"van", "of"},
    {"met", "with"},
    {"specialisatie", "specialisation"},
    {"richting", "track"},
    {"voltijd", "full-time"},
    {"deeltijd", "part-time"},
    {"duaal", "dual"},
    {"kunst", "art"},
    {"theater", "theatre"},
    {"technicus", "technician"},
    {"techniek", "engineering"},
    {"medewerker", "assistant"},
    {"internationaal", "international"},
    {"zorg", "care"},
    {"onderwijs", "education"},
    {"bestuurskunde", "public administration"},
    {"recht", "law"},
    {"tandheelkunde", "dentistry"},
    {"diergeneeskunde", "veterinary medicine"},
    {"kok", "chef"},
    {"kapper", "hairdresser"},
    {"beveiliging", "security"},
    {"politie", "police"},
    {"verkoop", "sales"},
    {"milieu", "environment"},
    {"voeding", "nutrition"},
};

const std::vector<std::string> kFillers = {"opleiding", "diploma", "studie",
                                           "afgerond",  "cursus",  "richting"};

std::vector<std::string> SplitSpaces(const std::string& s) {
    std::vector<std::string> woorden;
    std::stringstream in(s);
    for (std::string w; in >> w;)
        woorden.push_back(w);
    return woorden;
}

std::string Join(const std::vector<std::string>& woorden) {
    std::string s;
    for (const std::string& w : woorden)
        s += (s.empty() ? "" : " ") + w;
    return s;
}

// A word without its punctuation, as people type it.
std::string Bare(std::string w) {
    std::erase_if(w, [](char ch) { return ch == ',' || ch == '(' || ch == ')' || ch == ':'; });
    return w;
}

bool IsLetter(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0;
}

// One edit in a word of four letters or more: a letter changed, left out, doubled, or two
// neighbours swapped.
std::optional<std::string> WithTypo(const std::string& naam, std::mt19937& rng) {
    std::vector<std::string> woorden = SplitSpaces(naam);
    std::vector<size_t> lang;
    for (size_t i = 0; i < woorden.size(); ++i)
        if (Bare(woorden[i]).size() >= 4 && std::all_of(woorden[i].begin(), woorden[i].end(), [](char c) {
                return IsLetter(c) || c == ',' || c == '(' || c == ')';
            }))
            lang.push_back(i);
    if (lang.empty())
        return std::nullopt;
    std::string& w = woorden[lang[rng() % lang.size()]];
    std::string kaal = Bare(w);
    const size_t p = 1 + rng() % (kaal.size() - 2);
    switch (rng() % 4) {
    case 0:
        kaal[p] = kaal[p] == 'e' ? 'a' : 'e';
        break;
    case 1:
        kaal.erase(p, 1);
        break;
    case 2:
        kaal.insert(p, 1, kaal[p]);
        break;
    default:
        std::swap(kaal[p], kaal[p + 1]);
        break;
    }
    w = kaal;
    return Join(woorden);
}

// The Dutch plural of a word with an ending whose plural is regular.
std::optional<std::string> PluralOf(const std::string& w) {
    for (const char* eind : {"ing", "iek", "ent", "ist", "eur", "ant", "aat", "ief"})
        if (w.ends_with(eind) && w.size() >= 6)
            return w.ends_with("aat")   ? w.substr(0, w.size() - 3) + "aten"
                   : w.ends_with("ief") ? w.substr(0, w.size() - 1) + "ven"
                                        : w + "en";
    for (const char* eind : {"er", "el", "ie", "or"})
        if (w.ends_with(eind) && w.size() >= 5)
            return w + "s";
    if (w.ends_with("aar") && w.size() >= 5)
        return w.substr(0, w.size() - 3) + "aren";
    return std::nullopt;
}

class Generator {
public:
    Generator(const Classification& c, unsigned seed)
        : mC(c)
        , mRng(seed) {
        std::map<std::string, std::set<std::string>> nummersPerNaam;
        for (int32_t k = 1; k <= c.Count(); ++k) {
            const std::string naam = LowerCp1252(c.moSynoniemList.Naam(k));
            nummersPerNaam[naam].insert(c.moSynoniemList.Opleidingsnummer(k));
            for (const std::string& w : Matching::FoldedWords(naam))
                mNummers[w].insert(c.moSynoniemList.Opleidingsnummer(k));
        }
        for (int32_t k = 1; k <= c.Count(); ++k)
            if (nummersPerNaam[LowerCp1252(c.moSynoniemList.Naam(k))].size() == 1)
                mEigen.push_back(k);
        for (int32_t k = 1; k <= c.Count(); ++k)
            mNummersPerTekst[WordsKey(c.moSynoniemList.Naam(k))].insert(c.moSynoniemList.Opleidingsnummer(k));
    }

    std::vector<Answer> Make(int perKind) {
        std::vector<Answer> antwoorden;
        for (int soort = 0; soort < kKinds; ++soort)
            for (int n = 0, pogingen = 0; n < perKind && pogingen < 100000; ++pogingen) {
                const int32_t k = mEigen[mRng() % mEigen.size()];
                auto tekst = Variant(static_cast<Kind>(soort), mC.moSynoniemList.Naam(k));
                if (tekst && NameOfAnother(*tekst, mC.moSynoniemList.Opleidingsnummer(k)))
                    continue;
                if (tekst) {
                    antwoorden.push_back({static_cast<Kind>(soort), *tekst,
                                          mC.moSynoniemList.Opleidingsnummer(k),
                                          mC.moSynoniemList.SynVEMCode(k)});
                    ++n;
                }
            }
        return antwoorden;
    }

private:
    // The words of a text in the engine's reading, in the order of the alphabet.
    static std::string WordsKey(const std::string& tekst) {
        std::vector<std::string> woorden = Matching::Words(tekst);
        std::sort(woorden.begin(), woorden.end());
        std::string sleutel;
        for (const std::string& w : woorden)
            sleutel += (sleutel.empty() ? "" : " ") + w;
        return sleutel;
    }
    // A variant that holds the words of another education's name and no others is no
    // variant of this one: whoever wrote it meant the other.
    bool NameOfAnother(const std::string& tekst, const std::string& nummer) const {
        const auto n = mNummersPerTekst.find(WordsKey(tekst));
        return n != mNummersPerTekst.end() && (n->second.size() > 1 || !n->second.contains(nummer));
    }

    std::optional<std::string> Variant(Kind soort, const std::string& naam) {
        std::vector<std::string> woorden = SplitSpaces(naam);
        switch (soort) {
        case Case: {
            std::string s = naam;
            const bool hoog = mRng() % 2;
            for (char& ch : s)
                ch = hoog ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : LowerCp1252(ch);
            return s;
        }
        case Typo:
            return WithTypo(naam, mRng);
        case Accents: {
            const std::string zonder = WithoutAccents(naam);
            return zonder == naam ? std::nullopt : std::optional(zonder);
        }
        case Order: {
            if (woorden.size() < 2)
                return std::nullopt;
            for (std::string& w : woorden)
                w = Bare(w);
            const std::vector<std::string> eerst = woorden;
            while (woorden == eerst)
                std::shuffle(woorden.begin(), woorden.end(), mRng);
            return Join(woorden);
        }
        case Omitted: {
            if (woorden.size() < 3)
                return std::nullopt;
            woorden.erase(woorden.begin() + static_cast<std::ptrdiff_t>(mRng() % woorden.size()));
            return Join(woorden);
        }
        case Filler: {
            const std::string& vul = kFillers[mRng() % kFillers.size()];
            return mRng() % 2 ? vul + " " + naam : naam + " " + vul;
        }
        case Abbreviation:
            for (size_t start = mRng() % kShortForms.size(), i = 0; i < kShortForms.size(); ++i) {
                const auto& [lang, kort] = kShortForms[(start + i) % kShortForms.size()];
                if (const size_t p = naam.find(lang); p != std::string::npos)
                    return naam.substr(0, p) + kort + naam.substr(p + lang.size());
            }
            return std::nullopt;
        case Plural: {
            std::vector<size_t> kan;
            for (size_t i = 0; i < woorden.size(); ++i)
                if (PluralOf(LowerCp1252(Bare(woorden[i]))))
                    kan.push_back(i);
            if (kan.empty())
                return std::nullopt;
            std::string& w = woorden[kan[mRng() % kan.size()]];
            w = *PluralOf(LowerCp1252(Bare(w)));
            return Join(woorden);
        }
        case Telling:
            return TellingWords(naam);
        case AsTyped:
            return Replaced(naam, kAsTyped);
        case Split:
            return SplitCompound(woorden);
        case Joined:
            return JoinWords(woorden);
        case English:
            return InEnglish(woorden);
        case Mixed: {
            static constexpr Kind kTwee[] = {Typo, AsTyped, Split, Joined, English, Order, Case, Plural};
            const Kind eerste = kTwee[mRng() % std::size(kTwee)];
            Kind tweede = kTwee[mRng() % std::size(kTwee)];
            while (tweede == eerste)
                tweede = kTwee[mRng() % std::size(kTwee)];
            const auto half = Variant(eerste, naam);
            return half ? Variant(tweede, *half) : std::nullopt;
        }
        case kKinds:
            break;
        }
        return std::nullopt;
    }

    // The first phrase of the table that the name holds (in any letter case), replaced.
    std::optional<std::string> Replaced(const std::string& naam,
                                        const std::vector<std::pair<std::string, std::string>>& tabel) {
        const std::string laag = LowerCp1252(naam);
        for (size_t start = mRng() % tabel.size(), i = 0; i < tabel.size(); ++i) {
            const auto& [lang, kort] = tabel[(start + i) % tabel.size()];
            if (const size_t p = laag.find(lang); p != std::string::npos)
                return naam.substr(0, p) + kort + naam.substr(p + lang.size());
        }
        return std::nullopt;
    }

    // A word of the name that is two words of the classification, typed as two.
    std::optional<std::string> SplitCompound(std::vector<std::string> woorden) {
        std::vector<std::pair<size_t, size_t>> kan; // (word, where it parts)
        for (size_t i = 0; i < woorden.size(); ++i) {
            const std::string w = LowerCp1252(Bare(woorden[i]));
            for (size_t k = 4; k + 4 <= w.size(); ++k)
                if (mNummers.contains(w.substr(0, k)) && mNummers.contains(w.substr(k)))
                    kan.emplace_back(i, k);
        }
        if (kan.empty())
            return std::nullopt;
        const auto [i, k] = kan[mRng() % kan.size()];
        const std::string w = Bare(woorden[i]);
        woorden[i] = w.substr(0, k) + " " + w.substr(k);
        return Join(woorden);
    }

    // Two words of the name one after the other (or "x en y") typed as one.
    std::optional<std::string> JoinWords(std::vector<std::string> woorden) {
        std::vector<size_t> kan;
        for (size_t i = 0; i + 1 < woorden.size(); ++i) {
            const std::string a = Bare(woorden[i]), b = Bare(woorden[i + 1]);
            if (a.size() >= 3 && b.size() >= 3 && a == woorden[i] &&
                std::all_of(a.begin(), a.end(), IsLetter) && std::all_of(b.begin(), b.end(), IsLetter) &&
                std::find(kFillers.begin(), kFillers.end(), LowerCp1252(a)) == kFillers.end())
                kan.push_back(i);
        }
        if (kan.empty())
            return std::nullopt;
        const size_t i = kan[mRng() % kan.size()];
        const bool metEn = i + 2 < woorden.size() && LowerCp1252(woorden[i + 1]) == "en";
        if (metEn) {
            woorden[i] = Bare(woorden[i]) + "en" + LowerCp1252(Bare(woorden[i + 2]));
            woorden.erase(woorden.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                          woorden.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        } else {
            woorden[i] = Bare(woorden[i]) + LowerCp1252(Bare(woorden[i + 1]));
            woorden.erase(woorden.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        return Join(woorden);
    }

    // The name word for word in English, where the generator knows the word; made only when
    // most of its words could be put in English.
    static std::optional<std::string> InEnglish(const std::vector<std::string>& woorden) {
        std::vector<std::string> uit;
        size_t vertaald = 0;
        for (const std::string& w : woorden) {
            const std::string kaal = LowerCp1252(Bare(w));
            if (const auto e = kToEnglish.find(kaal); e != kToEnglish.end()) {
                uit.push_back(e->second);
                ++vertaald;
            } else {
                uit.push_back(Bare(w));
            }
        }
        return 2 * vertaald >= woorden.size() && vertaald > 0 ? std::optional(Join(uit)) : std::nullopt;
    }

    // The one or two words of the name that single its education out best: those that the
    // fewest other educations carry together (one word rather than two at a tie).
    std::string TellingWords(const std::string& naam) const {
        std::vector<std::string> woorden = Matching::FoldedWords(naam);
        std::sort(woorden.begin(), woorden.end());
        woorden.erase(std::unique(woorden.begin(), woorden.end()), woorden.end());
        std::erase_if(woorden, [](const std::string& w) {
            return std::find(kFillers.begin(), kFillers.end(), w) != kFillers.end() || w.size() < 3;
        });
        std::pair<size_t, std::string> beste{SIZE_MAX, ""};
        for (size_t i = 0; i < woorden.size(); ++i)
            for (size_t j = i; j < woorden.size(); ++j) {
                const std::set<std::string>& a = mNummers.at(woorden[i]);
                const std::set<std::string>& b = mNummers.at(woorden[j]);
                size_t samen = 0;
                for (const std::string& n : a)
                    samen += b.contains(n);
                const std::string tekst = i == j ? woorden[i] : woorden[i] + " " + woorden[j];
                if (samen < beste.first || (samen == beste.first && tekst.size() < beste.second.size()))
                    beste = {samen, tekst};
            }
        return beste.second;
    }

    const Classification& mC;
    std::mt19937 mRng;
    std::unordered_map<std::string, std::set<std::string>>
        mNummers;                // per folded word: the educations carrying it
    std::vector<int32_t> mEigen; // names no other education carries
    std::unordered_map<std::string, std::set<std::string>>
        mNummersPerTekst; // per name's words: its educations
};

// The baseline: shared words over all words of answer and name (Jaccard), every name scanned,
// the best name per education number.
class WordSets {
public:
    explicit WordSets(const Classification& c)
        : mC(c) {
        for (int32_t k = 1; k <= c.Count(); ++k) {
            std::vector<std::string> w = Matching::FoldedWords(c.moSynoniemList.Naam(k));
            std::sort(w.begin(), w.end());
            w.erase(std::unique(w.begin(), w.end()), w.end());
            mNamen.push_back(std::move(w));
        }
    }
    std::vector<std::string> Rank(const std::string& tekst, size_t max) const {
        std::vector<std::string> a = Matching::Words(tekst);
        std::sort(a.begin(), a.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
        std::unordered_map<std::string, double> beste;
        for (size_t k = 0; k < mNamen.size(); ++k) {
            std::vector<std::string> samen;
            std::set_intersection(a.begin(), a.end(), mNamen[k].begin(), mNamen[k].end(),
                                  std::back_inserter(samen));
            if (samen.empty())
                continue;
            const double j = static_cast<double>(samen.size()) /
                             static_cast<double>(a.size() + mNamen[k].size() - samen.size());
            double& b = beste[mC.moSynoniemList.Opleidingsnummer(static_cast<int32_t>(k) + 1)];
            b = std::max(b, j);
        }
        std::vector<std::pair<double, std::string>> lijst;
        for (const auto& [nummer, j] : beste)
            lijst.emplace_back(-j, nummer);
        std::sort(lijst.begin(), lijst.end());
        std::vector<std::string> uit;
        for (size_t i = 0; i < lijst.size() && i < max; ++i)
            uit.push_back(lijst[i].second);
        return uit;
    }

private:
    const Classification& mC;
    std::vector<std::vector<std::string>> mNamen;
};

// The second baseline: character trigrams of the folded words (each word padded with a space
// on both sides), weighed by TF-IDF over the names, and the cosine of answer and name; every
// name that shares a trigram is scored, the best name per education number.
class Trigrams {
public:
    explicit Trigrams(const Classification& c)
        : mC(c) {
        std::vector<std::unordered_map<std::string, double>> namen;
        std::unordered_map<std::string, int> df;
        for (int32_t k = 1; k <= c.Count(); ++k) {
            namen.push_back(Counts(c.moSynoniemList.Naam(k)));
            for (const auto& [g, n] : namen.back())
                ++df[g];
        }
        for (const auto& [g, n] : df)
            mIdf[g] = std::log(static_cast<double>(c.Count() + 1) / (n + 1)) + 1;
        for (size_t k = 0; k < namen.size(); ++k) {
            double norm = 0;
            for (auto& [g, tf] : namen[k]) {
                tf *= mIdf[g];
                norm += tf * tf;
            }
            norm = std::sqrt(norm);
            for (const auto& [g, w] : namen[k])
                mPostings[g].emplace_back(static_cast<int32_t>(k), w / norm);
        }
    }
    std::vector<std::string> Rank(const std::string& tekst, size_t max) const {
        std::unordered_map<int32_t, double> som;
        for (const auto& [g, tf] : Counts(tekst)) {
            const auto p = mPostings.find(g);
            if (p == mPostings.end())
                continue;
            const double w = tf * mIdf.at(g);
            for (const auto& [naam, nw] : p->second)
                som[naam] += w * nw;
        }
        std::unordered_map<std::string, double> beste;
        for (const auto& [naam, cos] : som) {
            double& b = beste[mC.moSynoniemList.Opleidingsnummer(naam + 1)];
            b = std::max(b, cos);
        }
        std::vector<std::pair<double, std::string>> lijst;
        for (const auto& [nummer, cos] : beste)
            lijst.emplace_back(-cos, nummer);
        std::sort(lijst.begin(), lijst.end());
        std::vector<std::string> uit;
        for (size_t i = 0; i < lijst.size() && i < max; ++i)
            uit.push_back(lijst[i].second);
        return uit;
    }

private:
    static std::unordered_map<std::string, double> Counts(const std::string& tekst) {
        std::unordered_map<std::string, double> n;
        for (const std::string& w : Matching::Words(tekst)) {
            const std::string p = " " + w + " ";
            for (size_t i = 0; i + 3 <= p.size(); ++i)
                n[p.substr(i, 3)] += 1;
        }
        return n;
    }
    const Classification& mC;
    std::unordered_map<std::string, double> mIdf;
    std::unordered_map<std::string, std::vector<std::pair<int32_t, double>>> mPostings;
};

const char* Verdict(bool holds) {
    return holds ? "holds" : "NOT MET";
}

// A second wave of answers, most of them (70 %) the first wave's texts again, the others
// new: a text found in the book is coded from it (automatically when the book holds one
// education for it), any other by the engine at the threshold.
void SecondWave(const Loaded& l, const Matching::MatchIndex& index, const std::vector<Answer>& eerste,
                const std::vector<std::vector<Matching::Candidate>>& ranks, int32_t drempel, unsigned seed);

struct Tally {
    int answers = 0, first = 0, three = 0, none = 0;
    void Add(const std::vector<std::string>& gevonden, const std::string& juist) {
        ++answers;
        none += gevonden.empty();
        first += !gevonden.empty() && gevonden[0] == juist;
        three += std::find(gevonden.begin(), gevonden.end(), juist) != gevonden.end();
    }
    double Pct(int n) const { return answers ? 100.0 * n / answers : 0; }
};

bool gMisses = false; // --misses: every answer whose education is not first

template <class RankFn>
std::pair<std::vector<Tally>, double> Score(const std::vector<Answer>& antwoorden, RankFn&& rank,
                                            bool misses = false) {
    std::vector<Tally> perSoort(kKinds + 1);
    const double begin = Now();
    for (const Answer& a : antwoorden) {
        const std::vector<std::string> gevonden = rank(a.text);
        if (misses && (gevonden.empty() || gevonden[0] != a.number))
            std::printf("miss (%s): '%s' wanted %s, got %s\n", kKindNames[a.kind], a.text.c_str(),
                        a.number.c_str(), gevonden.empty() ? "nothing" : gevonden[0].c_str());
        perSoort[a.kind].Add(gevonden, a.number);
        perSoort[kKinds].Add(gevonden, a.number);
    }
    return {perSoort, (Now() - begin) / static_cast<double>(antwoorden.size())};
}

// The engine's first candidates for every answer.
std::vector<std::vector<Matching::Candidate>> EngineRanks(const Matching::MatchIndex& index,
                                                          const std::vector<Answer>& antwoorden) {
    std::vector<std::vector<Matching::Candidate>> uit;
    for (const Answer& a : antwoorden)
        uit.push_back(index.Rank(a.text, {Coding::RankDepth(Coding::DecisionLevel::Code)}));
    return uit;
}

// Per score band of the first candidate: how many answers, and the share of them right.
void ReliabilityTable(const Classification& c, const std::vector<Answer>& antwoorden,
                      const std::vector<std::vector<Matching::Candidate>>& ranks) {
    const int kBands[] = {100, 95, 90, 85, 80, 70, 60, 50, 0};
    std::printf("\nreliability: the share right per score band of the first candidate\n");
    std::printf("  %-9s %7s %7s\n", "score", "answers", "right");
    for (size_t b = 0; b < std::size(kBands); ++b) {
        const int laag = kBands[b], hoog = b == 0 ? 100 : kBands[b - 1] - 1;
        int n = 0, goed = 0;
        for (size_t i = 0; i < antwoorden.size(); ++i)
            if (!ranks[i].empty() && ranks[i][0].score >= laag && ranks[i][0].score <= hoog) {
                ++n;
                goed += c.moSynoniemList.Opleidingsnummer(ranks[i][0].education + 1) == antwoorden[i].number;
            }
        std::printf("  %3d-%-5d %7d %6.1f%%\n", laag, hoog, n, n ? 100.0 * goed / n : 0.0);
    }
}

struct Rate {
    double rate = 0, precision = 0;
};

// The coding rate (the share coded automatically) and its precision (the share of those right)
// at a threshold, by the automatic rule of Matching::Decide.
// Right at the level: the same VEM code, or the same education number.
bool RightAt(const Classification& c, const Matching::Candidate& k, const Answer& a,
             Coding::DecisionLevel niveau) {
    return niveau == Coding::DecisionLevel::Code
               ? c.moSynoniemList.SynVEMCode(k.education + 1) == a.code
               : c.moSynoniemList.Opleidingsnummer(k.education + 1) == a.number;
}

Rate RateAt(const Classification& c, const std::vector<Answer>& antwoorden,
            const std::vector<std::vector<Matching::Candidate>>& ranks, int32_t drempel,
            Coding::DecisionLevel niveau, int32_t voor = Matching::kClearlyAhead) {
    const Coding::CodeOf codeOf = Coding::CodesOf(c.moSynoniemList);
    int automatisch = 0, goed = 0;
    for (size_t i = 0; i < antwoorden.size(); ++i)
        if (Matching::Decide(Coding::Contenders(ranks[i], niveau, codeOf), drempel, voor) ==
            Matching::Status::Automatisch) {
            ++automatisch;
            goed += RightAt(c, ranks[i][0], antwoorden[i], niveau);
        }
    return {100.0 * automatisch / static_cast<double>(antwoorden.size()),
            automatisch ? 100.0 * goed / automatisch : 100.0};
}

// The lowest threshold from 100 down by 5 to 50 at which it and every higher one keep the
// precision at 99 % or more, for a lead over the second.
int32_t LowestAt99(const Classification& c, const std::vector<Answer>& antwoorden,
                   const std::vector<std::vector<Matching::Candidate>>& ranks, Coding::DecisionLevel niveau,
                   int32_t voor = Matching::kClearlyAhead) {
    int32_t gekozen = 100;
    for (int32_t t = 100; t >= 50 && RateAt(c, antwoorden, ranks, t, niveau, voor).precision >= 99; t -= 5)
        gekozen = t;
    return gekozen;
}

// How the rule's lead over the second was chosen: per lead, the lowest threshold at 99 %
// precision and the coding rate it gives.
void LeadTable(const Classification& c, const std::vector<Answer>& antwoorden,
               const std::vector<std::vector<Matching::Candidate>>& ranks) {
    std::printf("\nthe lead over the rival (the rule's constant is %d), decided at the VEM code: the lowest "
                "threshold at 99%% precision\n",
                Matching::kClearlyAhead);
    std::printf("  %4s %9s %11s %9s\n", "lead", "threshold", "coding rate", "precision");
    for (const int32_t voor : {1, 3, 5, 7, 10, 15}) {
        const int32_t t = LowestAt99(c, antwoorden, ranks, Coding::DecisionLevel::Code, voor);
        const Rate r = RateAt(c, antwoorden, ranks, t, Coding::DecisionLevel::Code, voor);
        std::printf("  %4d %9d %10.1f%% %8.1f%%\n", voor, t, r.rate, r.precision);
    }
}

// The table per threshold from 50 to 100 by 5, and the lowest threshold that keeps the
// precision at 99 % or more.
int32_t ThresholdTable(const Classification& c, const std::vector<Answer>& antwoorden,
                       const std::vector<std::vector<Matching::Candidate>>& ranks) {
    std::printf("\ncoding rate and precision per threshold (automatisch: a direct match, or the score at the "
                "threshold and %d points ahead of the rival)\n",
                Matching::kClearlyAhead);
    std::printf("  %9s | %-23s | %-23s\n", "", "decided at the VEM code", "at the education number");
    std::printf("  %9s | %11s %11s | %11s %11s\n", "threshold", "coding rate", "precision", "coding rate",
                "precision");
    for (int32_t t = 100; t >= 50; t -= 5) {
        const Rate code = RateAt(c, antwoorden, ranks, t, Coding::DecisionLevel::Code);
        const Rate nummer = RateAt(c, antwoorden, ranks, t, Coding::DecisionLevel::Opleiding);
        std::printf("  %9d | %10.1f%% %10.1f%% | %10.1f%% %10.1f%%\n", t, code.rate, code.precision,
                    nummer.rate, nummer.precision);
    }
    return LowestAt99(c, antwoorden, ranks, Coding::kStandaardNiveau);
}

void Quality(const Loaded& l, int perKind, unsigned seed, std::vector<Answer>& antwoorden) {
    Generator g(l.c, seed);
    antwoorden = g.Make(perKind);
    const double begin = Now();
    const Matching::MatchIndex index(l.c, l.abbreviations);
    const double indexMs = Now() - begin;
    const auto& lijst = l.c.moSynoniemList;
    auto [engine, engineMs] = Score(
        antwoorden,
        [&](const std::string& t) {
            std::vector<std::string> nummers;
            for (const Matching::Candidate& c : index.Rank(t, {3}))
                nummers.push_back(lijst.Opleidingsnummer(c.education + 1));
            return nummers;
        },
        gMisses);
    const WordSets basis(l.c);
    auto [baseline, baselineMs] = Score(antwoorden, [&](const std::string& t) { return basis.Rank(t, 3); });
    const Trigrams trigrams(l.c);
    auto [tfidf, tfidfMs] = Score(antwoorden, [&](const std::string& t) { return trigrams.Rank(t, 3); });
    std::printf("quality: %zu answers from the sample (%d educations, seed %u), index made in %.1f ms\n",
                antwoorden.size(), l.c.Count(), seed, indexMs);
    std::printf("%-20s %7s %6s %6s %7s | %9s %6s %6s | %7s %6s %6s\n", "kind", "answers", "top-1", "top-3",
                "no match", "word set:", "top-1", "top-3", "TF-IDF:", "top-1", "top-3");
    bool tfidfVerslagen = true;
    for (int s = 0; s <= kKinds; ++s) {
        const Tally& e = engine[static_cast<size_t>(s)];
        const Tally& b = baseline[static_cast<size_t>(s)];
        const Tally& t = tfidf[static_cast<size_t>(s)];
        tfidfVerslagen = tfidfVerslagen && e.first > t.first;
        std::printf("%-20s %7d %5.1f%% %5.1f%% %6.1f%% | %9s %5.1f%% %5.1f%% | %7s %5.1f%% %5.1f%%\n",
                    s == kKinds ? "overall" : kKindNames[s], e.answers, e.Pct(e.first), e.Pct(e.three),
                    e.Pct(e.none), "", b.Pct(b.first), b.Pct(b.three), "", t.Pct(t.first), t.Pct(t.three));
    }
    std::printf(
        "time per answer: engine %.3f ms, word set %.3f ms (ratio %.2f), TF-IDF %.3f ms (ratio %.2f)\n",
        engineMs, baselineMs, engineMs / baselineMs, tfidfMs, engineMs / tfidfMs);
    const auto ranks = EngineRanks(index, antwoorden);
    int codeGoed = 0;
    for (size_t i = 0; i < antwoorden.size(); ++i)
        codeGoed +=
            !ranks[i].empty() && RightAt(l.c, ranks[i][0], antwoorden[i], Coding::DecisionLevel::Code);
    std::printf("engine top-1 at the VEM code (what a survey is coded to): %.1f%%\n",
                100.0 * codeGoed / static_cast<double>(antwoorden.size()));
    ReliabilityTable(l.c, antwoorden, ranks);
    LeadTable(l.c, antwoorden, ranks);
    const int32_t drempel = ThresholdTable(l.c, antwoorden, ranks);
    const Rate laagste = RateAt(l.c, antwoorden, ranks, drempel, Coding::kStandaardNiveau);
    const Rate standaard =
        RateAt(l.c, antwoorden, ranks, Coding::kStandaardDrempel, Coding::kStandaardNiveau);
    std::printf(
        "the lowest threshold at a precision of 99 %% or more (decided at the VEM code, the program's "
        "default): %d, coding rate %.1f%% at %.1f%%; the default threshold %d: %.1f%% at %.1f%%\n",
        drempel, laagste.rate, laagste.precision, Coding::kStandaardDrempel, standaard.rate,
        standaard.precision);
    const Tally& alles = engine[kKinds];
    std::printf(
        "goals: top-1 over all kinds >= 93%% %s (%.1f%%); the default threshold codes >= 75%% at >= 99%% "
        "%s; TF-IDF beaten on every kind %s; per answer <= 1 ms %s\n",
        Verdict(alles.Pct(alles.first) >= 93), alles.Pct(alles.first),
        Verdict(standaard.rate >= 75 && standaard.precision >= 99), Verdict(tfidfVerslagen),
        Verdict(engineMs <= 1));
    SecondWave(l, index, antwoorden, ranks, Coding::kStandaardDrempel, seed);
}

void SecondWave(const Loaded& l, const Matching::MatchIndex& index, const std::vector<Answer>& eerste,
                const std::vector<std::vector<Matching::Candidate>>& ranks, int32_t drempel, unsigned seed) {
    const auto& lijst = l.c.moSynoniemList;
    const Coding::CodeOf codeOf = Coding::CodesOf(lijst);
    const auto beslis = [&](const std::vector<Matching::Candidate>& r) {
        return Matching::Decide(Coding::Contenders(r, Coding::kStandaardNiveau, codeOf), drempel);
    };
    Coding::AnswerBook boek;
    for (size_t i = 0; i < eerste.size(); ++i) {
        const bool automatisch = beslis(ranks[i]) == Matching::Status::Automatisch;
        const int32_t k = automatisch ? ranks[i][0].education + 1 : -1;
        boek.Add(eerste[i].text, automatisch ? lijst.Opleidingsnummer(k) : eerste[i].number,
                 automatisch ? lijst.SynVEMCode(k) : eerste[i].code, "2027-01-05");
    }
    const Coding::BookLookup opzoeken(boek, l.c);
    std::mt19937 rng(seed + 1);
    std::vector<Answer> nieuw =
        Generator(l.c, seed + 1).Make(std::max<int>(1, static_cast<int>(eerste.size()) / kKinds / 2));
    std::vector<Answer> tweede;
    for (size_t n = 0; n < eerste.size(); ++n)
        tweede.push_back(rng() % 10 < 7 || nieuw.empty() ? eerste[rng() % eerste.size()]
                                                         : nieuw[rng() % nieuw.size()]);
    int automatisch = 0, goed = 0, uitBoek = 0;
    for (const Answer& a : tweede) {
        const auto hit = opzoeken.Find(a.text);
        const std::vector<Matching::Candidate> r =
            hit ? hit->candidates : index.Rank(a.text, {Coding::RankDepth(Coding::kStandaardNiveau)});
        uitBoek += hit.has_value();
        if ((hit ? hit->status : beslis(r)) == Matching::Status::Automatisch) {
            ++automatisch;
            goed += RightAt(l.c, r[0], a, Coding::kStandaardNiveau);
        }
    }
    const double rate = 100.0 * automatisch / static_cast<double>(tweede.size());
    const double precisie = automatisch ? 100.0 * goed / automatisch : 100.0;
    std::printf(
        "\nsecond wave: %zu answers, 70%% of them the first wave's texts, looked up first in the answer "
        "book that the first wave's decisions went into (automatisch as coded, the others as a coder "
        "chose), at the default threshold\n",
        tweede.size());
    std::printf(
        "  from the book %d, coded automatically %.1f%% at a precision (the VEM code) of %.1f%% (goal >= "
        "95%% at >= 99.5%%: %s)\n",
        uitBoek, rate, precisie, Verdict(rate >= 95 && precisie >= 99.5));
}

// Runs a shell command with its standard output read through a pipe to the end; the wall
// time in ms.
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// 10,000 answers in a file, coded by vem-zoek as a user runs it, against a grep over the same file.
void SampleProcess(const std::vector<Answer>& antwoorden, int herhalingen) {
    constexpr size_t kAnswers = 10000;
    const fs::path bestand = fs::temp_directory_path() / "matching_bench_answers.txt";
    {
        std::ofstream uit(bestand, std::ios::binary);
        for (size_t i = 0; i < kAnswers; ++i)
            uit << antwoorden[i % antwoorden.size()].text << '\n';
    }
    const std::string zoek = Quoted(VEM_ZOEK_EXE) + " --map " + Quoted(VEM_SAMPLE_DIR);
    std::vector<double> codeer, peer;
    for (int r = 0; r < herhalingen; ++r) {
        codeer.push_back(Pipe(zoek + " --codeer " + Quoted(bestand.string()) + " 2>/dev/null"));
        peer.push_back(Pipe("grep -ci " + Quoted(Bare(SplitSpaces(antwoorden[0].text).at(0))) + " " +
                            Quoted(bestand.string()) + " | cat"));
    }
    fs::remove(bestand);
    const double ms = Median(codeer), peerMs = Median(peer);
    std::printf("\ntime, the whole process from start to its last line read, median of %d:\n", herhalingen);
    std::printf("  vem-zoek --codeer %zu answers %8.1f ms  (goal under 1000 ms: %s)\n", kAnswers, ms,
                Verdict(ms < 1000));
    std::printf("  peer grep -ci of a word | cat   %8.1f ms  (the same file); ratio %.1f\n", peerMs,
                ms / peerMs);
}

struct LargeFigures {
    double loadMs = 0, indexMs = 0, indexCpuMs = 0;
    long indexKb = 0;
};

double CpuMs() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// One load and the index made at its first call, as at the first ranked search after it;
// the index's memory is the growth of the resident size while it is made, its processor
// time that of all threads together.
LargeFigures LoadAndIndex(const std::string& folder) {
    LargeFigures f;
    const double begin = Now();
    const Loaded l = Load(folder);
    f.loadMs = Now() - begin;
    const long voor = StatusKilobytes("VmRSS:");
    const double indexBegin = Now(), cpuBegin = CpuMs();
    Matching::IndexOf(l.c);
    f.indexMs = Now() - indexBegin;
    f.indexCpuMs = CpuMs() - cpuBegin;
    f.indexKb = StatusKilobytes("VmRSS:") - voor;
    return f;
}

constexpr const char* kLoadAndIndex = "--load-and-index";

// LoadAndIndex in a process of its own (this program again), so that every repetition
// starts as a user's first search does: in a process that loaded before, the index would
// partly take memory freed by then.
LargeFigures LoadAndIndexApart(const std::string& folder) {
    const std::string command =
        Quoted(fs::canonical("/proc/self/exe").string()) + " " + kLoadAndIndex + " " + Quoted(folder);
    FILE* uit = popen(command.c_str(), "r");
    if (!uit)
        Fail("cannot start " + command);
    LargeFigures f;
    const int gelezen = std::fscanf(uit, "%lf %lf %lf %ld", &f.loadMs, &f.indexMs, &f.indexCpuMs, &f.indexKb);
    if (pclose(uit) != 0 || gelezen != 4)
        Fail(command + " failed");
    return f;
}

// The time per answer (the median of R passes, each the mean over the answers) and, as the
// peer, one scan of every name for the answer's first word.
std::pair<double, double> PerAnswer(const Loaded& l, const std::vector<Answer>& antwoorden, int herhalingen) {
    const Matching::MatchIndex& index = Matching::IndexOf(l.c);
    std::vector<double> passen, scans;
    for (int r = 0; r < herhalingen; ++r) {
        const double begin = Now();
        for (const Answer& a : antwoorden)
            index.Rank(a.text, {3});
        passen.push_back((Now() - begin) / static_cast<double>(antwoorden.size()));
    }
    // The ranked fill's and --gelijkenis's look-up, every name of every education found, against
    // --codeer --max 10's for the same texts (the first 100 answers: a common word lists a good
    // part of the names at this size).
    const size_t kSome = std::min<size_t>(100, antwoorden.size());
    std::vector<double> alleNamen, tien;
    for (int r = 0; r < herhalingen; ++r) {
        double begin = Now();
        for (size_t i = 0; i < kSome; ++i)
            benchmark::DoNotOptimize(index.RankEveryName(antwoorden[i].text, {0}));
        alleNamen.push_back((Now() - begin) / static_cast<double>(kSome));
        begin = Now();
        for (size_t i = 0; i < kSome; ++i)
            benchmark::DoNotOptimize(index.RankCounted(antwoorden[i].text, {10}));
        tien.push_back((Now() - begin) / static_cast<double>(kSome));
    }
    std::printf("  every name of every education found (the ranked fill, --gelijkenis) %.2f ms per answer; "
                "the first 10 (--codeer --max 10) %.2f ms; ratio %.2f\n",
                Median(alleNamen), Median(tien), Median(alleNamen) / Median(tien));
    for (size_t i = 0; i < antwoorden.size() && i < 21; ++i) {
        const std::string woord = LowerCp1252(SplitSpaces(antwoorden[i].text).at(0));
        const double begin = Now();
        int gevonden = 0;
        for (int32_t k = 1; k <= l.c.Count(); ++k)
            gevonden += LowerCp1252(l.c.moSynoniemList.Naam(k)).find(woord) != std::string::npos;
        benchmark::DoNotOptimize(gevonden);
        scans.push_back(Now() - begin);
    }
    return {Median(passen), Median(scans)};
}

void Large(const std::string& folder, int perKind, unsigned seed, int herhalingen) {
    std::vector<double> laad, index, cpu, geheugen;
    for (int r = 0; r < herhalingen; ++r) {
        const LargeFigures f = LoadAndIndexApart(folder);
        laad.push_back(f.loadMs);
        index.push_back(f.indexMs);
        cpu.push_back(f.indexCpuMs);
        geheugen.push_back(static_cast<double>(f.indexKb));
    }
    const double laadMs = Median(laad), indexMs = Median(index), indexKb = Median(geheugen);
    const double bestandKb =
        static_cast<double>(fs::file_size(fs::path(folder) / "Programma" / "opleidingen.txt")) / 1024.0;
    const Loaded l = Load(folder);
    const std::vector<Answer> antwoorden = Generator(l.c, seed).Make(perKind);
    const auto [antwoordMs, scanMs] = PerAnswer(l, antwoorden, herhalingen);
    std::printf("\nat %d educations (%s), median of %d, each load and index in a fresh process:\n",
                l.c.Count(), folder.c_str(), herhalingen);
    std::printf("  load                      %8.0f ms  (the classification read, before any index)\n",
                laadMs);
    std::printf(
        "  index at its first call   %8.0f ms  ratio to the load %.2f (goal <= 1: %s); processor time "
        "%.0f ms on up to %zu threads\n",
        indexMs, indexMs / laadMs, Verdict(indexMs <= laadMs), Median(cpu), ParallelThreads());
    std::printf("  index memory (resident growth while it is made) %.1f MB, education file %.1f MB, "
                "ratio %.2f (goal <= 0.5: %s)\n",
                indexKb / 1024.0, bestandKb / 1024.0, indexKb / bestandKb,
                Verdict(indexKb <= 0.5 * bestandKb));
    std::printf(
        "  per answer (%zu answers, index made) %.2f ms (goal <= 20 ms: %s); peer: one scan of every name "
        "for a word %.2f ms, ratio %.2f\n",
        antwoorden.size(), antwoordMs, Verdict(antwoordMs <= 20), scanMs, antwoordMs / scanMs);
}

// The large program folder of n educations, when one was made.
std::optional<std::string> LargeFolder(long n) {
    const char* data = std::getenv("VEM_BENCH_DATA");
    if (!data)
        return std::nullopt;
    const fs::path folder = fs::path(data) / ("e" + std::to_string(n));
    return fs::exists(folder / "VEM.ini") ? std::optional(folder.string()) : std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && argv[1] == std::string(kLoadAndIndex)) {
        const LargeFigures f = LoadAndIndex(argv[2]);
        std::printf("%f %f %f %ld\n", f.loadMs, f.indexMs, f.indexCpuMs, f.indexKb);
        return 0;
    }
    int perKind = 80, herhalingen = 3;
    unsigned seed = 7;
    std::vector<long> sizes{1000000};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail("missing value after " + a);
            return argv[++i];
        };
        if (a == "--answers")
            perKind = std::max(1, std::stoi(next()) / kKinds);
        else if (a == "--seed")
            seed = static_cast<unsigned>(std::stoul(next()));
        else if (a == "--misses")
            gMisses = true;
        else if (a == "--repetitions")
            herhalingen = std::stoi(next());
        else if (a.starts_with("--benchmark_repetitions="))
            herhalingen = std::stoi(a.substr(a.find('=') + 1));
        else if (a == "--sizes") {
            sizes.clear();
            std::stringstream lijst(next());
            for (std::string n; std::getline(lijst, n, ',');)
                sizes.push_back(std::stol(n));
        } else
            Fail("unknown option " + a);
    }
    const Loaded sample = Load(VEM_SAMPLE_DIR);
    std::vector<Answer> antwoorden;
    Quality(sample, perKind, seed, antwoorden);
    SampleProcess(antwoorden, herhalingen);
    for (long n : sizes) {
        if (const auto folder = LargeFolder(n))
            Large(*folder, perKind, seed, herhalingen);
        else
            std::printf("\nat %ld educations: skipped, no VEM_BENCH_DATA/e%ld (scripts/bench.sh makes it)\n",
                        n, n);
    }
    return 0;
}
