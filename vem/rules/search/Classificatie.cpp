/*
 * Loads the classification from its source files into one Classificatie: a tree of codes, the list
 * of educations, search keys with lower-case texts, and the code book. LaadClassificatie is the
 * way in; it reads the level lines first and then runs BepalenTreeEnListInfo, whose steps build on
 * one another. Every file goes through LeesAlleRecords, which calls a lambda per record to store
 * it. Failures travel up as exceptions and end as an error text and number in the result, beside
 * whatever was loaded before them.
 */
#include "rules/search/Classificatie.h"

#include "rules/common/MErrorHandler.h"
#include "rules/common/ProgramFolder.h"
#include "rules/common/Text.h"
#include "rules/search/Accenten.h"
#include "rules/search/Decode.h"
#include "rules/settings/CReadIniFile.h"

#include <vemkern/RecordFiles.h>
#include <vemkern/VemError.h>

#include <filesystem>
#include <unordered_set>

using vemkern::CGroupNode;
using vemkern::VemError;

namespace {

// Two overloads give LeesAlleRecords one name for the raw record of either reader type.
const std::string& RegelVan(const vemkern::CTxtFile& file) {
    return file.Record();
}
const std::string& RegelVan(const vemkern::CSynoniemFile& file) {
    return file.RecordString();
}

// Reads every record of the open reader to the true end of the file: a blank line (empty
// or only spaces) is skipped, not taken for the end. A record that cannot be added fails
// naming the file. Only CR LF and CR end a line, so a file with bare LF line ends would
// read as one long record and lose every line after the first: it fails instead.
template <class Reader, class PerRecord>
void LeesAlleRecords(Reader& reader, const std::string& path, PerRecord&& perRecord) {
    reader.SetFileName(path);
    // EndOfFile alone ends the loop; a ReadRecord that returns false only leads to the next test.
    while (!reader.EndOfFile())
        if (reader.ReadRecord()) {
            // Stands outside the try below, because its message already names the file and would
            // otherwise name it twice.
            if (RegelVan(reader).find('\n') != std::string::npos)
                throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.Form_Load",
                               "Line feed without carriage return in file: " + path);
            if (vemkern::IsBlank(RegelVan(reader)))
                continue;
            // Only a VemError gets the path added, with its number and source kept; other
            // exceptions pass unchanged.
            try {
                perRecord();
            } catch (const VemError& e) {
                throw VemError(e.Number(), e.Source(), e.Description() + " in file: " + path);
            }
        }
    // LeesCodeboek reads six files through one reader, so each file is closed before the next name
    // is set.
    reader.CloseFileName();
}

[[noreturn]] void GeenKnoop(const std::string& wat) {
    throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.BepalenTreeEnListInfo",
                   wat + " is not in the tree");
}

// The cast gives null for a node that is not a group, such as a rubriek added as an end node.
// Callers choose what null means: LeesSubsectoren fails, LeesOnderdelen leaves the record out.
std::shared_ptr<CGroupNode> GroepMetCode(const CGroupNode& root, const std::string& sCode) {
    return std::dynamic_pointer_cast<CGroupNode>(root.FindNode(sCode));
}

void LeesSectoren(Classificatie& c, const std::string& path) {
    vemkern::CTxtFile file;
    LeesAlleRecords(file, path, [&] { c.moTopNode->AddGroupNode(file.Code(), file.Omschrijving()); });
}

// Needs the sectors in the tree already. The parent code is calculated, not cut from the code:
// subsector "12" goes under sector "10", and a code that is not a number ends the load.
void LeesSubsectoren(Classificatie& c, const std::string& path) {
    vemkern::CTxtFile file;
    LeesAlleRecords(file, path, [&] {
        std::string sector = RequireSectorCode(file.Code());
        auto parent = GroepMetCode(*c.moTopNode, sector);
        if (!parent)
            GeenKnoop("Sector " + sector + " of subsector " + file.Code());
        parent->AddGroupNode(file.Code(), file.Omschrijving());
    });
}

