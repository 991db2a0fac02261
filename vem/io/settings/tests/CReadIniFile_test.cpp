#include "io/settings/CReadIniFile.h"
#include "testsupport/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// With last below first, as the defaults make it, the row stands for one key. Otherwise the
// numbers first to last, both included, are put behind key: OSLblKop with 0 and 3 gives OSLblKop0
// to OSLblKop3.
struct KeyFamily {
    const char* section;
    const char* key; // a family's stem when last >= first
    int first = 0;
    int last = -1;
};

// The settings file's vocabulary in declared order; families stand for every number.
const KeyFamily kVocabulary[] = {
    {"PADEN", "PADProgBestanden"},
    {"PADEN", "PADTekstBestanden"},
    {"CURSOREN", "CUROpeningsscherm"},
    {"ICONEN", "ICClosed"},
    {"ICONEN", "ICOpen"},
    {"MDIForm", "MDICaption"},
    {"MDIForm", "MDIIcon"},
    {"MDIForm", "MDISaveFileName"},
    {"OPENINGSSCHERM", "OSCaption"},
    {"OPENINGSSCHERM", "OSIcon"},
    {"OPENINGSSCHERM", "OSPicture"},
    {"OPENINGSSCHERM", "OSKoptekst"},
    {"OPENINGSSCHERM", "OSOnderschrift"},
    {"OPENINGSSCHERM", "OSLblKop", 0, 3},
    {"OPENINGSSCHERM", "OSLblItem", 0, 17},
    {"OPENINGSSCHERM", "OSImgAandachtspunt"},
    {"OPENINGSSCHERM", "OSImgAandachtspunt_Rood"},
    {"OPENINGSSCHERM", "OSImgAandachtspunt_Blauw"},
    {"OPENINGSSCHERM", "OSCheckBoxCaption"},
    {"BESTANDEN", "FileClassificatieSchema"},
    {"BESTANDEN", "FilePublicatiePDF"},
    {"BESTANDEN", "FilePublicatieWord"},
    {"BESTANDEN", "FileWijzigingen"},
    {"BESTANDEN", "FileAggregatieschema"},
    {"BESTANDEN", "FileISCED"},
    {"BESTANDEN", "FileNiveau"},
    {"BESTANDEN", "FileSubNiveau"},
    {"BESTANDEN", "FileSector"},
    {"BESTANDEN", "FileSubSector"},
    {"BESTANDEN", "FileRubrieksGroep"},
    {"BESTANDEN", "FileRubriek"},
    {"BESTANDEN", "FileNiveauSubniveau"},
    {"BESTANDEN", "FileAfkortingen"},
    {"BESTANDEN", "FileHelp"},
    {"BESTANDEN", "FileTypeOpleiding"},
    {"BESTANDEN", "FileISCEDVariabelen"},
    {"BESTANDEN", "FileRecordindelingen"},
    {"BESTANDEN", "FileToelichting"},
    {"BESTANDEN", "FileNiveauApplicatie"},
    {"BESTANDEN", "FileSubNiveauApplicatie"},
    {"BESTANDEN", "FileSectorApplicatie"},
    {"BESTANDEN", "FileSubSectorApplicatie"},
    {"BESTANDEN", "FileRubrieksGroepApplicatie"},
    {"BESTANDEN", "FileRubriekApplicatie"},
    {"BESTANDEN", "FileOpleidingenApplicatie"},
    {"BESTANDEN", "FileNiveauSubniveauApplicatie"},
    {"ZOEKSCHERM", "ZSCaption"},
    {"ZOEKSCHERM", "ZSIcon"},
    {"ZOEKSCHERM", "ZSLblTitleTreeview"},
    {"ZOEKSCHERM", "ZSLblTitleListview"},
    {"ZOEKSCHERM", "ZSTopnodeOmschrijving"},
    {"ZOEKSCHERM", "ZSListviewSortKey"},
    {"INFOSCHERM", "ISCaption"},
    {"INFOSCHERM", "ISPicture"},
    {"INFOSCHERM", "ISLbl", 1, 3},
    {"INFOSCHERM", "ISLbl", 5, 8},
    {"INFOSCHERM", "ISLbl4"},
    {"INFOSCHERM", "ISLbl9"},
    {"INFOSCHERM", "ISLblDisclaimer", 1, 3},
    {"SAVESCHERM", "SSCaption"},
    {"SAVESCHERM", "SSIcon"},
    {"ColumnHeaders", "Col", 1, 7},
    {"HUIDIGESELECTIE", "HSelFrameTekst"},
    {"HUIDIGESELECTIE", "HSelNiveau"},
    {"HUIDIGESELECTIE", "HSelSubNiveau", 0, 3},
    {"HUIDIGESELECTIE", "HSelSector"},
    {"HUIDIGESELECTIE", "HSelSubSector"},
    {"HUIDIGESELECTIE", "HSelRubrieksGroep"},
    {"HUIDIGESELECTIE", "HSelRubriek"},
    {"LISTBOX", "LBoxNiveau0"},
    {"CODELIJSTENSCHERM", "CSCaption"},
    {"CODELIJSTENSCHERM", "CSIcon"},
    {"CODELIJSTENSCHERM", "CSCmdCodeboeken", 0, 8},
    {"CODELIJSTENSCHERM", "CSFrameCodeboeken", 0, 3},
    {"MSGBOXTEXT", "AnnuleerOpslaan"},
    {"MSGBOXTEXT", "FoutieveSelectie"},
    {"MSGBOXTEXT", "GeenListItemsGevonden"},
    {"MSGBOXTEXT", "FoutMDIInitialize1a"},
    {"MSGBOXTEXT", "FoutMDIInitialize1b"},
    {"MSGBOXTEXT", "FoutMDIInitialize2"},
    {"MSGBOXTEXT", "FoutMDIInitialize3a"},
    {"MSGBOXTEXT", "FoutMDIInitialize3b"},
    {"MSGBOXTEXT", "FoutMDIInitialize4"},
    {"MSGBOXTEXT", "FoutFormMainActies"},
};

