#include "rules/paths/DialogFolders.h"

#include <gtest/gtest.h>

namespace {

using DialogFolders::Kind;

TEST(DialogFolders, TheLastFolderWhileItIsOneElseTheKindsOwn) {
    const struct {
        Kind kind;
        QString lastUsed;
        bool isFolder;
        QString start;
    } cases[] = {
        {Kind::Export, "/data/lijsten", true, "/data/lijsten"},
        {Kind::Export, "/data/weg", false, "/home/u/Documenten"},
        {Kind::Export, "", false, "/home/u/Documenten"},
        {Kind::Answers, "", false, "/home/u/Documenten"},
        {Kind::CodingResult, "/data/codes", true, "/data/codes"},
        {Kind::ComparisonResult, "", false, "/home/u/Documenten"},
        {Kind::OtherEdition, "", false, "/opt/vem"},
        {Kind::OtherEdition, "/opt/vem/2023", true, "/opt/vem/2023"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DialogFolders::StoreKey(c.kind).toStdString() + " " + c.lastUsed.toStdString());
        EXPECT_EQ(DialogFolders::StartFolder(c.kind,
                                             {c.lastUsed, c.isFolder, "/home/u/Documenten", "/opt/vem/2024"})
                      .toStdString(),
                  c.start.toStdString());
    }
}

TEST(DialogFolders, TheSuggestedResultNameCarriesTheSuffixOnce) {
    const struct {
        QString source;
        QString saved;
        QString name;
    } cases[] = {
        {"/a/antwoorden.txt", "", "antwoorden-gecodeerd.csv"},
        {"/a/antwoorden-gecodeerd.csv", "", "antwoorden-gecodeerd.csv"},
        {"/a/enquete.2024.tsv", "", "enquete.2024-gecodeerd.csv"},
        {"/a/antwoorden.txt", "/b/mijn codes.tsv", "mijn codes.tsv"},
        {"", "", "resultaat.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogFolders::ResultName(c.source, c.saved).toStdString(), c.name.toStdString())
            << c.source.toStdString();
}

} // namespace