// Rubrieksgroepen and rubrieken: a record whose parent is not in the tree is left out.
template <class AddChild>
void LeesOnderdelen(Classificatie& c, const std::string& path, size_t ouderLengte, AddChild&& addChild) {
    // The parent's code is the first ouderLengte characters of the record's own code: with 2,
    // "123" goes under "12"; with 3, "1234" goes under "123".
    vemkern::CTxtFile file;
    LeesAlleRecords(file, path, [&] {
        if (auto parent = GroepMetCode(*c.moTopNode, Mid(file.Code(), 1, ouderLengte)))
            addChild(*parent, file.Code(), file.Omschrijving());
    });
}

// Positions 3-4 of the code decide: "AB1234" gives "12", sector "10" and so 10. A pair that is not
// a number gives -1 instead of an error, so the key can still be stored.
int8_t SectorGetal(std::string_view sCode) {
    auto sector = Decode::BepaalSectorCode(Mid(sCode, 3, 2));
    return sector ? SectorNumber(*sector) : int8_t{-1};
}

// Adds one key and one text per education, so that both share the same index.
void VoegSleutelEnTekstToe(Classificatie& c, const vemkern::CSynoniemFile& file) {
    OpleidingSleutel sleutel{};
    std::string_view code = file.SynVEMCode();
    // A code longer than the key's array is cut to fit; the length tells how many characters
    // count.
    sleutel.lengte = static_cast<uint8_t>(std::min<size_t>(code.size(), sizeof sleutel.code));
    std::copy_n(code.begin(), sleutel.lengte, sleutel.code);
    sleutel.sector = SectorGetal(code);
    // Set once, for the first key without a sector number; later ones leave it alone.
    if (sleutel.sector < 0 && c.eersteOngeldigeSector < 0)
        c.eersteOngeldigeSector = c.Aantal();
    c.sleutels.push_back(sleutel);

    for (const std::string* veld : {&file.SynVEMCode(), &file.Opleidingsnummer(), &file.Volgnummer(),
                                    &file.Naam(), &file.Hoofdnaam()}) {
        for (char ch : *veld)
            c.teksten.push_back(LowerCp1252(ch));
        // An empty field still adds its space, so the text always has five separators, the last of
        // which becomes the line end.
        c.teksten.push_back(' ');
    }
    c.teksten.back() = '\n'; // ends the record text; a match never runs across it
    // The end of this text is the start of the next: a first record whose five fields hold 32
    // characters takes 37 bytes with its separators, so 37 is added.
    c.tekstBegin.push_back(static_cast<uint32_t>(c.teksten.size()));
}

void LeesOpleidingen(Classificatie& c, const std::string& path) {
    // With an error code the size query does not throw; if it fails, only the reservation is
    // skipped and the reader deals with the file.
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) {
        // Estimates that only save reallocations: a file of 1,000,000 bytes reserves 500,000 bytes
        // of text and 5,000 keys.
        c.teksten.reserve(size / 2);
        c.sleutels.reserve(size / 200);
        c.tekstBegin.reserve(size / 200);
    }
    vemkern::CSynoniemFile file;
    int32_t k = 0;
    LeesAlleRecords(file, path, [&] {
        // Passed over before k is raised, so the numbering of the educations has no gaps.
        if (file.SynVEMCode().starts_with("VEM"))
            return;
        // k counts from 1, while the key and text added next are at index k - 1.
        c.moSynoniemList.Add(file.SynVEMCode(), file.Opleidingsnummer(), file.Volgnummer(), file.Naam(),
                             file.Hoofdnaam(), file.OpleidingEnVolgNummer(), file.RichtingEnNiveau(), ++k);
        VoegSleutelEnTekstToe(c, file);
    });
    // Also reached when the file held nothing but blank lines and skipped records.
    if (k == 0)
        throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.BepalenTreeEnListInfo",
                       "No educations in file: " + path);
}

// Looks among the parent's own children, and unlike GroepMetCode it throws when the result is not
// a group.
std::shared_ptr<CGroupNode> KindGroep(const CGroupNode& parent, const std::string& sKey) {
    auto kind = std::dynamic_pointer_cast<CGroupNode>(parent.SubNodes().ItemByKey(sKey));
    if (!kind)
        throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.BepalenTreeEnListInfo",
                       "Node " + sKey + " has no children");
    return kind;
}

