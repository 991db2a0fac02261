#include "rules/search/SearchRules.h"

#include "rules/errors/MErrorHandler.h"
#include "rules/search/TextScan.h"
#include "rules/text/Accents.h"
#include "rules/text/Text.h"
#include "rules/threads/Parallel.h"

#include <vemkern/VemError.h>

#include <algorithm>
#include <unordered_set>

using vemkern::VemError;

int32_t LevelChoice::SelectedCount() const {
    return static_cast<int32_t>(std::count(geselecteerd.begin(), geselecteerd.end(), true));
}

std::string LevelCode(std::string_view entry) {
    // An entry shorter than two characters gives what it has, and an empty one an empty code,
    // since position 0 is within any string.
    return TrimSpaces(entry.substr(0, 2));
}

std::vector<std::string> LevelTokens(const LevelChoice& keuze) {
    std::vector<std::string> tokens;
    const bool alles = keuze.IsNiveauGeselecteerd(0);
    for (size_t i = 0; i < keuze.entries.size(); ++i) {
        if (!alles && !keuze.IsNiveauGeselecteerd(i))
            continue;
        std::string code = LevelCode(keuze.entries[i]);
        // The trimmed code's length decides how much of the entry is taken: "32 ..." gives "N32"
        // and "3 ..." gives "N3". A blank code gives the empty token that MatchesTokens reads as
        // any level.
        tokens.push_back(code.empty() ? std::string() : "N" + keuze.entries[i].substr(0, code.size()));
    }
    return tokens;
}

namespace {

// An empty token stands for any level: it matches every node that has an education.
bool MatchesTokens(const vemkern::INode& node, const std::vector<std::string>& tokens) {
    // Without tokens nothing matches, so an empty selection ends in an empty tree.
    return std::any_of(tokens.begin(), tokens.end(), [&](const std::string& token) {
        return token.empty() ? !node.NiveauSubNiveau().empty() : node.HasNiveauSubNiveau(token);
    });
}

// Adds matching children depth first, each parent before its own children. A child that does not
// match cuts off its whole branch, because the recursion is reached only through matching nodes.
// The key set is shared by all depths, so a repeated code is found wherever it stands in the tree.
void VulTreeView(const vemkern::CGroupNode& groep, const std::string& parentKey,
                 const std::vector<std::string>& tokens, std::vector<TreeRow>& rijen,
                 std::unordered_set<std::string>& keys) {
    const vemkern::CNodes& kinderen = groep.SubNodes();
    // Item counts from 1, so the last index is Count() itself.
    for (int32_t i = 1; i <= kinderen.Count(); ++i) {
        auto kind = kinderen.Item(i);
        if (!MatchesTokens(*kind, tokens))
            continue;
        std::string key = "K" + kind->Code();
        if (!keys.insert(key).second)
            throw VemError(vemkern::kErrDuplicateKey, "frmZoeken.VulTreeView",
                           "Key is not unique in the tree view: " + key);
        rijen.push_back({key, kind->Code() + "  " + kind->Omschrijving(), parentKey});
        if (auto sub = std::dynamic_pointer_cast<vemkern::CGroupNode>(kind))
            VulTreeView(*sub, key, tokens, rijen, keys);
    }
}

} // namespace

std::vector<TreeRow> TreeForLevels(const vemkern::CGroupNode& root, const std::vector<std::string>& tokens) {
    const std::string rootKey = "K" + root.Code();
    std::vector<TreeRow> rijen{{rootKey, root.Omschrijving(), {}}};
    std::unordered_set<std::string> keys{rootKey};
    VulTreeView(root, rootKey, tokens, rijen, keys);
    if (rijen.size() < 2)
        rijen.clear();
    return rijen;
}

