#include "rules/matching/Matcher.h"

#include "rules/matching/DutchWords.h"
#include "rules/matching/NameIndex.h"
#include "rules/matching/TextWords.h"
#include "rules/matching/TypoIndex.h"
#include "rules/text/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace Matching {

namespace {

// How much a typed word counts when it matched in each way (a full, exact match is 1).
constexpr float kPlural = 0.92f;
constexpr float kAbbreviation = 0.9f;
constexpr float kLevel = 0.85f;
constexpr float kTypo1 = 0.8f;
constexpr float kTypo2 = 0.65f;
constexpr float kCompound = 0.9f;
constexpr float kSameLevel = 0.95f;
constexpr float kGlued = 0.98f; // "mbo2" for "mbo 2"
// What a name keeps of its score for each level word of the answer that names another level
// than the name's and matches no word of it.
constexpr float kOtherLevel = 0.8f;
float PrefixQuality(size_t typed, size_t word) {
    return 0.6f + 0.3f * static_cast<float>(typed) / static_cast<float>(word);
}
// The weight of filler words against that of the others, and of a typed word found nowhere
// against the rarest word of the classification.
constexpr float kFillerShare = 0.2f;
constexpr float kUnknownShare = 0.5f;
// How much a name loses when the typed words stand there in another order.
constexpr float kOrderShare = 0.04f;
// Prefix completions looked at per typed word (the most frequent words first).
constexpr size_t kMaxPrefixWords = 64;
// Long level words ("basisberoepsopleiding") may hold a typo; short ones ("mbo", "havo") never.
constexpr size_t kLevelWordTypos = 7;

// One way a typed word matches a word of the vocabulary.
struct Target {
    uint32_t word;
    uint8_t typed;
    How how;
    float quality;
};

// x^0.7 and x^0.3 for x from 0 to 1, from a table (linear between its points): the score
// takes them for every name it looks at.
template <int kExponent10> float PowerOf(float x) {
    constexpr int kPunten = 1024;
    static const std::array<float, kPunten + 2> tabel = [] {
        std::array<float, kPunten + 2> t{};
        for (int i = 0; i <= kPunten + 1; ++i)
            t[static_cast<size_t>(i)] = std::pow(static_cast<float>(i) / kPunten, kExponent10 / 10.0f);
        return t;
    }();
    const float plek = std::clamp(x, 0.0f, 1.0f) * kPunten;
    const auto i = static_cast<size_t>(plek);
    const float deel = plek - static_cast<float>(i);
    return tabel[i] + (tabel[i + 1] - tabel[i]) * deel;
}
float Power07(float x) {
    return PowerOf<7>(x);
}
float Power03(float x) {
    return PowerOf<3>(x);
}

struct Scored {
    int32_t record;
    int32_t score;
    int32_t leftOver; // words of the name that matched nothing typed
    bool main;
};

// Better first: score, the name covered most, the main name, the synonym list's order.
bool Before(const Scored& a, const Scored& b) {
    if (a.score != b.score)
        return a.score > b.score;
    if (a.leftOver != b.leftOver)
        return a.leftOver < b.leftOver;
    if (a.main != b.main)
        return a.main;
    return a.record < b.record;
}

} // namespace

std::vector<std::string> Words(std::string_view cp1252) {
    return FoldedWords(TypedCp1252(cp1252));
}

struct MatchIndex::Data : NameIndex {
    const Classification* c = nullptr;
    int32_t records = 0;

    std::vector<std::string_view> words; // the vocabulary's words, by id
    std::vector<float> weight;
    std::vector<uint32_t> alphabetical; // ids in the order of their words
    std::unique_ptr<TypoIndex> typos;
    std::vector<std::set<std::string>> levelWords; // per level: the words the level file names it by
    std::vector<uint8_t> courseLevel;              // per level: the level file names it by a course word

    std::map<std::string, std::vector<std::vector<std::string>>> abbreviations;
    std::set<std::string> english; // the abbreviations that are English words
    size_t longest = 0;            // the letters of the vocabulary's longest word

    explicit Data(NameIndex names)
        : NameIndex(std::move(names)) {}

    std::optional<uint32_t> Id(std::string_view folded) const { return vocabulary.Find(folded); }

    void AddLevelWords(const std::vector<std::string>& niveauRegels);
    void AddLookups();
    void AddAbbreviation(const Abbreviation& a) { abbreviations[a.abbreviation].push_back(a.words); }
};

