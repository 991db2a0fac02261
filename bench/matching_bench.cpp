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
#include "rules/threads/Parallel.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/text/Text.h"
#include "rules/matching/Matcher.h"
#include "rules/matching/TextWords.h"
#include "rules/text/Accents.h"
#include "rules/classification/Classification.h"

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

enum Kind { Case, Typo, Accents, Order, Omitted, Filler, Abbreviation, Plural, Telling, kKinds };
constexpr const char* kKindNames[kKinds] = {"letter case",   "one typo",        "accents left out",
                                            "another order", "a word left out", "a filler word",
                                            "abbreviation",  "plural/singular", "only telling words"};

struct Answer {
    Kind kind;
    std::string text; // Windows-1252
    std::string number;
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
    }

    std::vector<Answer> Make(int perKind) {
        std::vector<Answer> antwoorden;
        for (int soort = 0; soort < kKinds; ++soort)
            for (int n = 0, pogingen = 0; n < perKind && pogingen < 100000; ++pogingen) {
                const int32_t k = mEigen[mRng() % mEigen.size()];
                if (auto tekst = Variant(static_cast<Kind>(soort), mC.moSynoniemList.Naam(k))) {
                    antwoorden.push_back(
                        {static_cast<Kind>(soort), *tekst, mC.moSynoniemList.Opleidingsnummer(k)});
                    ++n;
                }
            }
        return antwoorden;
    }

private:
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
        case kKinds:
            break;
        }
        return std::nullopt;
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
    std::printf("quality: %zu answers from the sample (%d educations, seed %u), index made in %.1f ms\n",
                antwoorden.size(), l.c.Count(), seed, indexMs);
    std::printf("%-20s %7s %6s %6s %7s | %9s %6s %6s\n", "kind", "answers", "top-1", "top-3", "no match",
                "baseline:", "top-1", "top-3");
    for (int s = 0; s <= kKinds; ++s) {
        const Tally& e = engine[static_cast<size_t>(s)];
        const Tally& b = baseline[static_cast<size_t>(s)];
        std::printf("%-20s %7d %5.1f%% %5.1f%% %6.1f%% | %9s %5.1f%% %5.1f%%\n",
                    s == kKinds ? "overall" : kKindNames[s], e.answers, e.Pct(e.first), e.Pct(e.three),
                    e.Pct(e.none), "", b.Pct(b.first), b.Pct(b.three));
    }
    std::printf("time per answer: engine %.3f ms, baseline %.3f ms (ratio %.2f)\n", engineMs, baselineMs,
                engineMs / baselineMs);
    const Tally& alles = engine[kKinds];
    bool soortenOk = true;
    for (int s = 0; s < kKinds; ++s)
        soortenOk =
            soortenOk &&
            (s == Telling || engine[static_cast<size_t>(s)].Pct(engine[static_cast<size_t>(s)].three) >= 90);
    const bool typoOk = engine[Typo].none == 0;
    std::printf(
        "goals: top-3 >= 95%% %s, top-1 >= 90%% %s, every kind but only telling words top-3 >= 90%% %s, "
        "a typo never without a match %s\n",
        alles.Pct(alles.three) >= 95 ? "met" : "NOT met", alles.Pct(alles.first) >= 90 ? "met" : "NOT met",
        soortenOk ? "met" : "NOT met", typoOk ? "met" : "NOT met");
}

// Runs a shell command with its standard output read through a pipe to the end; the wall
// time in ms.
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

const char* Verdict(bool holds) {
    return holds ? "holds" : "NOT MET";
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
    l.c.MatchIndex();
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
    const Matching::MatchIndex& index = l.c.MatchIndex();
    std::vector<double> passen, scans;
    for (int r = 0; r < herhalingen; ++r) {
        const double begin = Now();
        for (const Answer& a : antwoorden)
            index.Rank(a.text, {3});
        passen.push_back((Now() - begin) / static_cast<double>(antwoorden.size()));
    }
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
    int perKind = 50, herhalingen = 3;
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
