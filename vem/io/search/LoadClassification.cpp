#include "io/search/LoadClassification.h"

#include "io/matching/AbbreviationsDocument.h"
#include "io/search/CandidateLines.h"
#include "io/search/SourceFile.h"
#include "rules/classification/Decode.h"
#include "rules/errors/MErrorHandler.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/search/TextScan.h"
#include "rules/settings/SettingsTexts.h"
#include "rules/text/Accents.h"
#include "rules/text/Text.h"
#include "rules/threads/Parallel.h"
#include "rules/threads/WorkPool.h"

#include <vemkern/Background.h>
#include <vemkern/RecordFiles.h>
#include <vemkern/VemError.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
#include <unordered_set>

using vemkern::CGroupNode;
using vemkern::VemError;

namespace {

const std::string& LineOf(const vemkern::CTxtFile& file) {
    return file.Record();
}
const std::string& LineOf(const vemkern::CSynoniemFile& file) {
    return file.RecordString();
}

// Raised when a file read by the load is no longer the file it was when it was opened.
struct ChangedWhileRead {
    QString path;
};

// What the loader is told of the files it reads: the paths whose text had characters
// that Windows-1252 lacks, each reported once, and every file read as it was opened.
struct Loading {
    Classification& c;
    const LoadProgress& voortgang;
    const LoadScope& scope;
    std::unordered_set<QString> gemeld;
    std::vector<std::pair<QString, FileStamp>> gelezen;
    // With pieces to keep by: every VEM code read (kept or not), once, in the order read.
    std::vector<std::string> codes;

    // A file that was truncated, rewritten or replaced while the load ran may have been
    // read in part, or in parts of two versions.
    void ThrowIfChanged() const {
        for (const auto& [path, stempel] : gelezen)
            if (StampOfRegularFile(path) != stempel)
                throw ChangedWhileRead{path};
    }

    void ReportLoss(const SourceFile& bestand) {
        if (bestand.FirstLossLine() == 0 || !gemeld.insert(bestand.Path()).second)
            return;
        c.loadNotices.push_back("Het bestand " + ShownPath(bestand.Path()) +
                                " bevat tekens die in Windows-1252 niet bestaan (het eerste in regel " +
                                QString::number(bestand.FirstLossLine()) + "); ze worden als \"?\" getoond.");
    }
};

// Reads every record of the file to its true end: a blank line (empty or only spaces) is
// skipped, not taken for the end. A record that cannot be added fails naming the file.
// Only CR LF and CR end a line, so a file whose lines end in bare LF throughout would read
// as one long record and lose every line after the first: it fails instead. A stray LF
// inside a line stays part of it.
//
// readName, when given, names what the reader reads instead of the file (a part of it).
template <class Reader, class PerRecord>
void ReadAllRecords(Loading& laden, Reader& reader, const QString& path, PerRecord&& perRecord,
                    const std::function<std::string(const SourceFile&)>& readName = {}) {
    const SourceFile bestand(path);
    laden.gelezen.emplace_back(path, bestand.Stamp());
    const std::string naam = FileSystemName(path);
    if (bestand.Form().kaleLineFeeds)
        throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.Form_Load",
                       "Line feed without carriage return in file: " + naam);
    laden.ReportLoss(bestand);
    std::string leesNaam = bestand.ReadName();
    try {
        if (readName)
            leesNaam = readName(bestand);
        reader.SetFileName(leesNaam);
        while (!reader.EndOfFile())
            if (reader.ReadRecord() && !vemkern::IsBlank(LineOf(reader))) {
                try {
                    perRecord();
                } catch (const VemError& e) {
                    throw VemError(e.Number(), e.Source(), e.Description() + " in file: " + naam);
                }
            }
        reader.CloseFileName();
    } catch (const VemError& e) {
        reader.CloseFileName();
        std::string beschrijving = e.Description();
        if (const size_t at = beschrijving.find(leesNaam);
            leesNaam != bestand.ReadName() && at != std::string::npos)
            beschrijving.replace(at, leesNaam.size(), bestand.ReadName());
        throw VemError(e.Number(), e.Source(), bestand.WithOwnName(beschrijving));
    }
}

