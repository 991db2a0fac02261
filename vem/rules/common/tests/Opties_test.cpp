/*
 * Checks the on/off options kept in QSettings and the fallback for a settings text that was not
 * filled in. BewaarOptie writes one option, LeesOpties reads them all into one value, and
 * IsOptieAan decides which stored texts count as on. The stored settings outlive a test, so they
 * are cleared before and after use.
 */
#include "rules/common/Opties.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(OptiesTest, OnlyOneOrTrueIsOn) {
    const std::pair<const char*, bool> gevallen[] = {
        {"1", true},  {"true", true},  {"TRUE", true}, {"True", true}, {"0", false}, {"false", false},
        {"", false},  {"2", false},    {"-1", false},  {"ja", false},  {" 1", false}, {"1.0", false},
    };
    for (const auto& [opgeslagen, aan] : gevallen)
        EXPECT_EQ(IsOptieAan(opgeslagen), aan) << '"' << opgeslagen << '"';
}

TEST(OptiesTest, StoredBesideOpstartschermAndReadBack) {
    QSettings("VEM", "VEM").clear();
    EXPECT_EQ(LeesOpties().aan, (std::array<bool, kAantalOpties>{}));
    BewaarOptie(Optie::OvereenkomstenMarkeren, true);
    QSettings("VEM", "VEM").setValue("Settings/ZoekenTijdensTypen", QStringList{"1", "1"});
    // A number is judged by its text: the integer 1 reads as "1" and is therefore on.
    QSettings("VEM", "VEM").setValue("Settings/AccentenNegeren", 1);
    const Opties opties = LeesOpties();
    EXPECT_TRUE(opties.Aan(Optie::OvereenkomstenMarkeren));
    EXPECT_TRUE(opties.Aan(Optie::AccentenNegeren));
    EXPECT_FALSE(opties.Aan(Optie::ZoekenTijdensTypen)) << "a list is no boolean";
    EXPECT_EQ(QSettings("VEM", "VEM").value("Settings/OvereenkomstenMarkeren").toString(), "1");
    BewaarOptie(Optie::OvereenkomstenMarkeren, false);
    EXPECT_FALSE(LeesOpties().Aan(Optie::OvereenkomstenMarkeren));
    QSettings("VEM", "VEM").clear();
}

TEST(OptiesTest, SettingsTextOrBuiltIn) {
    EXPECT_EQ(TekstOfIngebouwd("Eigen tekst", "Ingebouwd"), "Eigen tekst");
    // The word "LEEG" stands for no text, just as an empty value does.
    EXPECT_EQ(TekstOfIngebouwd("LEEG", "Ingebouwd"), "Ingebouwd");
    EXPECT_EQ(TekstOfIngebouwd("", "Ingebouwd"), "Ingebouwd");
}

} // namespace