std::array<std::string, 2> LevelPanel(const LevelChoice& keuze, int32_t current, const SearchTexts& teksten) {
    std::array<std::string, 2> panel;
    // Entry 0 is no level: as the current entry while it is not selected it names none.
    const bool niveauEntry = current >= 1 && static_cast<size_t>(current) < keuze.entries.size();
    const std::string entry = niveauEntry ? keuze.entries[current] : "";
    const std::string code = LevelCode(entry);
    if (keuze.IsNiveauGeselecteerd(0))
        panel[0] = teksten.LBoxNiveau0;
    else if (niveauEntry)
        panel[0] = code + " " + TrimSpaces(Mid(entry, 3));
    if (code.size() == 1)
        panel[1] = teksten.HSelSubNiveau[0];
    else if (code.size() == 2 && code[1] >= '1' && code[1] <= '3')
        panel[1] = teksten.HSelSubNiveau[code[1] - '0'];
    return panel;
}

std::optional<int32_t> Refusal(const LevelChoice& keuze) {
    auto een = [&](std::initializer_list<size_t> entries) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](size_t i) { return keuze.IsNiveauGeselecteerd(i); });
    };
    // Entries 3, 7 and 11 each clash with the three entries after them: 3 with 4 to 6, for
    // example. These clashes come before the test of entry 0, so a selection of 0, 3 and 5 returns
    // 3, while 0 and 5 return 0.
    for (size_t niveau : {3u, 7u, 11u})
        if (keuze.IsNiveauGeselecteerd(niveau) && een({niveau + 1, niveau + 2, niveau + 3}))
            return static_cast<int32_t>(niveau);
    if (keuze.IsNiveauGeselecteerd(0))
        return 0;
    return std::nullopt;
}

// Tells the node's depth from the first four characters of its parent's text. A panel field given
// as "" is cleared, while one left without a value keeps what it shows; a root therefore changes
// no field.
NodeRule DetermineNodeRule(std::span<const std::string> pad) {
    auto tekst = [&](size_t omhoog) {
        return omhoog < pad.size() ? pad[omhoog] : std::string();
    };
    const std::string p = TrimSpaces(Mid(tekst(1), 1, 4));
    // Three characters are enough to tell a two-character code from a longer one: "01  Abc" gives
    // "01" and "012  Abc" gives "012".
    const std::string eigenCode = TrimSpaces(Mid(tekst(0), 1, 3));
    NodeRule regel;
    regel.code = TrimSpaces(Mid(tekst(0), 1, 4));
    if (p.empty()) {
        regel.kind = NodeRule::Kind::Root;
    } else if (p == "Sect") {
        // "Sect" has four characters too, so this case must stay ahead of the one for p.size() ==
        // 4, which would otherwise take it.
        regel.kind = NodeRule::Kind::Sector;
        regel.panel = {tekst(0), "", "", ""};
    } else if (p.size() == 2 && eigenCode.size() == 2) {
        regel.kind = NodeRule::Kind::Subsector;
        regel.panel = {tekst(1), tekst(0), "", ""};
    } else if (p.size() == 2 && eigenCode.size() == 3) {
        regel.kind = NodeRule::Kind::Subsector;
        regel.panel = {tekst(2), tekst(1), tekst(0), ""};
    } else if (p.size() == 3) {
        regel.kind = NodeRule::Kind::Category;
        regel.panel = {tekst(3), tekst(2), tekst(1), tekst(0)};
    } else if (p.size() == 4) {
        regel.kind = NodeRule::Kind::Category;
        // Only the last field is set here; the three before it keep their texts.
        regel.panel[3] = tekst(0);
    }
    // A parent text that fits no case leaves the kind at Nothing, for which Allowed refuses each
    // education.
    return regel;
}

std::vector<std::string> VullenFilterArray(std::string_view sFilterTekst) {
    std::vector<std::string> woorden;
    size_t begin = 0;
    while (begin < sFilterTekst.size()) {
        // Without a further space the word runs to the end of the text, and begin then passes the
        // end and stops the loop. In "ab  cd" the second space is found at begin itself, which
        // makes an empty run that is skipped.
        size_t spatie = std::min(sFilterTekst.find(' ', begin), sFilterTekst.size());
        if (spatie > begin)
            woorden.push_back(LowerCp1252(sFilterTekst.substr(begin, spatie - begin)));
        begin = spatie + 1;
    }
    return woorden;
}