[[noreturn]] void NoNode(const std::string& wat) {
    throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.BepalenTreeEnListInfo",
                   wat + " is not in the tree");
}

std::shared_ptr<CGroupNode> GroupWithCode(const CGroupNode& root, const std::string& sCode) {
    return std::dynamic_pointer_cast<CGroupNode>(root.FindNode(sCode));
}

void ReadSectors(Loading& laden, const QString& path) {
    Classification& c = laden.c;
    vemkern::CTxtFile file;
    ReadAllRecords(laden, file, path, [&] { c.moTopNode->AddGroupNode(file.Code(), file.Omschrijving()); });
}

void ReadSubsectors(Loading& laden, const QString& path) {
    Classification& c = laden.c;
    vemkern::CTxtFile file;
    ReadAllRecords(laden, file, path, [&] {
        std::string sector = RequireSectorCode(file.Code());
        auto parent = GroupWithCode(*c.moTopNode, sector);
        if (!parent)
            NoNode("Sector " + sector + " of subsector " + file.Code());
        parent->AddGroupNode(file.Code(), file.Omschrijving());
    });
}

// Rubrieksgroepen and rubrieken: a record whose parent is not in the tree is left out.
template <class AddChild>
void ReadParts(Loading& laden, const QString& path, size_t ouderLengte, AddChild&& addChild) {
    Classification& c = laden.c;
    vemkern::CTxtFile file;
    ReadAllRecords(laden, file, path, [&] {
        if (auto parent = GroupWithCode(*c.moTopNode, Mid(file.Code(), 1, ouderLengte)))
            addChild(*parent, file.Code(), file.Omschrijving());
    });
}

// The fields of the record text, in its order.
constexpr vemkern::CSynoniemList::Field kTekstVelden[] = {
    vemkern::CSynoniemList::Field::SynVEMCode, vemkern::CSynoniemList::Field::Opleidingsnummer,
    vemkern::CSynoniemList::Field::Volgnummer, vemkern::CSynoniemList::Field::Naam,
    vemkern::CSynoniemList::Field::Hoofdnaam};

// The key of the education just read, and where its record text will end.
void AddKey(Classification& c, const vemkern::CSynoniemFile& file) {
    EducationKey key{};
    std::string_view code = file.SynVEMCode();
    key.length = static_cast<uint8_t>(std::min<size_t>(code.size(), sizeof key.code));
    std::copy_n(code.begin(), key.length, key.code);
    // A code's educations mostly follow each other: the sector of the one before is its own.
    const bool zelfdeCode = !c.keys.empty() && c.keys.back().Code() == key.Code();
    key.sector = zelfdeCode ? c.keys.back().sector : EducationSectorNumber(code);
    if (key.sector < 0 && c.firstInvalidSector < 0)
        c.firstInvalidSector = c.Count();
    c.keys.push_back(key);

    size_t lengte = 0;
    for (const std::string* veld :
         {&file.SynVEMCode(), &file.Opleidingsnummer(), &file.Volgnummer(), &file.Naam(), &file.Hoofdnaam()})
        lengte += veld->size() + 1;
    c.textBegin.push_back(static_cast<uint32_t>(c.textBegin.back() + lengte));
}

// The record text of one education at `begin`: its fields (field(veld) gives each) joined
// by spaces, in lower case, a stray LF as the space it shows as, and a newline at the end
// (a match never runs across it). Returns where it ends.
template <class Field> char* WriteRecordText(char* const begin, Field&& field) {
    char* tekst = begin;
    for (const auto veld : kTekstVelden) {
        const std::string_view waarde = field(veld);
        tekst = std::copy(waarde.begin(), waarde.end(), tekst);
        *tekst++ = ' ';
    }
    const std::string_view record(begin, static_cast<size_t>(tekst - begin) - 1);
    LowerCp1252Into(record, begin);
    if (record.find('\n') != std::string_view::npos)
        std::replace(begin, tekst, '\n', ' ');
    tekst[-1] = '\n';
    return tekst;
}