// Keeps the order of the array, with ascending numbers inside a family, because the result is
// compared by position. That is why ISLbl is split: its keys come as 1 to 3, 5 to 8, then 4 and 9.
std::vector<std::pair<std::string, std::string>> ExpandedVocabulary() {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const KeyFamily& family : kVocabulary) {
        // For such a row the loop below runs zero times, so a single key is added once and without
        // a number.
        if (family.last < family.first)
            keys.emplace_back(family.section, family.key);
        for (int n = family.first; n <= family.last; ++n)
            keys.emplace_back(family.section, family.key + std::to_string(n));
    }
    return keys;
}

TEST(CReadIniFile, KeyTableHoldsTheWholeVocabularyInDeclaredOrder) {
    const auto expected = ExpandedVocabulary();
    // Written out as a number, so that a key added to both tables still fails here until the count
    // is changed on purpose.
    ASSERT_EQ(CReadIniFile::kKeyCount, 131u);
    // Has to stop the test on a difference: the loop indexes expected with the row numbers of
    // kKeys and could run past its end.
    ASSERT_EQ(expected.size(), CReadIniFile::kKeyCount);
    std::vector<std::string> sections;
    for (size_t i = 0; i < CReadIniFile::kKeyCount; ++i) {
        const CReadIniFile::Key& row = CReadIniFile::kKeys[i];
        EXPECT_EQ(row.section, expected[i].first) << "row " << i;
        EXPECT_EQ(row.key, expected[i].second) << "row " << i;
        // The property is spelled as the key, except in row 0, where the key begins with PAD and
        // the property with Pad.
        EXPECT_EQ(std::string(row.property), i == 0 ? "PadProgBestanden" : row.key) << "row " << i;
        // Adds a section when it differs from the row before, so a section split over two places
        // is counted twice and the total exceeds 14.
        if (sections.empty() || sections.back() != row.section)
            sections.emplace_back(row.section);
    }
    EXPECT_EQ(sections.size(), 14u) << "every section is one block of rows";
}

TEST(CReadIniFile, EveryPropertyReadsItsOwnKey) {
    TempProgramFolder folder;
    std::string ini;
    std::string section;
    // Each value names its own section and key, as in PADProgBestanden=PADEN/PADProgBestanden, so
    // a property that reads another key shows in the failure which one it took.
    for (const CReadIniFile::Key& row : CReadIniFile::kKeys) {
        // A header is written only where the section changes. A look-up searches just the first
        // section of a name, so this file works only because the rows of a section stand together.
        if (row.section != section)
            ini += "[" + (section = row.section) + "]\r\n";
        ini += std::string(row.key) + "=" + row.section + "/" + row.key + "\r\n";
    }
    folder.Write("VEM.ini", ini);
    CReadIniFile settings;
    for (size_t i = 0; i < CReadIniFile::kKeyCount; ++i)
        EXPECT_EQ(settings.Value(i),
                  std::string(CReadIniFile::kKeys[i].section) + "/" + CReadIniFile::kKeys[i].key);
    // The first and the last row are read by name as well, which ties the named properties to both
    // ends of the table.
    EXPECT_EQ(settings.PadProgBestanden(), "PADEN/PADProgBestanden");
    EXPECT_EQ(settings.FoutFormMainActies(), "MSGBOXTEXT/FoutFormMainActies");
    EXPECT_EQ(settings.InifileNaam(), "VEM.ini");
    EXPECT_EQ(settings.INIFILEPAD(), "");
}