std::vector<std::string> DistinctWords(const std::vector<std::string>& woorden) {
    // The views point into woorden, which stays unchanged while the set is in use.
    std::unordered_set<std::string_view> gezien;
    std::vector<std::string> uniek;
    for (const std::string& woord : woorden)
        if (gezien.insert(woord).second)
            uniek.push_back(woord);
    return uniek;
}

namespace {

// A filter word as it is compared with the record texts.
std::string ComparedWord(const std::string& woord, const FilterOptions& opties) {
    return opties.accentenNegeren ? WithoutAccents(woord) : woord;
}

std::string_view Piece(std::string_view code, size_t first1Based, size_t count) {
    // substr throws when it starts beyond the end, so a code that is too short gives an empty
    // piece instead. A code that ends within the piece gives a shorter one.
    if (first1Based > code.size())
        return {};
    return code.substr(first1Based - 1, count);
}

// The node rule and the level rule over the precomputed keys, and the filter words over
// the lowered record texts.
class Filling {
public:
    Filling(const Classification& c, const NodeRule& node, const LevelChoice& keuze,
            const std::vector<std::string>& woorden, const FilterOptions& opties)
        : mC(c)
        , mTeksten(opties.accentenNegeren ? std::string_view(c.TextsWithoutAccents().texts)
                                          : std::string_view(c.texts))
        , mTekstBegin(opties.accentenNegeren ? c.TextsWithoutAccents().textBegin : c.textBegin)
        , mNode(node)
        , mNiveaus(65536, 0) {
        SetLevels(keuze);
        if (node.kind == NodeRule::Kind::Sector) {
            if (c.firstInvalidSector >= 0)
                throw VemError(MErrorHandler::kErrTypeMismatch, "frmZoeken.BepaalSectorCode",
                               "Type mismatch: the subsector of VEM code '" +
                                   std::string(c.keys[c.firstInvalidSector].Code()) + "' is not a number");
            // Every key has a sector here, so a node code that is none (-1) matches no key.
            mNodeSector = SectorNumber(node.code);
        }
        for (const std::string& woord : DistinctWords(woorden))
            mWoorden.emplace_back(ComparedWord(woord, opties));
        auto langste =
            std::max_element(mWoorden.begin(), mWoorden.end(), [](const Pattern& a, const Pattern& b) {
                return a.RequiredPiece().size() < b.RequiredPiece().size();
            });
        if (langste != mWoorden.end() && !langste->RequiredPiece().empty())
            mAnker = &*langste;
    }

    // Rows come out in the order of the candidates, and a candidate given twice would be listed
    // twice. The indices are used unchecked, so they must lie within the classification.
    void FillOut(std::span<const int32_t> kandidaten, std::vector<int32_t>& rijen) const {
        for (int32_t i : kandidaten)
            if (Allowed(i) && MatchesWords(i, nullptr))
                rijen.push_back(i);
    }

    void Fill(int32_t van, int32_t tot, std::vector<int32_t>& rijen) const {
        if (mAnker)
            SearchWithAnchor(van, tot, rijen);
        else
            for (int32_t i = van; i < tot; ++i)
                if (Allowed(i) && MatchesWords(i, nullptr))
                    rijen.push_back(i);
    }

private:
    void SetLevels(const LevelChoice& keuze) {
        for (size_t i = 0; i < keuze.entries.size(); ++i) {
            if (!keuze.IsNiveauGeselecteerd(i))
                continue;
            // The table has a cell per pair of first and second character. "32" sets cell 51 * 256
            // + 50 = 13106; "3" sets the 256 cells from 13056 on, whatever the second character
            // is. A blank code after entry 0 sets nothing. The unsigned casts keep characters
            // above 127 from giving a negative index.
            const std::string code = i == 0 ? std::string() : LevelCode(keuze.entries[i]);
            if (i == 0)
                std::fill(mNiveaus.begin(), mNiveaus.end(), 1);
            else if (code.size() == 1)
                std::fill_n(mNiveaus.begin() + static_cast<unsigned char>(code[0]) * 256, 256, 1);
            else if (code.size() == 2)
                mNiveaus[static_cast<unsigned char>(code[0]) * 256 + static_cast<unsigned char>(code[1])] = 1;
        }
    }

