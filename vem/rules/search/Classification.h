#pragma once

#include <vemkern/NodeTree.h>
#include <vemkern/RecordLists.h>

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CReadIniFile;
namespace Matching {
class MatchIndex;
}

// The data files the search window loads, as full native paths.
struct SourceFiles {
    QString niveauSubniveau; // the lines of the level list
    QString niveau;
    QString subniveau;
    QString sector;
    QString subsector;
    QString rubrieksgroep;
    QString rubriek;
    QString opleidingen;
};
SourceFiles SourceFilesOf(const CReadIniFile& ini);

// What a fill needs of one education, taken from its VEM code once at load.
struct EducationKey {
    char code[6]; // the VEM code, its first `lengte` characters
    uint8_t lengte;
    int8_t sector; // SectorNumber of BepaalSectorCode of positions 3-4; -1 when not a number
    std::string_view Code() const { return {code, lengte}; }
};

// The loaded classification: built once per search window, read-only afterwards.
struct Classification {
    std::shared_ptr<vemkern::CGroupNode> moTopNode;
    vemkern::CSynoniemList moSynoniemList;
    vemkern::CCodering moCodering;
    std::vector<std::string> niveauRegels; // lines of the level file, entry 1 onwards

    // Per education k (index k - 1): its key and its record text in lower case; the texts
    // lie one after another in `teksten`, text i from tekstBegin[i] to tekstBegin[i+1] - 1.
    std::vector<EducationKey> sleutels;
    std::string teksten;
    std::vector<uint32_t> tekstBegin{0};
    // Index (0-based) of the first education whose sector is not a number; -1 when none.
    int32_t eersteOngeldigeSector = -1;

    // The accumulated description of a failure that ended the load, as the message shows
    // it (paths as the file manager shows them); the parts before it stay loaded.
    std::optional<QString> laadFout;
    int32_t laadFoutNummer = 0;
    // What the user is told about files that loaded, but not quite as written: one
    // message per file.
    std::vector<QString> laadMeldingen;

    int32_t Count() const { return static_cast<int32_t>(sleutels.size()); }
    std::string_view Text(int32_t i) const {
        return std::string_view(teksten).substr(tekstBegin[i], tekstBegin[i + 1] - tekstBegin[i] - 1);
    }

    // The record texts without accents (WithoutAccents), laid out like `teksten`; made at
    // the first call (from any thread, once), so that a search that counts accents costs
    // no memory for them. Made from the texts as they are then: call it after the load.
    struct Texts {
        std::string teksten;
        std::vector<uint32_t> tekstBegin{0};
    };
    const Texts& TextsWithoutAccents() const;

    // The matching index over these educations, made at the first call (from any thread,
    // once, with the abbreviations of that call) and shared by every copy.
    const Matching::MatchIndex& MatchIndex(std::string_view abbreviations = {}) const;

private:
    struct MadeIndex {
        std::once_flag gemaakt;
        std::shared_ptr<const Matching::MatchIndex> index;
    };
    std::shared_ptr<MadeIndex> mMatchIndex = std::make_shared<MadeIndex>();
    struct MadeOnce {
        std::once_flag gemaakt;
        Texts teksten;
    };
    std::shared_ptr<MadeOnce> mZonderAccenten = std::make_shared<MadeOnce>();
};

// Told while the education file is read, every few thousand educations: the file and the
// number of educations read so far.
using LoadProgress = std::function<void(const QString& pad, int32_t gelezen)>;
inline constexpr int32_t kVoortgangPer = 8192;

// What a load keeps. The search window keeps everything; a command that answers one
// question keeps what that question needs: the code lists alone (decoding), or only the
// educations whose record text (lower case; without accents when withoutAccents) holds
// every one of the pieces, with the tree's levels still marked from every education, and
// the first education whose sector is not a number kept too (a sector node fails on it).
struct LoadScope {
    bool codeBookOnly = false;
    std::vector<std::string> pieces;
    bool withoutAccents = false;
};

// Loads the classification; a failure is kept in laadFout, never thrown.
Classification LoadClassification(const SourceFiles& bestanden, const std::string& sTopnodeOmschrijving,
                                const LoadProgress& voortgang = {}, const LoadScope& scope = {});
Classification LoadClassification(const CReadIniFile& ini, const LoadProgress& voortgang = {},
                                const LoadScope& scope = {});

// The sector of a subsector (Decode::BepaalSectorCode); a code that is not a number
// raises the type-mismatch error.
std::string RequireSectorCode(std::string_view sSubsectorCode);
// A sector code as a number: its value when it is two digits (as every sector code made
// by BepaalSectorCode is), else -1.
int8_t SectorNumber(std::string_view sectorCode);