void MatchIndex::Data::AddLevelWords(const std::vector<std::string>& niveauRegels) {
    std::map<std::string, std::string> omschrijving; // level code -> the level file's words for it
    for (const std::string& regel : niveauRegels)
        omschrijving[TrimSpaces(regel.substr(0, std::min<size_t>(2, regel.size())))] +=
            " " + (regel.size() > 2 ? regel.substr(2) : std::string());
    for (const std::string& code : levelCodes) {
        std::set<std::string> woorden;
        for (const std::string& deel : {code.substr(0, 1), code})
            if (auto o = omschrijving.find(deel); o != omschrijving.end())
                for (std::string& w : FoldedWords(o->second))
                    woorden.insert(std::move(w));
        courseLevel.push_back(std::any_of(woorden.begin(), woorden.end(), IsCourseWord));
        levelWords.push_back(std::move(woorden));
    }
}

void MatchIndex::Data::AddLookups() {
    words.resize(vocabulary.size());
    for (size_t w = 0; w < words.size(); ++w)
        words[w] = vocabulary[w];
    weight.resize(words.size());
    for (size_t w = 0; w < words.size(); ++w) {
        const float idf = std::log1p(static_cast<float>(records) / static_cast<float>(frequency[w]));
        weight[w] = IsFiller(words[w]) ? idf * kFillerShare : idf;
    }
    alphabetical.resize(words.size());
    for (uint32_t w = 0; w < words.size(); ++w)
        alphabetical[w] = w;
    std::sort(alphabetical.begin(), alphabetical.end(),
              [&](uint32_t a, uint32_t b) { return words[a] < words[b]; });
    std::vector<std::string_view> fouten(words.size());
    for (size_t w = 0; w < words.size(); ++w)
        if (!IsLevelWord(words[w]) || words[w].size() >= kLevelWordTypos)
            fouten[w] = words[w];
    typos = std::make_unique<TypoIndex>(fouten);
    for (const std::string_view w : words)
        longest = std::max(longest, w.size());
}

MatchIndex::MatchIndex(const Classification& c, std::string_view abbreviations)
    : d(std::make_unique<Data>(IndexNames(c.moSynoniemList))) {
    d->c = &c;
    d->records = c.moSynoniemList.SynCount();
    d->AddLevelWords(c.levelLines);
    d->AddLookups();
    for (const Abbreviation& a : CommonAbbreviations())
        d->AddAbbreviation(a);
    for (const Abbreviation& a : EnglishWords()) {
        d->AddAbbreviation(a);
        d->english.insert(a.abbreviation);
    }
    for (const Abbreviation& a : AbbreviationsOfDocument(abbreviations))
        d->AddAbbreviation(a);
}

MatchIndex::~MatchIndex() = default;

namespace {

// One typed text, ready to be scored against names.
struct Query {
    std::vector<TextWord> typed; // distinct, at most kMaxWords
    std::vector<float> weight;
    std::vector<uint8_t> telling;              // not a filler word (or every word is one)
    std::vector<std::vector<uint8_t>> levelOk; // per typed word: per level, whether the word names it
    std::vector<Target> targets;               // by word
    std::vector<uint8_t> matches;              // per typed word: it has a target
    // Per typed word: the words it reads as, itself or a level word and its digit ("mbo2").
    std::vector<std::vector<std::string>> readings;
    // Typed words that stand one after the other; glued: only a hyphen or a dot between them.
    struct Neighbours {
        uint8_t first, second;
        bool glued;
    };
    std::vector<Neighbours> neighbours;
    float total = 0;
    // A telling word that matched nothing, or names a level of no education ("niveau 9"),
    // may be a level word the engine does not read; unless the answer names a course, it
    // then does not let a course win on its short name ("Cursus X" beside "Mbo 4 X").
    bool unreadWord = false;
    bool namesCourse = false;
};

// "mbo2", "niveau4": a level word or "niveau" with its digit glued to it, parted.
std::vector<std::string> ReadingsOf(const std::string& folded) {
    const size_t cijfers = folded.find_first_of("0123456789");
    if (cijfers != std::string::npos && cijfers > 0 && folded.size() - cijfers == 1) {
        const std::string woord = folded.substr(0, cijfers);
        if (IsLevelWord(woord) || woord == "niveau")
            return {woord, folded.substr(cijfers)};
    }
    return {folded};
}

// Scratch space of one thread: marks per name and per education number.
struct Scratch {
    const void* owner = nullptr;
    uint32_t stamp = 0;
    std::vector<uint32_t> nameSeen;
    std::vector<uint32_t> numberSeen;
    std::vector<int32_t> numberSlot;
    // Per word of the vocabulary: where its targets begin and end in the query's list.
    std::vector<uint32_t> wordSeen;
    std::vector<std::pair<uint32_t, uint32_t>> wordTargets;