// The record texts in lower case, from the synonym list, part by part on several threads.
void MakeTexts(Classification& c) {
    c.texts.resize(c.textBegin.back());
    constexpr size_t kPerDeel = 1 << 16;
    const size_t aantal = static_cast<size_t>(c.Count());
    ParallelFor((aantal + kPerDeel - 1) / kPerDeel, [&](size_t deel) {
        for (size_t i = deel * kPerDeel; i < std::min(aantal, (deel + 1) * kPerDeel); ++i)
            WriteRecordText(c.texts.data() + c.textBegin[i], [&](vemkern::CSynoniemList::Field veld) {
                return c.moSynoniemList.View(static_cast<int32_t>(i) + 1, veld);
            });
    });
}

// Whether the load keeps the education just read (see LoadScope); its code is noted for
// the levels either way.
class Keeping {
public:
    explicit Keeping(Loading& laden)
        : mLaden(laden) {}

    bool Keeps(const vemkern::CSynoniemFile& file) {
        const LoadScope& scope = mLaden.scope;
        if (scope.pieces.empty())
            return true;
        const std::string code = file.SynVEMCode().substr(0, sizeof(EducationKey::code));
        if (code != mVorige && mGezien.insert(code).second) // a code's educations mostly follow each other
            mLaden.codes.push_back(code);
        mVorige = code;
        if (!mOngeldigeGezien && EducationSectorNumber(code) < 0)
            return mOngeldigeGezien = true;
        mTekst.resize(file.SynVEMCode().size() + file.Opleidingsnummer().size() + file.Volgnummer().size() +
                      file.Naam().size() + file.Hoofdnaam().size() + std::size(kTekstVelden));
        WriteRecordText(mTekst.data(),
                        [&](vemkern::CSynoniemList::Field veld) { return FieldOf(file, veld); });
        std::string_view tekst(mTekst.data(), mTekst.size() - 1);
        std::string zonder;
        if (scope.withoutAccents)
            tekst = zonder = WithoutAccents(tekst);
        return std::all_of(scope.pieces.begin(), scope.pieces.end(), [&](const std::string& stuk) {
            return FindPiece(tekst, stuk, 0) != std::string_view::npos;
        });
    }

private:
    static std::string_view FieldOf(const vemkern::CSynoniemFile& file, vemkern::CSynoniemList::Field veld) {
        using F = vemkern::CSynoniemList::Field;
        switch (veld) {
        case F::SynVEMCode:
            return file.SynVEMCode();
        case F::Opleidingsnummer:
            return file.Opleidingsnummer();
        case F::Volgnummer:
            return file.Volgnummer();
        case F::Naam:
            return file.Naam();
        default:
            return file.Hoofdnaam();
        }
    }

    Loading& mLaden;
    std::unordered_set<std::string> mGezien;
    std::string mVorige;
    bool mOngeldigeGezien = false;
    std::string mTekst;
};

void ReadEducations(Loading& laden, const QString& path) {
    Classification& c = laden.c;
    std::error_code ec;
    auto size = std::filesystem::file_size(std::filesystem::path(FileSystemName(path)), ec);
    if (!ec) {
        // There are no more records than lines of a few bytes; room reserved and never
        // written takes no memory.
        c.keys.reserve(size / 16);
        c.textBegin.reserve(size / 16);
    }
    vemkern::CSynoniemFile file;
    Keeping houden(laden);
    // Keeping some, the reader reads only the lines that may be kept, and the codes of all
    // come from the search for those lines.
    std::unique_ptr<UnnamedFile> kandidaten;
    std::vector<std::string> codes;
    const auto alleenKandidaten = [&](const SourceFile& bestand) {
        CandidateLines gevonden =
            FindCandidateLines(bestand.ReadName(), laden.scope.pieces, laden.scope.withoutAccents);
        codes = std::move(gevonden.codes);
        kandidaten = std::make_unique<UnnamedFile>(gevonden.lines, "Cannot keep the lines searched", path);
        return kandidaten->Name();
    };
    int32_t k = 0;
    try {
        ReadAllRecords(
            laden, file, path,
            [&] {
                if (file.SynVEMCode().starts_with("VEM") || !houden.Keeps(file))
                    return;
                c.moSynoniemList.Add(file.SynVEMCode(), file.Opleidingsnummer(), file.Volgnummer(),
                                     file.Naam(), file.Hoofdnaam(), file.OpleidingEnVolgNummer(),
                                     file.RichtingEnNiveau(), ++k);
                AddKey(c, file);
                if (k % kVoortgangPer == 0 && laden.voortgang)
                    laden.voortgang(path, k);
            },
            laden.scope.pieces.empty() ? std::function<std::string(const SourceFile&)>{} : alleenKandidaten);
        if (!laden.scope.pieces.empty())
            laden.codes = std::move(codes);
    } catch (...) {
        MakeTexts(c); // the educations read before the failure stay searchable
        throw;
    }
    MakeTexts(c);
    if (k == 0 && laden.codes.empty())
        throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.BepalenTreeEnListInfo",
                       "No educations in file: " + FileSystemName(path));
}

