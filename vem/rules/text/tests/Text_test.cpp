#include "rules/text/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, EveryByteSurvivesTheWayToTheScreenAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(FromQt(ToQt(all)), all);
}

TEST(Text, Windows1252CharactersMapToTheirUnicodeCodePoints) {
    const QString shown = ToQt("\x80\xE9\xEB\x9A\x93");
    EXPECT_EQ(shown, QString::fromUtf8("\u20AC\u00E9\u00EB\u0161\u201C"));
    EXPECT_EQ(FromQt(QString::fromUtf8("Caf\u00E9 \u20AC \u4E2D")), "Caf\xE9 \x80 ?");
}

TEST(Text, AnExactConversionRefusesWhatWindows1252Lacks) {
    EXPECT_EQ(FromQtExact(QString::fromUtf8("Caf\u00E9 \u20AC ?")), "Caf\xE9 \x80 ?");
    for (const char* utf8 : {"\u0141\u00F3d\u017A", "\u65E5\u672C", "\u03A9", "x\U0001F600"})
        EXPECT_EQ(FromQtExact(QString::fromUtf8(utf8)), std::nullopt) << utf8;
}

TEST(Text, LowerCaseKnowsTheAccentedCapitals) {
    EXPECT_EQ(LowerCp1252("BOUWKUNDE \xC9\xCB\xCF\xDC \x8A\x8C\x8E\x9F"),
              "bouwkunde \xE9\xEB\xEF\xFC \x9A\x9C\x9E\xFF");
    EXPECT_EQ(LowerCp1252("\xD7\xDF 1-9"), "\xD7\xDF 1-9")
        << "the multiplication sign and sharp s have no lower case";
    // A whole text is lowered as each of its characters is.
    std::string everyByte;
    for (int c = 0; c < 256; ++c)
        everyByte.push_back(static_cast<char>(c));
    const std::string lowered = LowerCp1252(everyByte);
    for (int c = 0; c < 256; ++c)
        ASSERT_EQ(lowered[static_cast<size_t>(c)], LowerCp1252(static_cast<char>(c))) << c;
    int changed = 0;
    for (int c = 0; c < 256; ++c)
        changed += lowered[static_cast<size_t>(c)] != everyByte[static_cast<size_t>(c)];
    EXPECT_EQ(changed, 26 + 30 + 4) << "A-Z, the accented capitals but the multiplication sign, Š Œ Ž Ÿ";
}

TEST(Text, TrimmingAndMid) {
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("\ta\t "), "\ta\t");
    EXPECT_EQ(TrimSpaces("   "), "");
    EXPECT_EQ(TrimBlanks(" \t a\tb \t"), "a\tb");
    EXPECT_EQ(TrimBlanks("\t \t"), "");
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
    EXPECT_EQ(ToQtViewLine(lang.substr(1)).size(), static_cast<qsizetype>(kMaxViewLine));
}

TEST(Text, AStrayLineFeedShowsAsASpace) {
    EXPECT_EQ(ToQtLine("Havo\nnatuur"), "Havo natuur");
    EXPECT_EQ(ToQtViewLine("05 Algemeen\nvervolg"), "05 Algemeen vervolg");
}

// UTF-8 is recognised only when it is valid throughout and holds more than ASCII: text in
// Windows-1252 with accents is practically never valid UTF-8.
TEST(Text, Utf8IsRecognisedAndWrittenInWindows1252) {
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
        std::string cp1252; // what Cp1252FromUtf8 makes of it
        size_t lossLine;
    } cases[] = {
        {"ASCII only", "abc\r\ndef", false, "abc\r\ndef", 0},
        {"Windows-1252 accents", "Belgi\xEB caf\xE9", false, "Belgi? caf?", 1},
        {"two-byte", "Belgi\xC3\xAB", true, "Belgi\xEB", 0},
        {"the euro sign and quotes",
         "\xE2\x82\xAC \xE2\x80\x9C"
         "x\xE2\x80\x9D",
         true, "\x80 \x93x\x94", 0},
        {"outside Windows-1252, line 3", "a\r\nb\rc \xC5\x81\r\n\xE6\x97\xA5", true, "a\r\nb\rc ?\r\n?", 3},
        {"four-byte", "\xF0\x9F\x98\x80", true, "?", 1},
        {"overlong", "\xC0\xAF", false, "??", 1},
        {"a surrogate", "\xED\xA0\x80", false, "???", 1},
        {"cut short at the end", "caf\xC3", false, "caf?", 1},
        {"a lone continuation byte",
         "a\x80"
         "b",
         false, "a?b", 1},
        {"a bare LF is no line end", "a\nb\xC5\x81", true, "a\nb?", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUtf8Text(c.bytes), c.utf8) << c.name;
        const Cp1252FromUtf8Result converted = Cp1252FromUtf8(c.bytes);
        EXPECT_EQ(converted.text, c.cp1252) << c.name;
        EXPECT_EQ(converted.firstLossLine, c.lossLine) << c.name;
    }
    // Eight bytes at a time: a character beyond ASCII at any place of a long run is seen.
    for (size_t at = 0; at < 20; ++at) {
        std::string text(20, 'x');
        text.insert(at, "\xC3\xA9");
        EXPECT_TRUE(IsUtf8Text(text)) << at;
        text[at + 1] = 'y';
        EXPECT_FALSE(IsUtf8Text(text)) << at;
    }
}

} // namespace