// Records positions 1-2 of every education's code on the five nodes of its path. The
// marks of one VEM code are the same for every education that has it, so each code is
// marked once.
void MarkeerNiveaus(Classificatie& c, const std::string& path) {
    // Holds views, not copies: c.sleutels must not change while this set is in use.
    std::unordered_set<std::string_view> gemarkeerd;
    for (int32_t i = 0; i < c.Aantal(); ++i) {
        std::string_view code = c.sleutels[i].Code();
        if (!gemarkeerd.insert(code).second)
            continue;
        try {
            std::string niveau = Mid(code, 1, 2);
            // For "AB1234" the path below the root is "10", "12", "123", "1234", and "AB" is what
            // each node records. All lookups come before the first mark, so a path that fails here
            // leaves no node marked.
            auto sector = KindGroep(*c.moTopNode, RequireSectorCode(Mid(code, 3, 2)));
            auto subsector = KindGroep(*sector, Mid(code, 3, 2));
            auto groep = KindGroep(*subsector, Mid(code, 3, 3));
            auto rubriek = groep->SubNodes().ItemByKey(Mid(code, 3));
            for (vemkern::INode* node :
                 {static_cast<vemkern::INode*>(c.moTopNode.get()), static_cast<vemkern::INode*>(sector.get()),
                  static_cast<vemkern::INode*>(subsector.get()), static_cast<vemkern::INode*>(groep.get()),
                  rubriek.get()})
                node->AddNiveauSubNiveau(niveau);
        } catch (const VemError& e) {
            // Adds the code and file to the message, since the node's key alone does not tell
            // which education led to it.
            throw VemError(e.Number(), e.Source(),
                           e.Description() + " (VEM-code " + std::string(code) + " in " + path + ")");
        }
    }
}

// The tag keeps the six lists apart inside the one code book, where the same code can occur in
// more than one list.
void LeesCodeboek(Classificatie& c, const BronBestanden& b) {
    const std::pair<const std::string*, const char*> lijsten[] = {
        {&b.niveau, "niveau"},       {&b.subniveau, "subniveau"},         {&b.sector, "sector"},
        {&b.subsector, "subsector"}, {&b.rubrieksgroep, "rubrieksgroep"}, {&b.rubriek, "rubriek"}};
    vemkern::CTxtFile file;
    // Runs on across the files: after three records in the first list, the first of the second
    // list gets number 4.
    int32_t i = 0;
    for (const auto& lijst : lijsten) {
        const char* tag = lijst.second; // a plain name: clang 14 cannot capture a structured binding
        LeesAlleRecords(file, *lijst.first,
                        [&] { c.moCodering.Add(file.Code(), file.Omschrijving(), tag, ++i); });
    }
}

// Parents must be read before their children, since each reader looks its parent up in the tree.
// MarkeerNiveaus needs both the finished tree and the keys from LeesOpleidingen.
void BepalenTreeEnListInfo(Classificatie& c, const BronBestanden& b) {
    LeesSectoren(c, b.sector);
    LeesSubsectoren(c, b.subsector);
    LeesOnderdelen(c, b.rubrieksgroep, 2,
                   [](CGroupNode& parent, const std::string& code, const std::string& oms) {
                       parent.AddGroupNode(code, oms);
                   });
    LeesOnderdelen(c, b.rubriek, 3, [](CGroupNode& parent, const std::string& code, const std::string& oms) {
        parent.AddEndNode(code, oms);
    });
    LeesOpleidingen(c, b.opleidingen);
    MarkeerNiveaus(c, b.opleidingen);
    LeesCodeboek(c, b);
}

// Keeps each line whole and undivided. Blank lines are not stored, so a file with nothing else
// counts as having no levels.
void LeesNiveauRegels(Classificatie& c, const std::string& path) {
    vemkern::CTxtFile file;
    LeesAlleRecords(file, path, [&] { c.niveauRegels.push_back(file.Record()); });
    if (c.niveauRegels.empty())
        throw VemError(vemkern::kErrInvalidArgument, "frmZoeken.Form_Load", "No levels in file: " + path);
}

} // namespace