std::shared_ptr<CGroupNode> ChildGroup(const CGroupNode& parent, const std::string& sKey) {
    auto kind = std::dynamic_pointer_cast<CGroupNode>(parent.SubNodes().ItemByKey(sKey));
    if (!kind)
        throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.BepalenTreeEnListInfo",
                       "Node " + sKey + " has no children");
    return kind;
}

// Records positions 1-2 of every education's code on the five nodes of its path. The
// marks of one VEM code are the same for every education that has it, so each code is
// marked once.
void MarkLevels(const Loading& laden, const QString& path) {
    const Classification& c = laden.c;
    std::unordered_set<std::string_view> gemarkeerd;
    const bool alleGehouden = laden.scope.pieces.empty();
    const size_t aantal = alleGehouden ? size_t(c.Count()) : laden.codes.size();
    for (size_t i = 0; i < aantal; ++i) {
        std::string_view code = alleGehouden ? c.keys[i].Code() : std::string_view(laden.codes[i]);
        if (!gemarkeerd.insert(code).second)
            continue;
        try {
            std::string niveau = Mid(code, 1, 2);
            auto sector = ChildGroup(*c.moTopNode, RequireSectorCode(Mid(code, 3, 2)));
            auto subsector = ChildGroup(*sector, Mid(code, 3, 2));
            auto groep = ChildGroup(*subsector, Mid(code, 3, 3));
            auto rubriek = groep->SubNodes().ItemByKey(Mid(code, 3));
            for (vemkern::INode* node :
                 {static_cast<vemkern::INode*>(c.moTopNode.get()), static_cast<vemkern::INode*>(sector.get()),
                  static_cast<vemkern::INode*>(subsector.get()), static_cast<vemkern::INode*>(groep.get()),
                  rubriek.get()})
                node->AddNiveauSubNiveau(niveau);
        } catch (const VemError& e) {
            throw VemError(e.Number(), e.Source(),
                           e.Description() + " (VEM-code " + std::string(code) + " in " +
                               FileSystemName(path) + ")");
        }
    }
}

void ReadCodeBook(Loading& laden, const SourceFiles& b) {
    Classification& c = laden.c;
    const std::pair<const QString*, const char*> lijsten[] = {
        {&b.niveau, "niveau"},       {&b.subniveau, "subniveau"},         {&b.sector, "sector"},
        {&b.subsector, "subsector"}, {&b.rubrieksgroep, "rubrieksgroep"}, {&b.rubriek, "rubriek"}};
    vemkern::CTxtFile file;
    int32_t i = 0;
    for (const auto& lijst : lijsten) {
        const char* tag = lijst.second; // a plain name: clang 14 cannot capture a structured binding
        ReadAllRecords(laden, file, *lijst.first,
                       [&] { c.moCodering.Add(file.Code(), file.Omschrijving(), tag, ++i); });
    }
}

void BepalenTreeEnListInfo(Loading& laden, const SourceFiles& b) {
    ReadSectors(laden, b.sector);
    ReadSubsectors(laden, b.subsector);
    ReadParts(laden, b.rubrieksgroep, 2,
              [](CGroupNode& parent, const std::string& code, const std::string& oms) {
                  parent.AddGroupNode(code, oms);
              });
    ReadParts(laden, b.rubriek, 3, [](CGroupNode& parent, const std::string& code, const std::string& oms) {
        parent.AddEndNode(code, oms);
    });
    ReadEducations(laden, b.opleidingen);
    MarkLevels(laden, b.opleidingen);
    ReadCodeBook(laden, b);
}