    void Start(const void* index, size_t names, size_t numbers, size_t words) {
        if (owner != index || nameSeen.size() != names || numberSeen.size() != numbers ||
            wordSeen.size() != words) {
            owner = index;
            nameSeen.assign(names, 0);
            numberSeen.assign(numbers, 0);
            numberSlot.assign(numbers, 0);
            wordSeen.assign(words, 0);
            wordTargets.assign(words, {0, 0});
            stamp = 0;
        }
        if (++stamp == 0) {
            std::fill(nameSeen.begin(), nameSeen.end(), 0);
            std::fill(numberSeen.begin(), numberSeen.end(), 0);
            std::fill(wordSeen.begin(), wordSeen.end(), 0);
            stamp = 1;
        }
    }
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

} // namespace

struct MatchIndex::Search {
    const Data& d;
    Scratch& s;
    Query q;

    Search(const Data& data, Scratch& scratch, std::string_view text)
        : d(data)
        , s(scratch) {
        s.Start(&d, static_cast<size_t>(d.records), static_cast<size_t>(d.numbers), d.words.size());
        Prepare(text);
    }

    void Prepare(std::string_view text) {
        const std::string tekst = TypedCp1252(text);
        std::optional<uint8_t> vorige;
        size_t vorigeEind = 0;
        for (TextWord& w : SplitWords(tekst)) {
            const auto zelfde = std::find_if(q.typed.begin(), q.typed.end(),
                                             [&](const TextWord& t) { return t.folded == w.folded; });
            if (zelfde == q.typed.end() && q.typed.size() == kMaxWords)
                break;
            const auto i = static_cast<uint8_t>(zelfde - q.typed.begin());
            const std::string_view tussen = std::string_view(tekst).substr(vorigeEind, w.begin - vorigeEind);
            if (vorige && *vorige != i)
                q.neighbours.push_back({*vorige, i, tussen == "-" || tussen == "."});
            vorige = i;
            vorigeEind = w.begin + w.length;
            if (zelfde == q.typed.end()) {
                q.readings.push_back(ReadingsOf(w.folded));
                q.typed.push_back(std::move(w));
            }
        }
        const bool alleenVulwoorden =
            std::all_of(q.typed.begin(), q.typed.end(), [](const TextWord& t) { return IsFiller(t.folded); });
        for (size_t i = 0; i < q.typed.size(); ++i) {
            q.telling.push_back(alleenVulwoorden || !IsFiller(q.typed[i].folded));
            AddTargets(static_cast<uint8_t>(i));
        }
        AddNeighbourTargets();
        AddSameLevels();
        for (size_t i = 0; i < q.typed.size(); ++i)
            q.levelOk.push_back(LevelsNamed(i));
        std::sort(q.targets.begin(), q.targets.end(), [](const Target& a, const Target& b) {
            return a.word != b.word ? a.word < b.word : a.typed < b.typed;
        });
        q.matches.assign(q.typed.size(), 0);
        for (uint32_t t = 0; t < q.targets.size(); ++t) {
            const Target& doel = q.targets[t];
            q.matches[doel.typed] = 1;
            if (s.wordSeen[doel.word] != s.stamp) {
                s.wordSeen[doel.word] = s.stamp;
                s.wordTargets[doel.word] = {t, t};
            }
            s.wordTargets[doel.word].second = t + 1;
        }
        for (size_t i = 0; i < q.typed.size(); ++i) {
            q.weight.push_back(WeightOf(static_cast<uint8_t>(i)));
            const auto& niveaus = q.levelOk[i];
            const bool geenNiveau = !niveaus.empty() && std::none_of(niveaus.begin(), niveaus.end(),
                                                                     [](uint8_t ok) { return ok != 0; });
            q.unreadWord =
                q.unreadWord || (q.telling[i] && ((!q.matches[i] && niveaus.empty()) || geenNiveau));
            q.namesCourse = q.namesCourse || IsCourseWord(q.typed[i].folded);
        }
        for (const Target& t : q.targets)
            q.namesCourse = q.namesCourse || IsCourseWord(d.words[t.word]);
        for (float w : q.weight)
            q.total += w;
    }

    void Add(uint32_t word, uint8_t i, How how, float quality) {
        q.targets.push_back({word, i, how, quality});
    }

    void AddTargets(uint8_t i) {
        const std::string& f = q.typed[i].folded;
        const bool niveau = IsLevelWord(f);
        const auto exact = d.Id(f);
        if (exact)
            Add(*exact, i, How::Exact, 1.0f);
        for (const std::string& vorm : NumberForms(f))
            if (const auto id = d.Id(vorm))
                Add(*id, i, How::Plural, kPlural);
        if (!niveau)
            AddPrefixes(i);
        if (!niveau || f.size() >= kLevelWordTypos) {
            if (!exact)
                for (const auto& [id, afstand] : d.typos->Near(f, d.words))
                    Add(id, i, How::Typo, afstand == 1 ? kTypo1 : kTypo2);
        }
        AddAbbreviation(f, i);
        AddAbbreviationsTyped(i);
        if (!exact && !niveau)
            AddParts(i);
    }