// The values are matched to the fields of BronBestanden by position, so the order here must follow
// the order of its declaration.
BronBestanden BronBestandenUit(const CReadIniFile& ini) {
    const std::string folder = ini.PadProgBestanden();
    auto pad = [&](const std::string& file) {
        return ProgramPath(folder, file);
    };
    return {pad(ini.FileNiveauSubniveauApplicatie()), pad(ini.FileNiveauApplicatie()),
            pad(ini.FileSubNiveauApplicatie()),       pad(ini.FileSectorApplicatie()),
            pad(ini.FileSubSectorApplicatie()),       pad(ini.FileRubrieksGroepApplicatie()),
            pad(ini.FileRubriekApplicatie()),         pad(ini.FileOpleidingenApplicatie())};
}

// A failed load does not throw: the caller has to look at laadFout to learn of it.
Classificatie LaadClassificatie(const BronBestanden& bestanden, const std::string& sTopnodeOmschrijving) {
    Classificatie c;
    // The root exists even when the load fails before the tree is read: the window then
    // shows an empty tree.
    c.moTopNode = std::make_shared<CGroupNode>();
    c.moTopNode->SetCode("0");
    c.moTopNode->SetOmschrijving(sTopnodeOmschrijving);
    try {
        // Comes before the tree, so a failure here leaves the root without children and the lists
        // empty.
        LeesNiveauRegels(c, bestanden.niveauSubniveau);
        WithErrorTrap(ErrorRows::BepalenTreeEnListInfo, [&] { BepalenTreeEnListInfo(c, bestanden); });
    } catch (...) {
        auto fout = MErrorHandler::Caught(std::current_exception());
        c.laadFout = fout.description;
        c.laadFoutNummer = fout.number;
    }
    return c;
}

// The paths are worked out before the other overload's try begins, so an exception from the
// settings reaches the caller.
Classificatie LaadClassificatie(const CReadIniFile& ini) {
    return LaadClassificatie(BronBestandenUit(ini), ini.ZSTopnodeOmschrijving());
}

// Turns the empty result of BepaalSectorCode into an exception: "07" returns "05", "1a" throws.
std::string RequireSectorCode(std::string_view sSubsectorCode) {
    if (auto sector = Decode::BepaalSectorCode(sSubsectorCode))
        return *sector;
    throw VemError(MErrorHandler::kErrTypeMismatch, "frmZoeken.BepaalSectorCode",
                   "Type mismatch: subsector code '" + std::string(sSubsectorCode) + "' is not a number");
}

// The digit test must come before the arithmetic: "45" gives 4 * 10 + 5 = 45. The highest value,
// 99, fits in int8_t.
int8_t SectorNumber(std::string_view sectorCode) {
    if (sectorCode.size() != 2 || sectorCode.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    return static_cast<int8_t>((sectorCode[0] - '0') * 10 + (sectorCode[1] - '0'));
}

// Builds the folded copy at the first call and returns the stored one afterwards; texts added
// later would not appear in it.
const Classificatie::Teksten& Classificatie::TekstenZonderAccenten() const {
    if (!mZonderAccenten) {
        auto gevouwen = std::make_shared<Teksten>();
        // Leaves 1/64 extra for letters that become two: 64,000 bytes reserve 65,000.
        gevouwen->teksten.reserve(teksten.size() + teksten.size() / 64);
        gevouwen->tekstBegin.reserve(tekstBegin.size());
        for (int32_t i = 0; i < Aantal(); ++i) {
            gevouwen->teksten += ZonderAccenten(Tekst(i));
            gevouwen->teksten.push_back('\n');
            // Folding can lengthen a text, so the offsets of the original texts do not hold here
            // and are recorded anew.
            gevouwen->tekstBegin.push_back(static_cast<uint32_t>(gevouwen->teksten.size()));
        }
        mZonderAccenten = std::move(gevouwen);
    }
    return *mZonderAccenten;
}
