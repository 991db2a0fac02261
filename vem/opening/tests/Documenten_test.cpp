/*
 * Checks how a document is opened or reported, from the plain file test up to the two menu
 * commands. The tests work on a temporary copy of the sample program folder and read back what the
 * platform object was asked to do: the documents it had to open and the message boxes it had to
 * show. The error test swaps in a platform that throws, to compare the text a command adds to an
 * error on its way out.
 */
#include "SampleFolder.h"
#include "opening/DocumentCommands.h"
#include "opening/MFormMainActies_Documenten.h"
#include "rules/settings/CReadIniFile.h"
#include "testsupport/RecordingPlatform.h"

#include <gtest/gtest.h>
#include <vemkern/VemError.h>

using namespace MFormMainActies;

namespace {

class Documenten : public ::testing::Test {
protected:
    // Builds the path without looking at the disk, so a test can also name a document that is not
    // there.
    std::string Document(const std::string& name) const { return folder.Path() + "/Documenten/" + name; }

    SampleFolder folder;
    RecordingPlatform platform;
};

// A platform whose message box fails, as a broken desktop would.
class FailingMessagePlatform final : public IPlatform {
public:
    FailingMessagePlatform() { SetPlatform(this); }
    // Leaves no platform set instead of putting back the one it replaced, so a test should not
    // count on the fixture's recorder once this object is gone.
    ~FailingMessagePlatform() override { SetPlatform(nullptr); }
    MsgAnswer MessageBox(const std::string&, MsgButtons, MsgIcon, const std::string&) override {
        throw vemkern::VemError(5, "box", "Boom");
    }
    std::optional<std::string> SaveFileName(const SaveDialogRequest&) override { return std::nullopt; }
    bool OpenDocument(const std::string&) override { return true; }
};

} // namespace

TEST_F(Documenten, OnlyAnExistingFileExists) {
    EXPECT_TRUE(BestandBestaat(Document("Niveau.csv")));
    EXPECT_FALSE(BestandBestaat(Document("Ontbreekt.csv")));
    EXPECT_FALSE(BestandBestaat(folder.Path() + "/Documenten"));
    EXPECT_FALSE(BestandBestaat(""));
}

TEST_F(Documenten, AnExistingDocumentGoesToThePlatformWithItsFullPath) {
    OpenOfMeldBestand(Document("Niveau.csv"), "Niveau");
    EXPECT_EQ(platform.openedDocuments, std::vector<std::string>{Document("Niveau.csv")});
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Documenten, AMissingDocumentOrAFolderIsReportedWithItsFullPath) {
    for (const std::string& path : {Document("Ontbreekt.csv"), folder.Path() + "/Documenten"}) {
        // Without this the second path would find two messages and fail the count below.
        platform.messages.clear();
        OpenOfMeldBestand(path, "Niveau");
        ASSERT_EQ(platform.messages.size(), 1u) << path;
        EXPECT_EQ(platform.messages[0].text, "Het bestand " + path + " is niet gevonden.");
        EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(platform.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(platform.messages[0].title, "VEMAPP");
    }
    EXPECT_TRUE(platform.openedDocuments.empty());
}

TEST_F(Documenten, ADocumentTheDesktopCannotOpenIsReportedByName) {
    platform.openSucceeds = false;
    // The refusal comes back within the call, so the result is already 0 and the message is
    // recorded on return.
    EXPECT_EQ(OpenBestand(Document("Niveau.csv"), "Niveau"), 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Het bestand " + Document("Niveau.csv") + " kan niet worden geopend.");
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Critical);
}

TEST_F(Documenten, TheMenuCommandsOpenTheAbbreviationsAndHelpDocuments) {
    const CReadIniFile ini;
    DocumentCommands::Afkortingen(ini);
    DocumentCommands::Help(ini);
    EXPECT_EQ(platform.openedDocuments,
              (std::vector<std::string>{Document("Afkortingen.txt"), Document("Help.html")}));
}

TEST_F(Documenten, AMissingHelpDocumentIsReportedWithItsFullPath) {
    folder.Remove("Documenten/Help.html");
    DocumentCommands::Help(CReadIniFile());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Het bestand " + Document("Help.html") + " is niet gevonden.");
    EXPECT_TRUE(platform.openedDocuments.empty());
}

TEST_F(Documenten, AFailingCommandIsReportedWithItsOwnTexts) {
    // With the files gone both commands have to show a message box, and that is what throws; files
    // that are present would go to OpenDocument, which raises nothing.
    folder.Remove("Documenten/Help.html");
    folder.Remove("Documenten/Afkortingen.txt");
    FailingMessagePlatform failing;
    const struct {
        void (*command)(const CReadIniFile&);
        std::string tail;
    } cases[] = {
        {DocumentCommands::Help,
         "VEMAPP.MDIVEM..mnuHelp_Click\r\n\tEr is een fout opgetreden tijdens het tonen van de help."},
        {DocumentCommands::Afkortingen, "VEMAPP.MDIVEM..mnuAfkortingen_Click\r\n\tEr is een fout opgetreden "
                                        "tijdens het tonen van het afkortingen bestand."},
    };
    for (const auto& c : cases) {
        try {
            c.command(CReadIniFile());
            // A command that returns normally would otherwise pass unnoticed, because the checks
            // stand in the handler.
            ADD_FAILURE() << "no error raised";
        } catch (const vemkern::VemError& e) {
            // The number passes through unchanged, while the command's own tail goes behind the
            // original text: for Help that is "Boom", a line break and then the mnuHelp_Click
            // text.
            EXPECT_EQ(e.Number(), 5);
            EXPECT_EQ(e.Description(), "Boom\r\n" + c.tail);
        }
    }
}
