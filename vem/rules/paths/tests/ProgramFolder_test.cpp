#include "io/startup/FilePresence.h"
#include "rules/paths/ProgramFolder.h"
#include "rules/startup/MFormMainActies_Start.h"
#include "testsupport/TempProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(ProgramFolder, IsTheExecutablesFolderUnlessATestSetsOne) {
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
    {
        TempProgramFolder folder;
        EXPECT_EQ(ProgramFolder(), folder.Folder());
    }
    EXPECT_EQ(ProgramFolder(), QCoreApplication::applicationDirPath());
}

TEST(ProgramFolder, SettingsValuesAreJoinedDirectlyWithEitherSeparator) {
    TempProgramFolder folder;
    EXPECT_EQ(PathFromSettings("\\Programma\\niveau.txt"), "/Programma/niveau.txt");
    EXPECT_EQ(ProgramPath("\\Programma\\", "niveau.txt"), folder.Folder() + "/Programma/niveau.txt");
    EXPECT_EQ(ProgramPath("/Programma/", "niveau.txt"), folder.Folder() + "/Programma/niveau.txt");
    EXPECT_EQ(ProgramPath("LEEG", "LEEG"), folder.Folder() + "LEEGLEEG") << "nothing is put in between";
}

// The program folder is taken as the system gives it, whatever characters it holds; the
// settings values are Windows-1252 and decoded before they are joined to it. The library
// gets the file system's bytes (UTF-8 here), a message the characters themselves.
TEST(ProgramFolder, PathsStayNativeFromEndToEnd) {
    for (const QString& name : {QStringLiteral("caf\u00e9 map"), QStringLiteral("\u0141\u00f3d\u017a"),
                                QStringLiteral("\u65e5\u672c")}) {
        TempProgramFolder folder(name);
        const QString path = ProgramPath("\\Programma m\xE9t spatie\\", "opleiding\xE9n.txt");
        EXPECT_EQ(path, folder.Folder() + QStringLiteral("/Programma m\u00e9t spatie/opleiding\u00e9n.txt"));
        EXPECT_EQ(FileSystemName(path), path.toUtf8().toStdString());
        folder.Write("Programma m\xE9t spatie/opleiding\xE9n.txt", "x");
        EXPECT_TRUE(MFormMainActies::BestandAanwezig("\\Programma m\xE9t spatie\\opleiding\xE9n.txt"))
            << name.toStdString();
        EXPECT_EQ(TextNamingPaths("Failed to open file: " + FileSystemName(path) + " (caf\xE9)", {path}),
                  "Failed to open file: " + ShownPath(path) + QStringLiteral(" (caf\u00e9)"));
    }
}

TEST(BestandAanwezig, OnlyARegularFileCounts) {
    TempProgramFolder folder;
    folder.Write("Programma/niveau.txt", "1;Basisonderwijs\r\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Full("Programma/pijp.txt")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Full("Programma/apparaat.txt")));
    ASSERT_TRUE(QFile::link(folder.Full("Programma/pijp.txt"), folder.Full("Programma/naarpijp.txt")));
    ASSERT_TRUE(QFile::link(folder.Full("Programma/niveau.txt"), folder.Full("Programma/naarniveau.txt")));
    EXPECT_TRUE(MFormMainActies::BestandAanwezig("\\Programma\\niveau.txt"));
    EXPECT_TRUE(MFormMainActies::BestandAanwezig("/Programma/niveau.txt"));
    EXPECT_TRUE(MFormMainActies::BestandAanwezig("\\Programma\\naarniveau.txt")) << "a link to a file";
    EXPECT_FALSE(MFormMainActies::BestandAanwezig("\\Programma\\")) << "a folder";
    EXPECT_FALSE(MFormMainActies::BestandAanwezig("\\Programma\\pijp.txt")) << "a FIFO";
    EXPECT_FALSE(MFormMainActies::BestandAanwezig("\\Programma\\apparaat.txt")) << "a link to a device";
    EXPECT_FALSE(MFormMainActies::BestandAanwezig("\\Programma\\naarpijp.txt")) << "a link to a FIFO";
    EXPECT_FALSE(MFormMainActies::BestandAanwezig("\\Programma\\sector.txt"));
    EXPECT_FALSE(MFormMainActies::BestandAanwezig(""));
}

} // namespace