void ReadLevelLines(Loading& laden, const QString& path) {
    Classification& c = laden.c;
    vemkern::CTxtFile file;
    ReadAllRecords(laden, file, path, [&] { c.levelLines.push_back(file.Record()); });
    if (c.levelLines.empty())
        throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.Form_Load",
                       "No levels in file: " + FileSystemName(path));
}

// Reads every file; a file that changed meanwhile raises ChangedWhileRead, whatever else
// went wrong (a shrinking file may well fail in the middle of a line).
void ReadEveryFile(Loading& laden, const SourceFiles& b) {
    try {
        if (laden.scope.codeBookOnly) {
            ReadCodeBook(laden, b);
        } else {
            ReadLevelLines(laden, b.niveauSubniveau);
            WithErrorTrap(ErrorRows::BepalenTreeEnListInfo, [&] { BepalenTreeEnListInfo(laden, b); });
        }
    } catch (const ChangedWhileRead&) {
        throw;
    } catch (...) {
        laden.ThrowIfChanged();
        throw;
    }
    laden.ThrowIfChanged();
}

// The tables make their next memory ready on the pool while they fill.
void GiveTheLibraryThePool() {
    static std::once_flag given;
    std::call_once(given, [] {
        vemkern::SetBackgroundRunner(
            [](std::function<void()> task) { return WorkPool::Post(std::move(task)); });
    });
}

// A load from scratch; a file that changed while it was read is read again once, and
// fails as a file being changed when it changes again.
void LoadInto(Classification& c, const SourceFiles& b, const std::string& sTopnodeOmschrijving,
              const LoadProgress& voortgang, const LoadScope& scope) {
    GiveTheLibraryThePool();
    for (int poging = 1;; ++poging) {
        c = Classification{};
        // The root exists even when the load fails before the tree is read: the window
        // then shows an empty tree.
        c.moTopNode = std::make_shared<CGroupNode>();
        c.moTopNode->SetCode("0");
        c.moTopNode->SetOmschrijving(sTopnodeOmschrijving);
        Loading laden{c, voortgang, scope, {}, {}, {}};
        try {
            ReadEveryFile(laden, b);
            return;
        } catch (const ChangedWhileRead& veranderd) {
            if (poging == 1)
                continue;
            throw VemError(vemkern::kErrFailedOpen, "frmZoeken.Form_Load",
                           "File is being changed (it changed while it was read, twice): " +
                               FileSystemName(veranderd.path));
        }
    }
}

} // namespace

SourceFiles SourceFilesOf(const SettingsTexts& ini) {
    const std::string folder = ini.PadProgBestanden();
    auto pad = [&](const std::string& file) {
        return ProgramPath(folder, file);
    };
    return {pad(ini.FileNiveauSubniveauApplicatie()), pad(ini.FileNiveauApplicatie()),
            pad(ini.FileSubNiveauApplicatie()),       pad(ini.FileSectorApplicatie()),
            pad(ini.FileSubSectorApplicatie()),       pad(ini.FileRubrieksGroepApplicatie()),
            pad(ini.FileRubriekApplicatie()),         pad(ini.FileOpleidingenApplicatie())};
}

Classification LoadClassification(const SourceFiles& bestanden, const std::string& sTopnodeOmschrijving,
                                  const LoadProgress& voortgang, const LoadScope& scope) {
    Classification c;
    try {
        LoadInto(c, bestanden, sTopnodeOmschrijving, voortgang, scope);
    } catch (...) {
        auto fout = MErrorHandler::Caught(std::current_exception());
        c.loadError = TextNamingPaths(fout.description,
                                      {bestanden.niveauSubniveau, bestanden.niveau, bestanden.subniveau,
                                       bestanden.sector, bestanden.subsector, bestanden.rubrieksgroep,
                                       bestanden.rubriek, bestanden.opleidingen});
        c.loadErrorNumber = fout.number;
    }
    return c;
}

Classification LoadClassification(const SettingsTexts& ini, const LoadProgress& voortgang,
                                  const LoadScope& scope) {
    Classification c = LoadClassification(SourceFilesOf(ini), ini.ZSTopnodeOmschrijving(), voortgang, scope);
    c.abbreviations = Matching::AbbreviationsDocument(ini);
    return c;
}
