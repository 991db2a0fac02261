#include "rules/common/ProgramFolder.h"
#include "rules/startup/MFormMainActies_Start.h"
#include "testsupport/TempProgramFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, IsTheExecutablesFolderUnlessATestSetsOne) {
    EXPECT_EQ(ProgramFolder(), FromQt(QCoreApplication::applicationDirPath()));
    {
        TempProgramFolder folder;
        EXPECT_EQ(ProgramFolder(), folder.Path());
    }
    EXPECT_EQ(ProgramFolder(), FromQt(QCoreApplication::applicationDirPath()));
}

TEST(ProgramFolder, SettingsValuesAreJoinedDirectlyWithEitherSeparator) {
    TempProgramFolder folder;
    EXPECT_EQ(NativePath("\\Programma\\niveau.txt"), "/Programma/niveau.txt");
    EXPECT_EQ(ProgramPath("\\Programma\\", "niveau.txt"), folder.Path() + "/Programma/niveau.txt");
    EXPECT_EQ(ProgramPath("/Programma/", "niveau.txt"), folder.Path() + "/Programma/niveau.txt");
    EXPECT_EQ(ProgramPath("LEEG", "LEEG"), folder.Path() + "LEEGLEEG") << "nothing is put in between";
}

TEST(BestandAanwezig, OnlyAFileCounts) {
    TempProgramFolder folder;
    folder.Write("Programma/niveau.txt", "1;Basisonderwijs\r\n");
    EXPECT_TRUE(MFormMainActies::BestandAanwezig("\\Programma\\niveau.txt"));
    EXPECT_TRUE(MFormMainActies::BestandAanwezig("/Programma/niveau.txt"));
    EXPECT_FALSE(MFormMainActies::BestandAanwezig("\\Programma\\")) << "a folder";
    EXPECT_FALSE(MFormMainActies::BestandAanwezig("\\Programma\\sector.txt"));
    EXPECT_FALSE(MFormMainActies::BestandAanwezig(""));
}

} // namespace
