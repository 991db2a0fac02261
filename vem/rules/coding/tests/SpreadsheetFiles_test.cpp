// Every table file the program writes guards a field a spreadsheet would run as a formula,
// and keeps a tab or line end inside it, by one rule: the list's csv export, the comparison
// of two editions in csv and tsv, the coding result in csv and tsv.
#include "rules/coding/CodingTable.h"
#include "rules/conversion/EditionComparison.h"
#include "rules/delimited/Fields.h"
#include "rules/export/ExportFormats.h"

#include "rules/classification/tests/FixtureClassification.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Delimited::Separator;

struct Writer {
    const char* what;
    Separator separator;
    size_t column;  // where the field stands on the file's last line
    size_t records; // the file's records, a header included
    std::function<std::string(const std::string& field)> write;
};

TEST(SpreadsheetFiles, EveryFileGuardsFormulasAndKeepsTabsByOneRule) {
    FixtureClassification fixture;
    const Classification c = fixture.Load();
    const auto comparison = [](Comparison::FileFormat format) {
        return [format](const std::string& field) {
            const Comparison::Difference d{
                Comparison::Kind::Added, "100005", "01", {}, {"311112", field, "x"}};
            const std::vector<const Comparison::Difference*> rows = {&d};
            std::string out;
            Comparison::WriteFile(format, rows, [&](std::string_view bytes) { out += bytes; });
            return out;
        };
    };
    const auto result = [&c](Coding::ResultFormat format) {
        return [format, &c](const std::string& field) {
            return Coding::ResultText(Coding::LinesOf({{1, field}}), c, format);
        };
    };
    const Writer writers[] = {
        {"list export csv", Separator::Semicolon, 3, 1,
         [](const std::string& field) {
             std::string out;
             ExportFormats::AppendCsvRecordLine(out, {"311110", "100001", "01", field, "x"});
             return out;
         }},
        {"comparison csv", Separator::Semicolon, 7, 2, comparison(Comparison::FileFormat::Csv)},
        {"comparison tsv", Separator::Tab, 7, 2, comparison(Comparison::FileFormat::Tsv)},
        {"coding result csv", Separator::Semicolon, 1, 2, result(Coding::ResultFormat::Csv)},
        {"coding result tsv", Separator::Tab, 1, 2, result(Coding::ResultFormat::Tsv)},
    };
    struct Field {
        std::string text;
        bool guarded;
    };
    const Field fields[] = {
        {"=HYPERLINK(\"http://x\";\"y\")", true},
        {"+1+cmd|' /C calc'!A0", true},
        {"-2+3", true},
        {"@SUM(A1)", true},
        {"\t=1", true},
        {"\r=1", true},
        {"'=1", true},
        {"kok\tbakker", false},
        {"kok\r\nbakker", false},
        {"Bouw-en =hout", false},
    };
    for (const Writer& writer : writers)
        for (const Field& field : fields) {
            const std::string bytes = writer.write(field.text);
            const std::vector<Delimited::Record> records = Delimited::Records(bytes, writer.separator);
            ASSERT_FALSE(records.empty()) << writer.what;
            const std::vector<std::string>& last = records.back().fields;
            ASSERT_GT(last.size(), writer.column) << writer.what << ": " << field.text;
            EXPECT_EQ(last[writer.column].starts_with('\''), field.guarded)
                << writer.what << ": " << field.text;
            EXPECT_EQ(Delimited::WithoutFormulaGuard(last[writer.column]), field.text) << writer.what;
            EXPECT_EQ(records.size(), writer.records) << writer.what << ": one record, line ends and all";
        }
}

} // namespace
