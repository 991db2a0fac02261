#include "rules/delimited/FileText.h"

#include <gtest/gtest.h>

namespace {

std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

// One rule for every file: UTF-16 by its mark, else line by line UTF-8 or Windows-1252.
TEST(DelimitedFileText, EachEncodingReadAsWritten) {
    struct Case {
        std::string what, bytes, text, encoding;
        size_t lossLine;
    };
    const Case cases[] = {
        {"utf-8", "caf\xC3\xA9\r\nkok", "caf\xE9\r\nkok", "UTF-8", 0},
        {"utf-8 mark, ascii",
         "\xEF\xBB\xBF"
         "kok\n",
         "kok\n", "UTF-8", 0},
        {"windows-1252", "caf\xE9\n", "caf\xE9\n", "Windows-1252", 0},
        {"mixed lines", "financi\xC3\xABle\r\nfinanci\xEBle\r\nx\xC3\xA9",
         "financi\xEBle\r\nfinanci\xEBle\r\nx\xE9", "per regel: 2 regels UTF-8, 1 regel Windows-1252", 0},
        {"a character 1252 lacks", "a\n\xE4\xB8\xAD\n", "a\n?\n", "UTF-8", 2},
        {"utf-16 le", Utf16(u"caf\u00E9\r\nkok", false), "caf\xE9\r\nkok", "UTF-16 LE", 0},
        {"utf-16 be with a pair", Utf16(u"a\U0001F600b\n\u20AC", true), "a?b\n\x80", "UTF-16 BE", 1},
        {"utf-16 odd byte",
         "\xFF\xFE"
         "a",
         "?", "UTF-16 LE", 1},
    };
    for (const Case& c : cases) {
        const Delimited::FileText text = Delimited::TextOfFile(c.bytes);
        EXPECT_EQ(text.text, c.text) << c.what;
        EXPECT_EQ(Delimited::EncodingText(text), c.encoding) << c.what;
        EXPECT_EQ(text.firstLossLine, c.lossLine) << c.what;
    }
}

TEST(DelimitedFileText, WhatIsNoTextIsRefusedWithItsReason) {
    struct Case {
        std::string what, bytes;
        std::optional<std::string> reason;
    };
    std::string controls(100, 'a');
    for (size_t i = 0; i < 10; ++i)
        controls[i * 10] = '\x01';
    const Case cases[] = {
        {"pdf", "%PDF-1.7\n...", "het is een pdf-bestand"},
        {"png", "\x89PNG\r\n\x1A\n", "het is een afbeelding (png)"},
        {"jpeg", "\xFF\xD8\xFF\xE0", "het is een afbeelding (jpeg)"},
        {"xlsx", "PK\x03\x04", "het is een spreadsheet of ander zip-bestand"},
        {"NUL", std::string("kok\0bakker", 10), "het bevat binaire gegevens"},
        {"control bytes", controls, "het bestaat grotendeels uit tekens die geen tekst zijn"},
        {"utf-16 is text", Utf16(u"kok\r\n", false), std::nullopt},
        {"utf-16 pdf", Utf16(u"%PDF", true), "het is een pdf-bestand"},
        {"a stray control is text", "kok\x1B[0m\nbakker\n" + std::string(40, 'x'), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Delimited::NotTextReason(c.bytes), c.reason) << c.what;
}

// A stream gives the text the whole file gives, wherever its reads end (a mark or a
// character split over two reads).
TEST(DelimitedFileText, AStreamReadInPiecesAsTheWholeFile) {
    const std::string inputs[] = {Utf16(u"a\U0001F600b\r\n\u00E9", false),
                                  Utf16(u"a\U0001F600b\r\n\u00E9", true), "caf\xC3\xA9\n", "\xFF", ""};
    for (const std::string& bytes : inputs) {
        const std::string whole = [&] {
            Delimited::StreamText stream;
            std::string text(stream.Take(bytes));
            return text + std::string(stream.Finish());
        }();
        for (size_t cut1 = 0; cut1 <= bytes.size(); ++cut1)
            for (size_t cut2 = cut1; cut2 <= bytes.size(); ++cut2) {
                Delimited::StreamText stream;
                std::string text(stream.Take(bytes.substr(0, cut1)));
                text += stream.Take(bytes.substr(cut1, cut2 - cut1));
                text += stream.Take(bytes.substr(cut2));
                text += stream.Finish();
                EXPECT_EQ(text, whole) << cut1 << " " << cut2;
            }
        const Delimited::Unicode mark = Delimited::Utf16MarkOf(bytes);
        EXPECT_EQ(whole, mark == Delimited::Unicode::None
                             ? bytes
                             : Delimited::Utf8OfUtf16(std::string_view(bytes).substr(2),
                                                      mark == Delimited::Unicode::Utf16Be));
    }
}

TEST(DelimitedFileText, ControlsAreShownNeverRaw) {
    std::string text("a\x01"
                     "b\tc\r\n\x7F"
                     "d\x1B",
                     10);
    EXPECT_EQ(Delimited::ShowControls(text), 3u);
    EXPECT_EQ(text, "a\\x01b\tc\r\n\\x7Fd\\x1B");
    std::string plain = "kok\tbakker";
    EXPECT_EQ(Delimited::ShowControls(plain), 0u);
    EXPECT_EQ(plain, "kok\tbakker");
}

} // namespace