TEST(CReadIniFile, ReadsAValueOnceButEmptyAndAbsentValuesAgain) {
    TempProgramFolder folder;
    folder.Write("VEM.ini", "[MDIForm]\r\nMDICaption=eerste\r\nMDIIcon=\r\n");
    CReadIniFile settings;
    EXPECT_EQ(settings.MDICaption(), "eerste");
    EXPECT_EQ(settings.MDIIcon(), "");
    // An absent key gives LEEG and an empty one gives empty text; neither counts as read, so both
    // are looked up again below.
    EXPECT_EQ(settings.MDISaveFileName(), "LEEG");

    folder.Write("VEM.ini", "[MDIForm]\r\nMDICaption=tweede\r\nMDIIcon=vem.ico\r\nMDISaveFileName=lijst\r\n");
    // Still the text of the first read, although the file now says tweede.
    EXPECT_EQ(settings.MDICaption(), "eerste");
    EXPECT_EQ(settings.MDIIcon(), "vem.ico");
    EXPECT_EQ(settings.MDISaveFileName(), "lijst");
    // A new object sees the new text: values are kept per object, not for the whole program.
    EXPECT_EQ(CReadIniFile().MDICaption(), "tweede");
}

TEST(CReadIniFile, LooksOnlyInTheProgramFolder) {
    TempProgramFolder folder;
    TempProgramFolder elsewhere; // holds a settings file, but is only the working folder
    elsewhere.Write("VEM.ini", "[MDIForm]\r\nMDICaption=verkeerd\r\n");
    // Makes the first folder the program folder whatever the construction of the second one did,
    // so that elsewhere is left as the working folder alone.
    SetProgramFolder(folder.Folder());
    const QString before = QDir::currentPath();
    QDir::setCurrent(ToQt(elsewhere.Path()));
    // A look-up in the working folder would give verkeerd here.
    EXPECT_EQ(CReadIniFile().MDICaption(), "LEEG");
    folder.Write("VEM.ini", "[MDIForm]\r\nMDICaption=goed\r\n");
    EXPECT_EQ(CReadIniFile().MDICaption(), "goed");
    // The working folder belongs to the whole process, so it is put back for the tests that run
    // later.
    QDir::setCurrent(before);
}

// A missing file does not stop construction or reading; it shows only as the default text of each
// key.
TEST(CReadIniFile, WithoutSettingsFileEveryKeyReadsLeeg) {
    TempProgramFolder folder;
    CReadIniFile settings;
    for (size_t i = 0; i < CReadIniFile::kKeyCount; ++i)
        EXPECT_EQ(settings.Value(i), "LEEG") << CReadIniFile::kKeys[i].key;
}

} // namespace

namespace {

// The option keys follow the published table: found when present, LEEG when absent, so
// that an older settings file keeps working.
TEST(CReadIniFile, OptionKeysFollowThePublishedTable) {
    ASSERT_EQ(CReadIniFile::kOptieKeyCount, 8u);
    for (size_t i = 0; i < CReadIniFile::kOptieKeyCount; ++i)
        EXPECT_STREQ(CReadIniFile::KeyAt(CReadIniFile::kKeyCount + i).section, "OPTIES");
    TempProgramFolder folder;
    folder.Write("VEM.ini",
                 "[MDIForm]\r\nMDICaption=VEM\r\n[opties]\r\noptaccentennegeren = Accenten &negeren\r\n");
    CReadIniFile settings;
    EXPECT_EQ(settings.OptAccentenNegeren(), "Accenten &negeren");
    EXPECT_EQ(settings.OptOpslaanUTF8(), "LEEG");
    EXPECT_EQ(settings.Value(CReadIniFile::kOptAccentenNegeren), "Accenten &negeren");
    EXPECT_EQ(settings.MDICaption(), "VEM");
}

} // namespace