    bool Allowed(int32_t i) const {
        const EducationKey& s = mC.keys[i];
        // A missing character counts as 0, so a one-character code falls in the first cell of its
        // block, which a one-character level also sets.
        const unsigned eerste = s.length >= 1 ? static_cast<unsigned char>(s.code[0]) : 0;
        const unsigned tweede = s.length >= 2 ? static_cast<unsigned char>(s.code[1]) : 0;
        if (!mNiveaus[eerste * 256 + tweede])
            return false;
        switch (mNode.kind) {
        case NodeRule::Kind::Root:
            return true;
        case NodeRule::Kind::Sector:
            return s.sector == mNodeSector;
        case NodeRule::Kind::Subsector:
            // The node's part of an education code starts at its third character. For "320145" the
            // pieces are "014" and "01", so nodes of either length admit it; a category compares
            // "0145".
            return Piece(s.Code(), 3, 3) == mNode.code || Piece(s.Code(), 3, 2) == mNode.code;
        case NodeRule::Kind::Category:
            return Piece(s.Code(), 3, 4) == mNode.code;
        case NodeRule::Kind::Nothing:
            break;
        }
        return false;
    }

    bool MatchesWords(int32_t i, const Pattern* alGevonden) const {
        // A record's text ends one byte before the next record begins, as that last byte is a
        // separator. The offsets therefore need one entry more than there are records.
        const std::string_view tekst =
            std::string_view(mTeksten).substr(mTekstBegin[i], mTekstBegin[i + 1] - mTekstBegin[i] - 1);
        // Without words this is true, so an empty filter admits each record. The word whose anchor
        // was just found is skipped only when it is literal; a pattern must still match as a
        // whole.
        return std::all_of(mWoorden.begin(), mWoorden.end(), [&](const Pattern& woord) {
            return (&woord == alGevonden && woord.IsLiteral()) || woord.OccursIn(tekst);
        });
    }

    // Jumps through all record texts from one occurrence of the anchor (the longest plain
    // piece some word must contain) to the next; only the records it hits are examined.
    void SearchWithAnchor(int32_t van, int32_t tot, std::vector<int32_t>& rijen) const {
        const std::string& anker = mAnker->RequiredPiece();
        const auto& begin = mTekstBegin;
        size_t pos = begin[van];
        // Cutting the texts at the end of the range keeps a part from listing records of the next
        // part.
        const std::string_view teksten = std::string_view(mTeksten).substr(0, begin[tot]);
        int32_t i = van;
        while (pos < teksten.size()) {
            const size_t plaats = FindPiece(teksten, anker, pos);
            if (plaats == std::string_view::npos)
                break;
            // The record is the last one that begins at or before the hit: with begins 0, 10 and
            // 25, a hit at 12 gives record 1. Hits only move forward, so the search can start at
            // the previous record.
            i = static_cast<int32_t>(std::upper_bound(begin.begin() + i, begin.begin() + tot + 1, plaats) -
                                     begin.begin() - 1);
            // The hit must end before the separator. In a record from 10 up to 25, a hit at 22 may
            // be two bytes long but not three. If the first hit does not fit, no later one in that
            // record can.
            const bool binnenRecord = plaats + anker.size() < begin[i + 1];
            if (binnenRecord && Allowed(i) && MatchesWords(i, mAnker))
                rijen.push_back(i);
            // Going on at the next record, rather than just after the hit, lists a record once
            // however often it holds the anchor.
            pos = begin[i + 1];
        }
    }