    // The words an abbreviation (or an English word) stands for.
    void AddAbbreviation(const std::string& afkorting, uint8_t i) {
        const auto a = d.abbreviations.find(afkorting);
        if (a == d.abbreviations.end())
            return;
        // An English word may stand for a filler word ("course"), which still tells the
        // kind of education; an abbreviation's filler words ("en", "van") do not.
        const bool engels = d.english.contains(afkorting);
        for (const auto& woorden : a->second)
            for (const std::string& w : woorden)
                if (const auto id = d.Id(w); id && (engels || !IsFiller(w)))
                    Add(*id, i, engels ? How::Translation : How::Abbreviation, kAbbreviation);
    }

    // A typed word that is two words of the classification joined ("maatschappelijkwerk",
    // "popenjazz" with "en" between them), or a level word with its digit ("mbo2").
    void AddParts(uint8_t i) {
        const std::string& f = q.typed[i].folded;
        if (q.readings[i].size() > 1) {
            for (const std::string& deel : q.readings[i])
                if (const auto id = d.Id(deel))
                    Add(*id, i, How::Compound, kGlued);
            return;
        }
        constexpr size_t kLeast = 3; // letters of each part
        if (f.size() < 2 * kLeast || f.size() > 2 * d.longest + 2)
            return;
        for (size_t k = kLeast; k + kLeast <= f.size(); ++k) {
            const std::string_view voor = std::string_view(f).substr(0, k);
            const std::string_view na = std::string_view(f).substr(k);
            const auto eerste = d.Id(voor);
            if (!eerste || IsFiller(voor))
                continue;
            for (const bool metEn : {false, true}) {
                if (metEn && (!na.starts_with("en") || na.size() < kLeast + 2))
                    continue;
                const auto tweede = d.Id(metEn ? na.substr(2) : na);
                if (!tweede || IsFiller(d.words[*tweede]))
                    continue;
                Add(*eerste, i, How::Compound, kCompound);
                Add(*tweede, i, How::Compound, kCompound);
            }
        }
    }

    // Two typed words one after the other that are one word of the classification ("akker
    // bouw"), or, parted by a hyphen or dots, one abbreviation ("hbo-v", "m.sc.").
    void AddNeighbourTargets() {
        for (const Query::Neighbours& n : q.neighbours) {
            const std::string samen = q.typed[n.first].folded + q.typed[n.second].folded;
            if (const auto id = d.Id(samen)) {
                Add(*id, n.first, How::Compound, kCompound);
                Add(*id, n.second, How::Compound, kCompound);
            }
            if (n.glued) {
                AddAbbreviation(samen, n.first);
                AddAbbreviation(samen, n.second);
            }
        }
    }

    // Level words that mean the same: an answer that holds every word of one phrase of a
    // group ("mbo 2") matches the group's phrases of one word ("basisberoepsopleiding"); a
    // phrase of more words in a name is found by the level its words name.
    void AddSameLevels() {
        const auto getypt = [&](const std::string& woord) -> std::optional<uint8_t> {
            for (size_t i = 0; i < q.typed.size(); ++i)
                if (std::find(q.readings[i].begin(), q.readings[i].end(), woord) != q.readings[i].end())
                    return static_cast<uint8_t>(i);
            return std::nullopt;
        };
        for (const auto& groep : SameLevels())
            for (const auto& zin : groep) {
                std::vector<uint8_t> door;
                for (const std::string& w : zin)
                    if (const auto i = getypt(w))
                        door.push_back(*i);
                if (door.size() != zin.size())
                    continue;
                for (const auto& ander : groep)
                    if (&ander != &zin && ander.size() == 1)
                        if (const auto id = d.Id(ander[0]))
                            for (const uint8_t i : door)
                                Add(*id, i, How::Level, kSameLevel);
            }
    }

    void AddPrefixes(uint8_t i) {
        const std::string& f = q.typed[i].folded;
        if (f.size() < 4)
            return;
        auto begin = std::lower_bound(d.alphabetical.begin(), d.alphabetical.end(), f,
                                      [&](uint32_t w, const std::string& s) { return d.words[w] < s; });
        std::vector<uint32_t> langer;
        for (auto it = begin; it != d.alphabetical.end() && d.words[*it].starts_with(f); ++it)
            if (d.words[*it].size() > f.size() && !IsLevelWord(d.words[*it]))
                langer.push_back(*it);
        if (langer.size() > kMaxPrefixWords) {
            std::partial_sort(langer.begin(), langer.begin() + kMaxPrefixWords, langer.end(),
                              [&](uint32_t a, uint32_t b) { return d.frequency[a] > d.frequency[b]; });
            langer.resize(kMaxPrefixWords);
        }
        for (const uint32_t w : langer)
            Add(w, i, How::Prefix, PrefixQuality(f.size(), d.words[w].size()));
    }

