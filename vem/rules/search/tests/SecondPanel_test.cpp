/*
 * Gives one panel texts from several sources and checks which is shown: the highest source with a
 * text wins, whatever the order of setting, and an empty text takes a source out.
 */
#include "rules/search/SecondPanel.h"

#include <gtest/gtest.h>

namespace {

using Source = SecondPanel::Source;

TEST(SecondPanel, TheFirstSourceWithATextIsShown) {
    SecondPanel panel;
    EXPECT_EQ(panel.Shown(), "");
    panel.Set(Source::Hint, "hint");
    panel.Set(Source::Conversions, "ISCED-niveau 6");
    EXPECT_EQ(panel.Shown(), "ISCED-niveau 6");
    panel.Set(Source::AfterFill, "Bedoelde u: leraar?");
    EXPECT_EQ(panel.Shown(), "Bedoelde u: leraar?");
    EXPECT_TRUE(panel.Shows(Source::AfterFill));
    EXPECT_FALSE(panel.Shows(Source::Conversions));
    panel.Set(Source::Pattern, "Ongeldig patroon: ler[aa");
    EXPECT_EQ(panel.Shown(), "Ongeldig patroon: ler[aa") << "the pattern error explains an empty list best";
    // The steps build on each other: AfterFill still has its text here, so Window is seen to go
    // before it.
    panel.Set(Source::Pattern, "");
    panel.Set(Source::Window, "Niveaukeuze nog niet toegepast");
    EXPECT_EQ(panel.Shown(), "Niveaukeuze nog niet toegepast");
    panel.Set(Source::Window, "");
    panel.Set(Source::AfterFill, "");
    EXPECT_TRUE(panel.Shows(Source::Conversions)) << "the lower one comes back when the higher ones are gone";
    panel.Set(Source::Conversions, "");
    EXPECT_EQ(panel.Shown(), "hint");
}

} // namespace
