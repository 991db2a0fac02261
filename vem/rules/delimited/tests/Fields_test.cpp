#include "rules/delimited/Fields.h"

#include <gtest/gtest.h>

namespace {

using Delimited::Separator;

std::vector<std::vector<std::string>> FieldsOf(const std::vector<Delimited::Record>& records) {
    std::vector<std::vector<std::string>> out;
    for (const Delimited::Record& record : records)
        out.push_back(record.fields);
    return out;
}

// Whatever a field holds, a record written and read back gives the same fields, in csv and
// in tsv alike; and the bytes show the one rule: quotes where needed, an apostrophe before
// what a spreadsheet would run.
TEST(DelimitedFields, WrittenAndReadBackTheSame) {
    struct Case {
        std::string field;
        std::string csv; // as the csv holds it
        std::string tsv;
    };
    const Case cases[] = {
        {"kok", "kok", "kok"},
        {"", "", ""},
        {"  kok  ", "  kok  ", "  kok  "},
        {"kok; chef", "\"kok; chef\"", "kok; chef"},
        {"kok\tchef", "kok\tchef", "\"kok\tchef\""},
        {"de \"beste\"", "\"de \"\"beste\"\"\"", "\"de \"\"beste\"\"\""},
        {"\"kok\" zei hij", "\"\"\"kok\"\" zei hij\"", "\"\"\"kok\"\" zei hij\""},
        {"leraar\r\nbasis", "\"leraar\r\nbasis\"", "\"leraar\r\nbasis\""},
        {"a\nb\rc", "\"a\nb\rc\"", "\"a\nb\rc\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\"", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1", "'+1"},
        {"-2+3", "'-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1", "\"'\t=1\""},
        {"\r=1", "\"'\r=1\"", "\"'\r=1\""},
        {"'=1", "''=1", "''=1"},
        {"'gewoon", "'gewoon", "'gewoon"},
        {"Bouw-en =hout", "Bouw-en =hout", "Bouw-en =hout"},
    };
    for (const Case& c : cases) {
        for (Separator separator : {Separator::Semicolon, Separator::Tab}) {
            const std::vector<std::string> fields = {"1", c.field, "x"};
            std::string out;
            Delimited::AppendRecord(out, fields, separator);
            const char s = Delimited::SeparatorChar(separator);
            EXPECT_EQ(out, std::string("1") + s + (separator == Separator::Tab ? c.tsv : c.csv) + s + "x\r\n")
                << c.field;
            std::vector<Delimited::Record> back = Delimited::Records(out, separator);
            ASSERT_EQ(back.size(), 1u) << c.field;
            ASSERT_EQ(back[0].fields.size(), 3u) << c.field;
            EXPECT_EQ(Delimited::WithoutFormulaGuard(back[0].fields[1]), c.field);
            EXPECT_EQ(back[0].fields[2], "x");
        }
    }
}

// Files written by hand or by older versions: a field that only starts with a quote keeps
// it, an unclosed quote is text, blanks around quotes go; records are numbered by the line
// they begin on.
TEST(DelimitedFields, RecordsAsWritten) {
    struct Case {
        std::string text;
        Separator separator;
        std::vector<std::vector<std::string>> fields;
        std::vector<int32_t> lines;
    };
    const Case cases[] = {
        {"2;\"leraar\r\nbasisonderwijs\";y\r\n3;kok;z",
         Separator::Semicolon,
         {{"2", "leraar\r\nbasisonderwijs", "y"}, {"3", "kok", "z"}},
         {1, 3}},
        {"\"kok\" zei hij;x\n", Separator::Semicolon, {{"\"kok\" zei hij", "x"}}, {1}},
        {"\"open;x\nb;y", Separator::Semicolon, {{"\"open", "x"}, {"b", "y"}}, {1, 2}},
        {" \"3381\" ; 3811 \r", Separator::Semicolon, {{"3381", " 3811 "}}, {1}},
        {"a\t\"b\tc\"\t\n\nd", Separator::Tab, {{"a", "b\tc", ""}, {""}, {"d"}}, {1, 2, 3}},
        // the quote closes before another separator than the file's: no quoted field
        {"\"x\r\"\"y\"\"\rz\";1\r\n", Separator::Comma, {{"\"x"}, {"\"\"y\"\""}, {"z\";1"}}, {1, 2, 3}},
        {"\"x\r\"\"y\"\"\rz\",1\r\nw", Separator::Comma, {{"x\r\"y\"\rz", "1"}, {"w"}}, {1, 4}},
        {"a;b\r\n", Separator::None, {{"a;b"}}, {1}},
        {"", Separator::Semicolon, {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Delimited::Record> records = Delimited::Records(c.text, c.separator);
        EXPECT_EQ(FieldsOf(records), c.fields) << c.text;
        std::vector<int32_t> lines;
        for (const Delimited::Record& record : records)
            lines.push_back(record.line);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    EXPECT_EQ(Delimited::Lines("a\r\nb\rc\nd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
}

} // namespace
