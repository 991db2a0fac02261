#include "SampleFolder.h"
#include "io/settings/CReadIniFile.h"
#include "opening/DocumentCommands.h"
#include "opening/MFormMainActies_Documenten.h"
#include "testsupport/RecordingPlatform.h"
#include "testsupport/TempProgramFolder.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

using namespace MFormMainActies;

namespace {

class DocumentsTest : public ::testing::Test {
protected:
    // An empty name gives the Documenten folder itself with a slash at the end, which the tests
    // use as a path that exists but is no file.
    QString Document(const std::string& name) const {
        return QString::fromStdString(folder.Path() + "/Documenten/" + name);
    }

    SampleFolder folder;
    RecordingPlatform platform;
};

// A platform whose message box fails, as a broken desktop would.
class FailingMessagePlatform final : public IPlatform {
public:
    FailingMessagePlatform() { SetPlatform(this); }
    ~FailingMessagePlatform() override { SetPlatform(nullptr); }
    MsgAnswer MessageBox(const QString&, MsgButtons, MsgIcon, const std::string&) override {
        throw vemkern::VemError(5, "box", "Boom");
    }
    std::optional<QString> SaveFileName(const SaveDialogRequest&) override { return std::nullopt; }
    void OpenDocument(const QString&, DocumentRefused) override {}
};

} // namespace

TEST_F(DocumentsTest, OnlyAnExistingFileExists) {
    EXPECT_TRUE(BestandBestaat(Document("Niveau.csv")));
    EXPECT_FALSE(BestandBestaat(Document("Ontbreekt.csv")));
    EXPECT_FALSE(BestandBestaat(Document("")));
    EXPECT_FALSE(BestandBestaat(""));
}

TEST_F(DocumentsTest, AnExistingDocumentGoesToThePlatformWithItsFullPath) {
    OpenOfMeldBestand(Document("Niveau.csv"), "Niveau");
    EXPECT_EQ(platform.openedDocuments, std::vector<QString>{Document("Niveau.csv")});
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DocumentsTest, AMissingDocumentOrAFolderIsReportedWithItsFullPath) {
    for (const QString& path : {Document("Ontbreekt.csv"), Document("")}) {
        platform.messages.clear();
        OpenOfMeldBestand(path, "Niveau");
        ASSERT_EQ(platform.messages.size(), 1u) << path.toStdString();
        EXPECT_EQ(platform.messages[0].shown, "Het bestand " + path + " is niet gevonden.");
        EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(platform.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(platform.messages[0].title, "VEMAPP");
    }
    EXPECT_TRUE(platform.openedDocuments.empty());
}

TEST_F(DocumentsTest, ADocumentTheDesktopCannotOpenIsReportedByName) {
    platform.openSucceeds = false;
    EXPECT_EQ(OpenBestand(Document("Niveau.csv"), "Niveau"), 1) << "handed over; the refusal comes after";
    EXPECT_EQ(platform.openedDocuments, std::vector<QString>{Document("Niveau.csv")});
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown,
              "Het bestand " + Document("Niveau.csv") + " kan niet worden geopend.");
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
}

