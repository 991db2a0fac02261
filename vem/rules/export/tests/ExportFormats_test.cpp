#include "rules/export/ExportFormats.h"

#include <cctype>
#include <gtest/gtest.h>
#include <vemkern/VemError.h>
#include <vemkern/testing/Raised.h>

using namespace ExportFormats;

namespace {

enum class Line { TextHeader, TextRecord, CsvRecord };

// One row of the table. An empty expected text can stand for failure because a line that succeeds
// holds at least its CR LF.
struct FormatCase {
    const char* what;
    Line line;
    Columns columns;
    std::string expected; // empty: the line fails because column 4 is too long
};

// GoogleTest finds this function by the type of its argument and prints the case's description
// instead of the raw bytes of the struct. It must stay in the same namespace as FormatCase to be
// found.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.what;
}

// Starts from an empty string, so the result is the one line alone. An error thrown by the append
// function passes through to the caller, which the failing cases rely on.
std::string Format1(Line line, const Columns& columns) {
    std::string out;
    switch (line) {
    case Line::TextHeader:
        AppendTextHeaderLine(out, columns);
        break;
    case Line::TextRecord:
        AppendTextRecordLine(out, columns);
        break;
    case Line::CsvRecord:
        AppendCsvRecordLine(out, columns);
        break;
    }
    return out;
}

// The lengths around the limit of 95: 94 leaves one space of padding, 95 leaves none so that
// column 5 follows at once, and 96 is one too many for a text line. CSV has no such limit and
// writes the 96 in full.
const std::string k94(94, 'n');
const std::string k95(95, 'n');
const std::string k96(96, 'n');

class LineFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(LineFormats, WritesTheExactBytes) {
    const FormatCase& c = GetParam();
    if (c.expected.empty()) {
        // The error is caught first and then examined, so that its number and its description are
        // checked separately.
        const vemkern::VemError e =
            vemkern::Raised([&] { Format1(c.line, c.columns); },
                            "writing a column 4 of " + std::to_string(c.columns[3].size()) + " characters");
        EXPECT_EQ(e.Number(), kErrNameTooLong);
        // The length is fixed at 96 because the failing cases all use k96; a failing case with a
        // name of another length needs this text to follow the case's own column.
        EXPECT_NE(e.Description().find("96 characters"), std::string::npos) << e.Description();
        return;
    }
    EXPECT_EQ(Format1(c.line, c.columns), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Export, LineFormats,
    testing::Values(
        FormatCase{"header",
                   Line::TextHeader,
                   {"VEM-code", "Opl.nr", "Vnr", "Opleidingsnaam", "Hoofdnaam"},
                   "VEM-code Opl.nr Vnr Opleidingsnaam" + std::string(81, ' ') + "Hoofdnaam\r\n"},
        FormatCase{"header of 95", Line::TextHeader, {"a", "b", "c", k95, "e"}, "a b c " + k95 + "e\r\n"},
        FormatCase{"header of 96 fails", Line::TextHeader, {"a", "b", "c", k96, "e"}, ""},
        FormatCase{"record",
                   Line::TextRecord,
                   {"311110", "100001", "01", "Verpleegkunde", "Verpleging"},
                   "311110 100001 01 Verpleegkunde" + std::string(82, ' ') + "Verpleging \r\n"},
        FormatCase{"name of 94: one space",
                   Line::TextRecord,
                   {"311110", "100001", "01", k94, "Hoofd"},
                   "311110 100001 01 " + k94 + " Hoofd \r\n"},
        FormatCase{"name of 95: none",
                   Line::TextRecord,
                   {"311110", "100001", "01", k95, "Hoofd"},
                   "311110 100001 01 " + k95 + "Hoofd \r\n"},
        FormatCase{"name of 96 fails", Line::TextRecord, {"311110", "100001", "01", k96, "Hoofd"}, ""},
        FormatCase{"empty name: 95 spaces",
                   Line::TextRecord,
                   {"311110", "100001", "01", "", "Hoofd"},
                   "311110 100001 01 " + std::string(95, ' ') + "Hoofd \r\n"},
        FormatCase{
            "all empty", Line::TextRecord, {"", "", "", "", ""}, "   " + std::string(95, ' ') + " \r\n"},
        FormatCase{"accents one byte each",
                   Line::TextRecord,
                   {"421230", "200002", "02", "Caf\xE9", "R\xE9\xFCnie"},
                   "421230 200002 02 Caf\xE9" + std::string(91, ' ') + "R\xE9\xFCnie \r\n"},
        FormatCase{"semicolon and quote in text",
                   Line::TextRecord,
                   {"1", "2", "3", "a;\"b\"", "c;d"},
                   "1 2 3 a;\"b\"" + std::string(90, ' ') + "c;d \r\n"},
        FormatCase{"csv",
                   Line::CsvRecord,
                   {"311110", "100001", "01", "Verpleegkunde", "Verpleging"},
                   "311110;100001;01;Verpleegkunde;Verpleging;\r\n"},
        FormatCase{"csv empty fields", Line::CsvRecord, {"", "", "", "", ""}, ";;;;;\r\n"},
        FormatCase{
            "csv keeps spaces", Line::CsvRecord, {"1", "2", "3", " naam  ", ""}, "1;2;3; naam  ;;\r\n"},
        FormatCase{"csv semicolon quoted",
                   Line::CsvRecord,
                   {"1", "2", "3", "Bouw; hout", "Bouw"},
                   "1;2;3;\"Bouw; hout\";Bouw;\r\n"},
        FormatCase{"csv quote doubled",
                   Line::CsvRecord,
                   {"1", "2", "3", "De \"echte\" kok", "a\"\"b"},
                   "1;2;3;\"De \"\"echte\"\" kok\";\"a\"\"\"\"b\";\r\n"},
        FormatCase{"csv accents one byte each",
                   Line::CsvRecord,
                   {"1", "2", "3", "Caf\xE9", "\xC9\xE8n"},
                   "1;2;3;Caf\xE9;\xC9\xE8n;\r\n"},
        FormatCase{"csv long name", Line::CsvRecord, {"1", "2", "3", k96, ""}, "1;2;3;" + k96 + ";;\r\n"},
        // A field a spreadsheet would run as a formula starts with an apostrophe.
        FormatCase{"csv formula in name and main name",
                   Line::CsvRecord,
                   {"1", "2", "3", "=HYPERLINK(\"http://x\")", "=1+1"},
                   "1;2;3;\"'=HYPERLINK(\"\"http://x\"\")\";'=1+1;\r\n"},
        FormatCase{"csv plus",
                   Line::CsvRecord,
                   {"1", "2", "3", "+1+cmd|' /C calc'!A0", "+"},
                   "1;2;3;'+1+cmd|' /C calc'!A0;'+;\r\n"},
        FormatCase{"csv minus", Line::CsvRecord, {"1", "2", "3", "-2+3", "-"}, "1;2;3;'-2+3;'-;\r\n"},
        FormatCase{
            "csv at sign", Line::CsvRecord, {"1", "2", "3", "@SUM(A1)", "@"}, "1;2;3;'@SUM(A1);'@;\r\n"},
        FormatCase{"csv tab", Line::CsvRecord, {"1", "2", "3", "\t=1", "\t"}, "1;2;3;'\t=1;'\t;\r\n"},
        // A line end inside a field is quoted, so that the record stays one.
        FormatCase{"csv carriage return",
                   Line::CsvRecord,
                   {"1", "2", "3", "\r=1", "\r"},
                   "1;2;3;\"'\r=1\";\"'\r\";\r\n"},
        FormatCase{"csv formula with a semicolon: apostrophe inside the quotes",
                   Line::CsvRecord,
                   {"=A1;B1", "2", "3", "-a;b", "@\"x\""},
                   "\"'=A1;B1\";2;3;\"'-a;b\";\"'@\"\"x\"\"\";\r\n"},
        FormatCase{"csv formula characters further on stay",
                   Line::CsvRecord,
                   {"1", "2", "3", "Bouw-en =houtwerk", " =1"},
                   "1;2;3;Bouw-en =houtwerk; =1;\r\n"},
        FormatCase{"text keeps formula characters",
                   Line::TextRecord,
                   {"1", "2", "3", "=HYPERLINK(1)", "-hoofd"},
                   "1 2 3 =HYPERLINK(1)" + std::string(82, ' ') + "-hoofd \r\n"}),
    [](const testing::TestParamInfo<FormatCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Unlike the records below it in a file, the CSV header has spaces and no semicolons between its
// names.
TEST(CsvHeader, IsTheFixedTextSeparatedBySpaces) {
    std::string out;
    AppendCsvHeaderLine(out);
    EXPECT_EQ(out, "VEMcod OplCod vn Opleidingsbenaming\r\n");
}

// Only the end of the path counts: "a.b.csv" is CSV, while "lijst.txt.bak" is nothing. The dot
// belongs to the extension, so "lijsttxt" is nothing either, and an empty path must give nothing
// rather than fail.
TEST(FormatOfPath, TheExtensionDecidesInAnyLetterCase) {
    const std::pair<const char*, std::optional<Format>> cases[] = {
        {"/tmp/lijst.txt", Format::Text},
        {"/tmp/LIJST.TXT", Format::Text},
        {"lijst.Txt", Format::Text},
        {"/tmp/lijst.csv", Format::Csv},
        {"/tmp/Lijst.CSV", Format::Csv},
        {"a.b.csv", Format::Csv},
        {"/tmp/lijst.doc", std::nullopt},
        {"/tmp/lijsttxt", std::nullopt},
        {"/tmp/lijst", std::nullopt},
        {"/tmp/lijst.txt.bak", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(FormatOfPath(path), format) << path;
}

} // namespace
