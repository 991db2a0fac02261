#include "rules/export/ExportEncoding.h"

#include <gtest/gtest.h>

namespace {

using ExportEncoding::Detected;

TEST(ExportEncodingTest, Cp1252BecomesUtf8) {
    // 0xE9 is U+00E9 and takes two bytes in UTF-8, 0x80 is the euro sign U+20AC and takes three.
    // 0x81 has no character in Windows-1252 and is expected as U+0081.
    const std::pair<std::string, std::string> gevallen[] = {
        {"abc ;\r\n", "abc ;\r\n"},
        {"Caf\xE9 Belgi\xEB", "Caf\xC3\xA9 Belgi\xC3\xAB"},
        {"\x80 \x9F \xFF", "\xE2\x82\xAC \xC5\xB8 \xC3\xBF"},
        {"\x81", "\xC2\x81"},
        {"", ""},
    };
    for (const auto& [cp1252, utf8] : gevallen)
        EXPECT_EQ(ExportEncoding::Cp1252ToUtf8(cp1252), utf8) << cp1252;
}

TEST(ExportEncodingTest, TellsTheEncodingOfAFileFromItsBytes) {
    const std::pair<std::string, Detected> gevallen[] = {
        {"", Detected::Unknown},
        {"alleen ascii\r\n", Detected::Unknown},
        {"\xEF\xBB\xBF", Detected::Utf8},
        {"\xEF\xBB\xBF"
         "Caf\xE9",
         Detected::Utf8}, // the mark decides
        {"Caf\xC3\xA9\r\n", Detected::Utf8},
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", Detected::Utf8},
        {"Caf\xE9\r\n", Detected::Windows1252},
        {"Caf\xC3", Detected::Windows1252},          // cut short
        {"\xC0\xAF", Detected::Windows1252},         // an overlong form
        {"\xE0\x80\xAF", Detected::Windows1252},     // an overlong form of three bytes
        {"\xED\xA0\x80", Detected::Windows1252},     // a surrogate
        {"\xF4\x90\x80\x80", Detected::Windows1252}, // beyond U+10FFFF
        {"\xEF\xBB", Detected::Windows1252},
    };
    for (const auto& [bytes, herkend] : gevallen) {
        EXPECT_EQ(ExportEncoding::DetectEncoding(bytes), herkend) << bytes;
        ExportEncoding::Detector inStukken; // one byte at a time tells the same
        for (char b : bytes)
            inStukken.Read(std::string_view(&b, 1));
        EXPECT_EQ(inStukken.Verdict(), herkend) << bytes;
    }
}

} // namespace