    // Typed words that together spell out what an abbreviation stands for ("associate
    // degree") match the abbreviation ("ad") in a name.
    void AddAbbreviationsTyped(uint8_t i) {
        const std::string& f = q.typed[i].folded;
        for (const auto& [afkorting, betekenissen] : d.abbreviations) {
            const auto id = d.Id(afkorting);
            if (!id || afkorting == f)
                continue;
            for (const auto& woorden : betekenissen) {
                if (std::find(woorden.begin(), woorden.end(), f) == woorden.end() || IsFiller(f))
                    continue;
                const bool alle = std::all_of(woorden.begin(), woorden.end(), [&](const std::string& w) {
                    return IsFiller(w) || std::any_of(q.typed.begin(), q.typed.end(),
                                                      [&](const TextWord& t) { return t.folded == w; });
                });
                if (alle)
                    Add(*id, i, How::Abbreviation, kAbbreviation);
            }
        }
    }

    // The words by which a typed word names levels: a level word itself, the level words an
    // abbreviation stands for, and a digit beside a level word or "niveau" ("mbo 4").
    std::vector<std::string> LevelNames(size_t i) const {
        const std::string& f = q.typed[i].folded;
        std::vector<std::string> namen;
        if (q.readings[i].size() > 1) // a level word and its digit
            return {std::string(LevelFileWord(q.readings[i][0])), q.readings[i][1]};
        if (IsLevelWord(f))
            namen.emplace_back(LevelFileWord(f));
        if (auto a = d.abbreviations.find(f); a != d.abbreviations.end())
            for (const auto& woorden : a->second)
                for (const std::string& w : woorden)
                    if (IsLevelWord(w))
                        namen.emplace_back(LevelFileWord(w));
        const auto naastNiveau = [&](size_t j) {
            return j < q.typed.size() && (IsLevelWord(q.typed[j].folded) || q.typed[j].folded == "niveau");
        };
        if (f.size() == 1 && f[0] >= '1' && f[0] <= '9' &&
            ((i > 0 && naastNiveau(i - 1)) || naastNiveau(i + 1)))
            namen.push_back(f);
        return namen;
    }

    std::vector<uint8_t> LevelsNamed(size_t i) const {
        const std::vector<std::string> namen = LevelNames(i);
        std::vector<uint8_t> ok;
        if (namen.empty())
            return ok;
        for (const std::set<std::string>& woorden : d.levelWords)
            ok.push_back(std::any_of(namen.begin(), namen.end(),
                                     [&](const std::string& n) { return woorden.contains(n); }));
        return ok;
    }

    // A typed word weighs as its word (or the word it matched best) is rare; a word found
    // nowhere as half the rarest.
    float WeightOf(uint8_t i) const {
        float beste = -1, gewicht = std::log1p(static_cast<float>(d.records)) * kUnknownShare;
        for (const Target& t : q.targets)
            if (t.typed == i && (t.quality > beste || (t.quality == beste && d.weight[t.word] > gewicht))) {
                beste = t.quality;
                gewicht = std::log1p(static_cast<float>(d.records) / static_cast<float>(d.frequency[t.word]));
            }
        return IsFiller(q.typed[i].folded) ? gewicht * kFillerShare : gewicht;
    }

    std::span<const Target> TargetsOf(uint32_t word) const {
        if (s.wordSeen[word] != s.stamp)
            return {};
        const auto [begin, eind] = s.wordTargets[word];
        return {q.targets.data() + begin, eind - begin};
    }

