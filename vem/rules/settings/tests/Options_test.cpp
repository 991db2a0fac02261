#include "io/common/UserStore.h"
#include "rules/settings/Options.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(OptionsTest, OnlyOneOrTrueIsOn) {
    const std::pair<const char*, bool> gevallen[] = {
        {"1", true}, {"true", true}, {"TRUE", true}, {"True", true}, {"0", false},  {"false", false},
        {"", false}, {"2", false},   {"-1", false},  {"ja", false},  {" 1", false}, {"1.0", false},
    };
    for (const auto& [opgeslagen, aan] : gevallen)
        EXPECT_EQ(IsOptionOn(opgeslagen), aan) << '"' << opgeslagen << '"';
}

TEST(OptionsTest, StoredBesideOpstartschermAndReadBack) {
    QSettings(UserStore::FilePath(), QSettings::IniFormat).clear();
    EXPECT_EQ(ReadOptions().aan, (std::array<bool, kAantalOpties>{}));
    StoreOption(Option::HighlightMatches, true);
    QSettings(UserStore::FilePath(), QSettings::IniFormat)
        .setValue("Settings/ZoekenTijdensTypen", QStringList{"1", "1"});
    QSettings(UserStore::FilePath(), QSettings::IniFormat).setValue("Settings/AccentenNegeren", 1);
    const Options opties = ReadOptions();
    EXPECT_TRUE(opties.IsOn(Option::HighlightMatches));
    EXPECT_TRUE(opties.IsOn(Option::IgnoreAccents));
    EXPECT_FALSE(opties.IsOn(Option::SearchWhileTyping)) << "a list is no boolean";
    EXPECT_EQ(QSettings(UserStore::FilePath(), QSettings::IniFormat)
                  .value("Settings/OvereenkomstenMarkeren")
                  .toString(),
              "1");
    StoreOption(Option::HighlightMatches, false);
    EXPECT_FALSE(ReadOptions().IsOn(Option::HighlightMatches));
    QSettings(UserStore::FilePath(), QSettings::IniFormat).clear();
}

TEST(OptionsTest, SettingsTextOrBuiltIn) {
    EXPECT_EQ(TextOrBuiltIn("Eigen tekst", "Ingebouwd"), "Eigen tekst");
    EXPECT_EQ(TextOrBuiltIn("LEEG", "Ingebouwd"), "Ingebouwd");
    EXPECT_EQ(TextOrBuiltIn("", "Ingebouwd"), "Ingebouwd");
}

} // namespace