// Only a regular file without execute bits is handed to the desktop, which would run a
// program or read from a device; the rest cannot be opened.
TEST_F(DocumentsTest, OnlyARegularFileThatIsNoProgramIsHandedOver) {
    const auto write = [&](const std::string& name, QFile::Permissions permissions) {
        QFile file(Document(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        ASSERT_TRUE(file.setPermissions(permissions));
    };
    write("vem", QFile::ReadOwner | QFile::ExeOwner);
    write("Lees.csv", QFile::ReadOwner | QFile::ExeOther);
    ASSERT_EQ(mkfifo(QFile::encodeName(Document("pijp")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Document("apparaat")));
    ASSERT_TRUE(QFile::link(Document("Niveau.csv"), Document("link.csv")));
    const struct {
        std::string name;
        bool handedOver;
    } cases[] = {{"Niveau.csv", true},        {"link.csv", true}, {"vem", false},
                 {"Lees.csv", false},         {"pijp", false},    {"apparaat", false},
                 {"", false /* the folder */}};
    for (const auto& c : cases) {
        platform.messages.clear();
        platform.openedDocuments.clear();
        EXPECT_EQ(OpenBestand(Document(c.name), "Item"), c.handedOver ? 1 : 0) << c.name;
        EXPECT_EQ(platform.openedDocuments.size(), c.handedOver ? 1u : 0u) << c.name;
        const QStringList expected =
            c.handedOver ? QStringList{}
                         : QStringList{"Het bestand " + Document(c.name) + " kan niet worden geopend."};
        QStringList shown;
        for (const auto& m : platform.messages)
            shown.push_back(m.shown);
        EXPECT_EQ(shown, expected) << c.name;
    }
    // From a document value naming the program: found, but not opened.
    platform.messages.clear();
    OpenOfMeldBestand(Document("vem"), "Item");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown, "Het bestand " + Document("vem") + " kan niet worden geopend.");
}

// Every document command, the abbreviations included, says once why the document is not
// shown, naming it; what the desktop's opener said stands below.
TEST_F(DocumentsTest, ADocumentWithoutAViewerIsToldOnceByItsCause) {
    platform.openSucceeds = false;
    platform.refusal = {DocumentRefusal::Cause::NoViewer, "xdg-open: no method available"};
    const CReadIniFile ini;
    const struct {
        const char* name;
        std::function<void()> command;
        QString shown;
    } cases[] = {
        {"Afkortingen", [&] { DocumentCommands::Abbreviations(ini); },
         "Het bestand " + Document("Afkortingen.txt") +
             " kan niet worden getoond: er is geen programma ge\u00EFnstalleerd dat dit soort bestand (.txt) "
             "opent.\r\nInstalleer er een en kies de opdracht opnieuw.\r\n(xdg-open: no method available)"},
        {"Help", [&] { DocumentCommands::Help(ini); },
         "Het bestand " + Document("Help.html") +
             " kan niet worden getoond: er is geen programma ge\u00EFnstalleerd dat dit soort bestand "
             "(.html) "
             "opent.\r\nInstalleer er een en kies de opdracht opnieuw.\r\n(xdg-open: no method available)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        c.command();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].shown.toStdString(), c.shown.toStdString());
        EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
    }
    EXPECT_EQ(
        CannotShowText("/a/b", {DocumentRefusal::Cause::NoOpener, {}}).toStdString(),
        "Het bestand /a/b kan niet worden getoond: het programma dat documenten aan het bureaublad doorgeeft "
        "(xdg-open, uit het pakket xdg-utils) is niet ge\u00EFnstalleerd.");
}

TEST_F(DocumentsTest, TheMenuCommandsOpenTheAbbreviationsAndHelpDocuments) {
    const CReadIniFile ini;
    DocumentCommands::Abbreviations(ini);
    DocumentCommands::Help(ini);
    EXPECT_EQ(platform.openedDocuments,
              (std::vector<QString>{Document("Afkortingen.txt"), Document("Help.html")}));
}

TEST_F(DocumentsTest, AMissingHelpDocumentIsReportedWithItsFullPath) {
    folder.Remove("Documenten/Help.html");
    DocumentCommands::Help(CReadIniFile());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown, "Het bestand " + Document("Help.html") + " is niet gevonden.");
    EXPECT_TRUE(platform.openedDocuments.empty());
}

// A program folder with characters outside Windows-1252: the document goes to the
// desktop, and a missing one is reported, with its path as the system names it.
TEST(DocumentsInOneFolder, NamedOutsideWindows1252) {
    RecordingPlatform platform;
    TempProgramFolder folder(QStringLiteral("\u0141\u00f3d\u017a \u65e5\u672c"));
    folder.CopyFrom(VEM_SAMPLE_DIR);
    DocumentCommands::Abbreviations(CReadIniFile());
    EXPECT_EQ(platform.openedDocuments,
              std::vector<QString>{folder.Folder() + "/Documenten/Afkortingen.txt"});
    folder.Remove("Documenten/Help.html");
    DocumentCommands::Help(CReadIniFile());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].shown,
              "Het bestand " + folder.Folder() + "/Documenten/Help.html is niet gevonden.");
}

TEST_F(DocumentsTest, AFailingCommandIsReportedWithItsOwnTexts) {
    folder.Remove("Documenten/Help.html");
    folder.Remove("Documenten/Afkortingen.txt");
    FailingMessagePlatform failing;
    const struct {
        void (*command)(const CReadIniFile&);
        std::string tail;
    } cases[] = {
        {DocumentCommands::Help,
         "VEMAPP.MDIVEM..mnuHelp_Click\r\n\tEr is een fout opgetreden tijdens het tonen van de help."},
        {DocumentCommands::Abbreviations,
         "VEMAPP.MDIVEM..mnuAfkortingen_Click\r\n\tEr is een fout opgetreden "
         "tijdens het tonen van het afkortingen bestand."},
    };
    for (const auto& c : cases) {
        const vemkern::VemError e = vemkern::Raised([&] { c.command(CReadIniFile()); });
        EXPECT_EQ(e.Number(), 5);
        EXPECT_EQ(e.Description(), "Boom\r\n" + c.tail);
    }
}