    // The score of one name; nothing when it matches no telling typed word.
    std::optional<Scored> Score(int32_t r) const {
        std::array<float, kMaxWords> kwaliteit{};
        std::array<int32_t, kMaxWords> plaats; // where in the name each typed word matched best
        plaats.fill(-1);
        float naamTotaal = 0, naamGevonden = 0;
        int32_t over = 0;
        bool telt = false;
        const auto woorden = d.NameWords(r);
        for (size_t j = 0; j < woorden.size(); ++j) {
            const uint32_t w = woorden[j];
            naamTotaal += d.weight[w];
            const auto doelen = TargetsOf(w);
            if (doelen.empty()) {
                ++over;
                continue;
            }
            naamGevonden += d.weight[w];
            for (const Target& t : doelen) {
                if (t.quality > kwaliteit[t.typed]) {
                    kwaliteit[t.typed] = t.quality;
                    plaats[t.typed] = static_cast<int32_t>(j);
                }
                telt = telt || q.telling[t.typed];
            }
        }
        if (!telt)
            return std::nullopt;
        float gevonden = 0,
              niveau = q.unreadWord && !q.namesCourse && d.courseLevel[d.levelOf[r]] ? kOtherLevel : 1;
        bool alleExact = over == 0;
        for (size_t i = 0; i < q.typed.size(); ++i) {
            const bool noemt = !q.levelOk[i].empty();
            if (kwaliteit[i] < kLevel && noemt && q.levelOk[i][d.levelOf[r]])
                kwaliteit[i] = kLevel;
            else if (kwaliteit[i] == 0 && noemt)
                niveau *= kOtherLevel;
            gevonden += q.weight[i] * kwaliteit[i];
            alleExact = alleExact && kwaliteit[i] == 1.0f;
        }
        const float a = q.total > 0 ? gevonden / q.total : 0;
        const float b = naamTotaal > 0 ? naamGevonden / naamTotaal : 1;
        const float volgorde = 1 - kOrderShare * (1 - InOrder(plaats));
        int32_t score = static_cast<int32_t>(std::lround(100 * Power07(a) * Power03(b) * volgorde * niveau));
        score = std::clamp(score, 1, alleExact && SameOrder(woorden) ? 100 : 99);
        return Scored{r, score, over, d.isMain[static_cast<size_t>(r)] != 0};
    }

    // The share of pairs of typed words found in the name that stand there in the order typed.
    float InOrder(const std::array<int32_t, kMaxWords>& plaats) const {
        int paren = 0, opVolgorde = 0;
        for (size_t i = 0; i < q.typed.size(); ++i)
            for (size_t j = i + 1; plaats[i] >= 0 && j < q.typed.size(); ++j)
                if (plaats[j] >= 0 && plaats[j] != plaats[i]) {
                    ++paren;
                    opVolgorde += plaats[i] < plaats[j];
                }
        return paren == 0 ? 1.0f : static_cast<float>(opVolgorde) / static_cast<float>(paren);
    }

    bool SameOrder(std::span<const uint32_t> woorden) const {
        if (woorden.size() != q.typed.size())
            return false;
        for (size_t j = 0; j < woorden.size(); ++j)
            if (d.words[woorden[j]] != q.typed[j].folded)
                return false;
        return true;
    }

    // The typed words that bring names into the ranking, the rarest (the heaviest) first;
    // level words last, for they also match names that do not hold them.
    std::vector<uint8_t> StartingOrder() const {
        std::vector<uint8_t> start;
        for (size_t i = 0; i < q.typed.size(); ++i)
            if (q.telling[i])
                start.push_back(static_cast<uint8_t>(i));
        std::stable_sort(start.begin(), start.end(), [&](uint8_t a, uint8_t b) {
            const bool na = !q.levelOk[a].empty(), nb = !q.levelOk[b].empty();
            return na != nb ? nb : q.weight[a] > q.weight[b];
        });
        return start;
    }

    // The highest score of a name that matches none of the typed words `gedaan` by a word of
    // its own: it may match the others that match anything (or name a level) fully, and a
    // word of `gedaan` that names a level still through its level.
    int32_t HighestWithout(const std::vector<uint8_t>& gedaan) const {
        if (q.total <= 0)
            return 0;
        float rest = 0;
        for (size_t i = 0; i < q.typed.size(); ++i) {
            const bool niveau = !q.levelOk[i].empty();
            if (std::find(gedaan.begin(), gedaan.end(), i) == gedaan.end())
                rest += q.matches[i] || niveau ? q.weight[i] : 0.0f;
            else if (niveau)
                rest += q.weight[i] * kLevel;
        }
        return std::min(99, static_cast<int32_t>(std::lround(100 * Power07(std::min(rest / q.total, 1.0f)))));
    }

    Candidate Describe(const Scored& n) const;

