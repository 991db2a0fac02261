#include "rules/common/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, EveryByteSurvivesTheWayToTheScreenAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    // This includes the five bytes Windows-1252 leaves undefined, such as 0x81: they must not turn
    // into question marks on the way.
    EXPECT_EQ(FromQt(ToQt(all)), all);
}

TEST(Text, Windows1252CharactersMapToTheirUnicodeCodePoints) {
    const QString shown = ToQt("\x80\xE9\xEB\x9A\x93");
    EXPECT_EQ(shown, QString::fromUtf8("\u20AC\u00E9\u00EB\u0161\u201C"));
    EXPECT_EQ(FromQt(QString::fromUtf8("Caf\u00E9 \u20AC \u4E2D")), "Caf\xE9 \x80 ?");
}

TEST(Text, AnExactConversionRefusesWhatWindows1252Lacks) {
    // The question mark in the input is genuine and must pass, so a loss cannot be detected by
    // looking for one in the output.
    EXPECT_EQ(FromQtExact(QString::fromUtf8("Caf\u00E9 \u20AC ?")), "Caf\xE9 \x80 ?");
    for (const char* utf8 : {"\u0141\u00F3d\u017A", "\u65E5\u672C", "\u03A9", "x\U0001F600"})
        EXPECT_EQ(FromQtExact(QString::fromUtf8(utf8)), std::nullopt) << utf8;
}

TEST(Text, LowerCaseKnowsTheAccentedCapitals) {
    EXPECT_EQ(LowerCp1252("BOUWKUNDE \xC9\xCB\xCF\xDC \x8A\x8C\x8E\x9F"),
              "bouwkunde \xE9\xEB\xEF\xFC \x9A\x9C\x9E\xFF");
    EXPECT_EQ(LowerCp1252("\xD7\xDF 1-9"), "\xD7\xDF 1-9")
        << "the multiplication sign and sharp s have no lower case";
}

TEST(Text, TrimmingAndMid) {
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    // TrimSpaces stops at a tab, so only the final space goes; TrimBlanks takes tabs as well.
    EXPECT_EQ(TrimSpaces("\ta\t "), "\ta\t");
    EXPECT_EQ(TrimSpaces("   "), "");
    EXPECT_EQ(TrimBlanks(" \t a\tb \t"), "a\tb");
    EXPECT_EQ(TrimBlanks("\t \t"), "");
    // Positions count from 1: in "314011" the third and fourth characters are "40". A start of 0
    // or past the end gives an empty text, not an error.
    EXPECT_EQ(Mid("314011", 3, 2), "40");
    EXPECT_EQ(Mid("314011", 5), "11");
    EXPECT_EQ(Mid("3140", 3, 10), "40") << "only the characters that exist";
    EXPECT_EQ(Mid("3140", 5, 1), "");
    EXPECT_EQ(Mid("3140", 0, 1), "");
}

TEST(Text, AnItemViewLineIsCutAtItsLimit) {
    EXPECT_EQ(ToQtViewLine("05  Caf\xE9"), QString::fromUtf8("05  Caf\u00E9"));
    const std::string lang(kMaxViewLine + 1, 'x');
    EXPECT_EQ(ToQtViewLine(lang), ToQt(lang.substr(0, kMaxViewLine)));
    // Without its first character the text is exactly at the limit and stays whole.
    EXPECT_EQ(ToQtViewLine(lang.substr(1)).size(), static_cast<qsizetype>(kMaxViewLine));
}

} // namespace