    const Classification& mC;
    const std::string_view mTeksten;
    const std::vector<uint32_t>& mTekstBegin;
    const NodeRule& mNode;
    std::vector<uint8_t> mNiveaus; // by first and second character of the code
    int8_t mNodeSector = -2;
    std::vector<Pattern> mWoorden;
    // Points into this object's own mWoorden; a copy would still point at the words of the
    // original.
    const Pattern* mAnker = nullptr;
};

constexpr int32_t kPerDeel = 16384; // educations a thread examines in one go

// Educations van to tot - 1, in parts on several threads; the parts' rows are joined in
// order, so the rows are those of one pass.
void FillInParts(const Filling& vulling, int32_t van, int32_t tot, std::vector<int32_t>& rijen) {
    // Rounds up: 40000 educations make 3 parts, the last one holding 7232. An empty range makes 0
    // parts and takes the direct path, which adds nothing.
    const auto delen = static_cast<size_t>((tot - van + kPerDeel - 1) / kPerDeel);
    if (delen <= 1) {
        vulling.Fill(van, tot, rijen);
        return;
    }
    // Each part writes to its own vector, so the threads need no lock, and joining by part number
    // restores list order.
    std::vector<std::vector<int32_t>> gevonden(delen);
    ParallelFor(delen, [&](size_t d) {
        const int32_t begin = van + static_cast<int32_t>(d) * kPerDeel;
        vulling.Fill(begin, std::min(tot, begin + kPerDeel), gevonden[d]);
    });
    for (const std::vector<int32_t>& deel : gevonden)
        rijen.insert(rijen.end(), deel.begin(), deel.end());
}

} // namespace

std::vector<int32_t> FillList(const Classification& c, const NodeRule& node, const LevelChoice& keuze,
                              const std::vector<std::string>& woorden, const FilterOptions& opties) {
    std::vector<int32_t> rijen;
    // The temporary Filling lives until this call returns, which covers all parts.
    FillInParts(Filling(c, node, keuze, woorden, opties), 0, c.Count(), rijen);
    return rijen;
}

std::vector<int32_t> FillListOut(const Classification& c, const NodeRule& node, const LevelChoice& keuze,
                                 const std::vector<std::string>& woorden, std::span<const int32_t> kandidaten,
                                 const FilterOptions& opties) {
    std::vector<int32_t> rijen;
    Filling(c, node, keuze, woorden, opties).FillOut(kandidaten, rijen);
    return rijen;
}

std::vector<std::string> RequiredPieces(const std::vector<std::string>& woorden,
                                        const FilterOptions& opties) {
    std::vector<std::string> stukken;
    for (const std::string& woord : woorden)
        stukken.push_back(Pattern(ComparedWord(woord, opties)).RequiredPiece());
    return stukken;
}

namespace {
const char* const kNietGeladenRij =
    "De classificatie kon niet worden geladen, dus er kan niet worden gezocht. "
    "Herstel de gegevensbestanden en open het zoekvenster opnieuw.";
const char* const kNietGeladenStatus = "De classificatie kon niet worden geladen";
} // namespace

std::string NoResultText(bool geladen, const SearchTexts& teksten) {
    return geladen ? teksten.GeenListItemsGevonden : kNietGeladenRij;
}

std::string ListCountText(bool geladen, int64_t aantal) {
    return geladen ? RecordCountText(aantal) : kNietGeladenStatus;
}

std::string RecordCountText(int64_t aantal) {
    return std::to_string(aantal) + " records  ";
}

std::string RecordPositionText(int64_t positie, int64_t aantal) {
    return "Record " + std::to_string(positie) + " van " + std::to_string(aantal) + "  ";
}

std::string SelectedRowsAsText(const IListRows& rows) {
    std::string tekst;
    // Rows and columns count from 1. Each selected row ends in a line break, the last one
    // included; without a selection the text is empty.
    for (int32_t row = 1; row <= rows.RowCount(); ++row) {
        if (!rows.IsSelected(row))
            continue;
        for (int column = 1; column <= 5; ++column) {
            tekst += rows.Text(row, column);
            tekst += column < 5 ? '\t' : '\n';
        }
    }
    return tekst;
}

MenuFlags MenuFlagsAfterFill(int64_t aantal) {
    return {aantal > 0, aantal > 0};
}