    template <class Visit> void EachName(const std::vector<uint8_t>& typed, Visit&& visit) const {
        if (typed.empty())
            return;
        for (const Target& t : q.targets) {
            if (std::find(typed.begin(), typed.end(), t.typed) == typed.end())
                continue;
            for (const uint32_t r : d.Postings(t.word))
                if (s.nameSeen[r] != s.stamp) {
                    s.nameSeen[r] = s.stamp;
                    visit(static_cast<int32_t>(r));
                }
        }
    }
};

namespace {

// The best name per education number, in ranking order.
class Best {
public:
    Best(Scratch& s, const Unset<int32_t>& numberOf)
        : mS(s)
        , mNumberOf(numberOf) {}
    void Offer(const Scored& n) {
        const int32_t nummer = mNumberOf[static_cast<size_t>(n.record)];
        if (mS.numberSeen[nummer] != mS.stamp || mS.numberSlot[nummer] < 0) {
            mNoted -= mS.numberSeen[nummer] == mS.stamp ? 1 : 0;
            mS.numberSeen[nummer] = mS.stamp;
            mS.numberSlot[nummer] = static_cast<int32_t>(mBest.size());
            mBest.push_back(n);
        } else if (Before(n, mBest[static_cast<size_t>(mS.numberSlot[nummer])])) {
            mBest[static_cast<size_t>(mS.numberSlot[nummer])] = n;
        }
    }
    // The first max (all for 0), sorted.
    std::vector<Scored> First(size_t max) {
        if (max > 0 && mBest.size() > max) {
            std::partial_sort(mBest.begin(), mBest.begin() + static_cast<std::ptrdiff_t>(max), mBest.end(),
                              Before);
            mBest.resize(max);
        } else {
            std::sort(mBest.begin(), mBest.end(), Before);
        }
        return mBest;
    }
    // An education that matches but is not scored: it counts, and no more.
    void Note(int32_t record) {
        const int32_t nummer = mNumberOf[static_cast<size_t>(record)];
        if (mS.numberSeen[nummer] != mS.stamp) {
            mS.numberSeen[nummer] = mS.stamp;
            mS.numberSlot[nummer] = -1;
            ++mNoted;
        }
    }
    size_t Count() const { return mBest.size() + mNoted; }
    // The max-th best score so far (0 while fewer are known).
    int32_t ScoreAt(size_t max) const {
        if (max == 0 || mBest.size() < max)
            return 0;
        std::vector<int32_t> scores;
        for (const Scored& n : mBest)
            scores.push_back(n.score);
        std::nth_element(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(max - 1), scores.end(),
                         std::greater<>());
        return scores[max - 1];
    }

private:
    Scratch& mS;
    const Unset<int32_t>& mNumberOf;
    std::vector<Scored> mBest;
    size_t mNoted = 0;
};

} // namespace

std::vector<Candidate> MatchIndex::Rank(std::string_view cp1252, const RankOptions& opties) const {
    return Ranked(cp1252, opties, false).first;
}

Ranking MatchIndex::RankCounted(std::string_view cp1252, const RankOptions& opties) const {
    return Ranked(cp1252, opties, true);
}

Ranking MatchIndex::Ranked(std::string_view cp1252, const RankOptions& opties, bool tellen) const {
    Scratch& s = ThreadScratch();
    const Search zoek(*d, s, cp1252);
    Best best(s, d->numberOf);
    const auto bied = [&](int32_t r) {
        if (opties.admits && !opties.admits(r))
            return;
        if (const auto n = zoek.Score(r))
            best.Offer(*n);
    };
    if (opties.everyName) {
        for (int32_t r = 0; r < d->records; ++r)
            bied(r);
    } else {
        // The names of the rarest typed word first, then of the next, and so on, until no
        // name not seen yet could still reach the ranking: such a name matches none of the
        // words gone through, so it scores at most as the other words allow.
        std::vector<uint8_t> gedaan;
        const std::vector<uint8_t> volgorde = zoek.StartingOrder();
        size_t volgende = 0;
        for (; volgende < volgorde.size(); ++volgende) {
            if (opties.max > 0 && best.ScoreAt(opties.max) > zoek.HighestWithout(gedaan))
                break;
            gedaan.push_back(volgorde[volgende]);
            zoek.EachName({volgorde[volgende]}, bied);
        }
        if (tellen && volgende < volgorde.size())
            zoek.EachName({volgorde.begin() + static_cast<std::ptrdiff_t>(volgende), volgorde.end()},
                          [&](int32_t r) {
                              if (!opties.admits || opties.admits(r))
                                  best.Note(r);
                          });
    }
    Ranking uit;
    uit.count = static_cast<int64_t>(best.Count());
    for (const Scored& n : best.First(opties.max))
        uit.first.push_back(zoek.Describe(n));
    return uit;
}

std::vector<std::vector<Candidate>> MatchIndex::RankEveryName(std::string_view cp1252,
                                                              const RankOptions& opties) const {
    Scratch& s = ThreadScratch();
    const Search zoek(*d, s, cp1252);
    std::vector<Scored> namen;
    const auto bied = [&](int32_t r) {
        if (!opties.admits || opties.admits(r))
            if (const auto n = zoek.Score(r))
                namen.push_back(*n);
    };
    if (opties.everyName)
        for (int32_t r = 0; r < d->records; ++r)
            bied(r);
    else
        zoek.EachName(zoek.StartingOrder(), bied);
    std::sort(namen.begin(), namen.end(), Before);
    // An education's place is that of its best name, the first of its names in this order.
    std::vector<std::vector<Candidate>> groepen;
    for (const Scored& n : namen) {
        const auto nummer = static_cast<size_t>(d->numberOf[static_cast<size_t>(n.record)]);
        if (s.numberSeen[nummer] != s.stamp) {
            s.numberSeen[nummer] = s.stamp;
            s.numberSlot[nummer] =
                opties.max > 0 && groepen.size() >= opties.max ? -1 : static_cast<int32_t>(groepen.size());
            if (s.numberSlot[nummer] >= 0)
                groepen.emplace_back();
        }
        if (s.numberSlot[nummer] >= 0)
            groepen[static_cast<size_t>(s.numberSlot[nummer])].push_back(zoek.Describe(n));
    }
    return groepen;
}

Candidate MatchIndex::Search::Describe(const Scored& n) const {
    const Search& zoek = *this;
    Candidate c{n.record, n.score, {}};
    const std::string_view naam = d.c->moSynoniemList.View(n.record + 1, vemkern::CSynoniemList::Field::Naam);
    std::vector<bool> inNaam(zoek.q.typed.size(), false);
    for (WordScanner w(naam); w.Next();) {
        const auto id = d.Id(w.Folded());
        if (!id)
            continue;
        const Target* beste = nullptr;
        for (const Target& t : zoek.TargetsOf(*id))
            if (!beste || t.quality > beste->quality)
                beste = &t;
        if (!beste)
            continue;
        How how = beste->how;
        if (how == How::Exact && w.Lowered() != zoek.q.typed[beste->typed].lowered)
            how = How::WithoutAccents;
        inNaam[beste->typed] = true;
        c.matches.push_back({beste->typed, false, w.Begin(), w.Length(), how});
    }
    for (size_t i = 0; i < zoek.q.typed.size(); ++i)
        if (!inNaam[i] && !zoek.q.levelOk[i].empty() &&
            zoek.q.levelOk[i][d.levelOf[static_cast<size_t>(n.record)]])
            c.matches.push_back({static_cast<int32_t>(i), false, 0, 0, How::Level});
    return c;
}

std::optional<std::string> MatchIndex::Suggestion(std::string_view cp1252) const {
    const std::string tekst = TypedCp1252(cp1252);
    std::string uit;
    size_t vanaf = 0;
    for (const TextWord& w : SplitWords(tekst)) {
        if (d->Id(w.folded) || d->abbreviations.contains(w.folded))
            continue;
        const std::vector<std::string> vormen = NumberForms(w.folded);
        if (std::any_of(vormen.begin(), vormen.end(),
                        [&](const std::string& v) { return d->Id(v).has_value(); }))
            continue;
        std::optional<std::pair<uint32_t, int>> beste;
        for (const auto& [id, afstand] : d->typos->Near(w.folded, d->words))
            if (!beste || afstand < beste->second ||
                (afstand == beste->second && d->frequency[id] > d->frequency[beste->first]))
                beste = std::make_pair(id, afstand);
        if (!beste)
            continue;
        std::string vervanging(d->shown[beste->first]);
        if (!vervanging.empty() && tekst[w.begin] >= 'A' && tekst[w.begin] <= 'Z' && vervanging[0] >= 'a' &&
            vervanging[0] <= 'z')
            vervanging[0] = static_cast<char>(vervanging[0] - 'a' + 'A');
        uit.append(tekst, vanaf, w.begin - vanaf);
        uit += vervanging;
        vanaf = w.begin + w.length;
    }
    if (vanaf == 0)
        return std::nullopt;
    uit.append(tekst, vanaf);
    return uit;
}

Status Decide(const std::vector<Candidate>& ranked, int32_t drempel, int32_t ahead) {
    if (ranked.empty())
        return Status::Geen;
    if (IsDirectMatch(ranked) && ranked[0].score >= drempel) // a direct match reaches any threshold
        return Status::Automatisch;
    const bool voor = ranked.size() == 1 || ranked[0].score - ranked[1].score >= ahead;
    return ranked[0].score >= drempel && voor ? Status::Automatisch : Status::Controleren;
}

bool IsDirectMatch(const std::vector<Candidate>& ranked) {
    return !ranked.empty() && ranked[0].score == 100 && (ranked.size() == 1 || ranked[1].score < 100);
}

const MatchIndex& IndexOf(const Classification& c) {
    return c.MadeIndex<MatchIndex>([&] { return std::make_shared<const MatchIndex>(c, c.abbreviations); });
}

} // namespace Matching
